// Texts the core makes reach the open window in the user's language: the
// Undo item names its step and the title gives the result in words, both
// in the language chosen after the window was made. The record itself
// keeps its own texts.
#include <QAction>
#include <QtTest>

#include "base/command_ids.h"
#include "board/board_editor.h"
#include "shell/app_window.h"
#include "shell/main_window.h"
#include "shell/marking_translator.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"

using namespace vanto;
using namespace vanto::shell;

class CoreTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("core_texts"); }
    void init() { test::clearSettings(); }

    void undoItemAndTitleFollowTheLanguage() {
        test::FakePrompt prompt;
        test::FakeDialogs dialogs;
        AppWindow app{AppWindow::Services{&prompt, nullptr, &dialogs}};
        MainWindow& window = app.window();
        window.show();
        window.dispatchCommand(cmd::kNew);
        BoardEditor& editor = app.editor();
        editor.setViewMode(ViewMode::Normal);
        editor.leftClick(4, 4);
        GameInfo info = editor.currentGameInfo();
        info.blackPlayer = "Lee";
        info.whitePlayer = "Cho";
        info.result = "B+R";
        editor.setCurrentGameInfo(info);
        window.refreshCommands();
        QAction* undo = window.commandAction(cmd::kUndo);
        QVERIFY(undo);
        QCOMPARE(undo->text(), QStringLiteral("&Undo Game Information\tCtrl+Z"));
        QVERIFY(app.document().windowTitle().contains(QStringLiteral("Black wins by resignation")));

        {
            const test::MarkingTranslator marks;  // a language chosen while the window is open
            QCoreApplication::processEvents();
            window.refreshCommands();
            QCOMPARE(undo->text(), QStringLiteral("⟦&Undo ⟦Game Information⟧⟧\tCtrl+Z"));
            const QString title = app.document().windowTitle();
            QVERIFY2(title.contains(QStringLiteral("⟦Black wins by resignation⟧")), qPrintable(title));
            QVERIFY2(title.contains(QStringLiteral("Lee")) && title.contains(QStringLiteral("Cho")),
                     qPrintable(title));
            editor.execute(cmd::kUndo);
            window.refreshCommands();
            QCOMPARE(undo->text(), QStringLiteral("⟦&Undo ⟦Placement⟧⟧\tCtrl+Z"));
            // What the undo history keeps stays in English.
            QCOMPARE(QString::fromStdString(editor.undoName()), QStringLiteral("Placement"));
        }
        QCoreApplication::processEvents();
        window.refreshCommands();
        QCOMPARE(undo->text(), QStringLiteral("&Undo Placement\tCtrl+Z"));
        app.document().setModifiedFlag(false);
    }
};

QTEST_MAIN(CoreTextsTest)
#include "core_texts_test.moc"
