#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QtTest>

#include "shell/main_window.h"

using vanto::shell::MainWindow;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithThreePanes() {
        MainWindow window;
        window.resize(1000, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("VanteloKifuStudio 8.74"));
        QVERIFY(window.findChild<QWidget*>("boardArea"));
        QVERIFY(window.findChild<QPlainTextEdit*>("commentEdit"));
        auto* tabs = window.findChild<QTabWidget*>("treePane");
        QVERIFY(tabs);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Current Game"));

        // Board four fifths of the width, edit view three fifths of the height.
        const auto across = window.mainSplitter()->sizes();
        const auto down = window.rightSplitter()->sizes();
        QCOMPARE(across.size(), 2);
        QCOMPARE(down.size(), 2);
        const double boardShare = double(across[0]) / (across[0] + across[1]);
        const double editShare = double(down[0]) / (down[0] + down[1]);
        QVERIFY2(qAbs(boardShare - 0.8) < 0.02, qPrintable(QString::number(boardShare)));
        QVERIFY2(qAbs(editShare - 0.6) < 0.02, qPrintable(QString::number(editShare)));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
