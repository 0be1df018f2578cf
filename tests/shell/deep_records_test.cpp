// Records nested far deeper than any stack: games written in the nested
// style, (;B[sc](;W[pi](;B[ba]...))), and lines that branch at every move,
// opened in the window. Nothing may crash; the tree pane stays usable and
// Last Move reaches the end. A step along a long game repaints what
// changed and lays nothing out again.

#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>
#include <fstream>
#include <string>

#include "base/command_ids.h"
#include "record/ui/tree_pane.h"
#include "record/ui/variation_tree_model.h"
#include "shell/app_window.h"
#include "shell/main_window.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"

using namespace vanto;
using namespace vanto::shell;

namespace {

std::string point(int i) {
    std::string p;
    p += static_cast<char>('a' + i % 19);
    p += static_cast<char>('a' + (i / 19) % 19);
    return p;
}

std::string move(int i) { return std::string(i % 2 ? "W[" : "B[") + point(i) + "]"; }

// (;B[..](;W[..](;B[..]...))): every move a variation of its own.
std::string nestedChain(int levels) {
    std::string text = "(;SZ[19]";
    text.reserve(size_t(levels) * 9 + 16);
    for (int i = 0; i < levels; ++i) text += "(;" + move(i);
    text.append(size_t(levels), ')');
    return text + ")";
}

// Every move followed by two variations: the line goes on in the first,
// the second is a one-move alternative.
std::string branchingChain(int levels) {
    std::string text = "(;SZ[19]";
    for (int i = 0; i < levels; ++i) text += "(;" + move(i);
    text += "(;" + move(levels) + ")";
    for (int i = levels - 1; i >= 0; --i) text += "(;" + std::string(i % 2 ? "B[ss]" : "W[ss]") + "))";
    return text + ")";
}

// A record written to a file and opened in a shown window.
struct OpenRecord {
    QTemporaryDir dir;
    test::FakePrompt prompt;
    test::FakeDialogs dialogs;
    AppWindow app{AppWindow::Services{&prompt, nullptr, &dialogs}};
    bool opened = false;

    explicit OpenRecord(const std::string& record) {
        const QString path = dir.filePath("record.sgf");
        std::ofstream(path.toStdString(), std::ios::binary) << record;
        app.window().resize(1000, 700);
        app.window().show();
        opened = QTest::qWaitForWindowExposed(&app.window()) && app.document().openByPath(path);
    }
    ~OpenRecord() { app.document().setModifiedFlag(false); }
};

// Counts the layouts and the paints of the widgets a step has no reason
// to touch.
class StepWatcher : public QObject {
public:
    int layouts = 0;
    int buttonPaints = 0;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) ++layouts;
        if (event->type() == QEvent::Paint && qobject_cast<QToolButton*>(object)) ++buttonPaints;
        return false;
    }
};

}  // namespace

class DeepRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("deep_records"); }

    void deepRecordsOpenStepAndEnd_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("lastMove");
        QTest::newRow("nested chain of 100,000") << QByteArray::fromStdString(nestedChain(100000)) << 100000;
        QTest::newRow("nested chain of 1,000,000")
            << QByteArray::fromStdString(nestedChain(1000000)) << 1000000;
        QTest::newRow("branching at every move, 100,000 deep")
            << QByteArray::fromStdString(branchingChain(100000)) << 100001;
    }
    void deepRecordsOpenStepAndEnd() {
        QFETCH(QByteArray, record);
        QFETCH(int, lastMove);
        OpenRecord open(record.toStdString());
        QVERIFY(open.opened);
        AppWindow& app = open.app;
        MainWindow& window = app.window();
        window.dispatchCommand(cmd::kLastMove);
        QCOMPARE(app.editor().movesShown(), lastMove);
        QTreeView* tree = window.treePane()->treeView();
        QVERIFY(tree->currentIndex().isValid());
        QTest::keyClick(tree, Qt::Key_Left);
        QCOMPARE(app.editor().movesShown(), lastMove - 1);
        QTest::keyClick(tree, Qt::Key_Home);
        QCOMPARE(app.editor().movesShown(), 0);
        QTest::keyClick(tree, Qt::Key_PageDown);
        QCOMPARE(app.editor().movesShown(), 10);
        QVERIFY(tree->currentIndex().isValid());
    }

    // The move number, the counting texts and the board bar change at
    // every step; the window around them stays as it is.
    void aStepRepaintsWhatChangedOnly() {
        std::string text = "(;SZ[19]C[A long game]";
        for (int i = 0; i < 300; ++i) text += ";" + move(i);
        OpenRecord open(text + ")");
        QVERIFY(open.opened);
        AppWindow& app = open.app;
        MainWindow& window = app.window();
        app.editor().jumpToMove(150);
        QCoreApplication::processEvents();
        const auto stepOnAndBack = [&window] {
            for (int i = 0; i < 10; ++i) {
                window.dispatchCommand(i < 5 ? cmd::kStepForward : cmd::kStepBack);
                QCoreApplication::processEvents();
            }
        };
        // The first steps may find a text wider than any before.
        stepOnAndBack();
        StepWatcher watcher;
        qApp->installEventFilter(&watcher);
        stepOnAndBack();
        qApp->removeEventFilter(&watcher);
        QCOMPARE(app.editor().movesShown(), 150);
        QCOMPARE(watcher.layouts, 0);
        QCOMPARE(watcher.buttonPaints, 0);
    }
};

QTEST_MAIN(DeepRecordsTest)
#include "deep_records_test.moc"
