// The record tools in the user's language: their dialogs' texts and result
// messages go through the translator (a message with values as one
// template), and the try-play window, which stays open, follows a change of
// language.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "base/command_ids.h"
#include "shell/app_window.h"
#include "shell/main_window.h"
#include "shell/marking_translator.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"
#include "tools/ui/batch_convert_dialog.h"
#include "tools/ui/split_sgf_dialog.h"
#include "tools/ui/try_play_window.h"
#include "tools/ui/unite_sgf_dialog.h"

using namespace vanto;
using namespace vanto::tools_ui;
using vanto::test::MarkingTranslator;
using vanto::test::unmarkedTexts;

namespace {

// QVERIFY inside this helper only ends the helper when the file cannot be opened; the calling test
// goes on and reports the failure afterwards.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Joins the texts that did not pass through the translator, one per line, so a failing QVERIFY2
// names exactly which texts were missed.
QString unmarkedReport(QWidget* window) { return unmarkedTexts(window).join('\n'); }

}  // namespace

class ToolTextsTest : public QObject {
    Q_OBJECT
private slots:
    // initTestCase runs once before any test slot, so isolateSettings is called before any dialog
    // or window is built.
    void initTestCase() { test::isolateSettings("tool-texts"); }

    void dialogsShowTranslatedTexts() {
        // The translator lives for the whole function, so all four widgets are built while it is
        // installed. Each widget sits in its own block and is destroyed before the next is made.
        MarkingTranslator marks;
        test::FakePrompt prompt;
        {
            BatchConvertDialog dialog(prompt);
            QVERIFY2(unmarkedTexts(&dialog).isEmpty(), qPrintable(unmarkedReport(&dialog)));
        }
        {
            SplitSgfDialog dialog(prompt);
            QVERIFY2(unmarkedTexts(&dialog).isEmpty(), qPrintable(unmarkedReport(&dialog)));
        }
        {
            UniteSgfDialog dialog(prompt);
            QVERIFY2(unmarkedTexts(&dialog).isEmpty(), qPrintable(unmarkedReport(&dialog)));
        }
        {
            // Built from a prompt alone, the window opens in its pattern mode, as the other test
            // file shows, so these are that mode's texts.
            TryPlayWindow pattern(prompt);
            QVERIFY2(unmarkedTexts(&pattern).isEmpty(), qPrintable(unmarkedReport(&pattern)));
        }
    }

    // The file names in the messages are data: they stay as they are.
    void resultMessagesAreWholeTemplates() {
        MarkingTranslator marks;
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("in")));
        // Each of the first two records plus its CRLF takes 10 bytes, so the unclosed third record
        // starts at byte 20, the number expected in the message below.
        write(dir.filePath("games.sgf"), "(;B[aa])\r\n(;W[bb])\r\n(;B[cc]");
        write(dir.filePath("in/a.sgf"), "(;GM[1]PB[Other];B[aa])");
        // Two files that are not records make the "could not be read" count 2. a.sgf is the one
        // file that converts.
        write(dir.filePath("in/junk.txt"), "nothing to read in here at all");
        write(dir.filePath("in/notes.txt"), "nor in here, not a record at all");
        test::FakePrompt prompt;
        {
            SplitSgfDialog dialog(prompt);
            dialog.setSourceFile(dir.filePath("games.sgf"));
            QVERIFY(dialog.startSplit());
            dialog.waitForRun();
            // The prompt is shared by all three blocks; takeFirst empties it, so each size check
            // counts only that block's message.
            QTRY_COMPARE(prompt.informed.size(), 1);
            // Two sentences, each marked on its own, joined by a newline. The number 20 sits
            // inside the marks, so it was part of the translated template.
            QCOMPARE(
                prompt.informed.takeFirst(),
                QString(
                    "⟦2 games written.⟧\n⟦The text from byte 20 on closes no game and was not written.⟧"));
        }
        {
            BatchConvertDialog dialog(prompt);
            dialog.setSourceFolder(dir.filePath("in"));
            dialog.setTargetFolder(dir.filePath("out"));
            QVERIFY(dialog.startConversion());
            dialog.waitForRun();
            QTRY_COMPARE(prompt.informed.size(), 1);
            // The %1 and %2 placeholders stay inside the marks and are filled in afterwards, so
            // the template was translated whole before the values went in.
            QCOMPARE(prompt.informed.takeFirst(),
                     QString("⟦%1 files could not be read: %2⟧")
                         .arg(QString::number(2), QString("junk.txt, notes.txt")));
            // The status label shows the success line and the failure line, while the prompt
            // received only the failure message.
            QCOMPARE(dialog.findChild<QLabel*>("status")->text(),
                     QString("⟦1 file converted.⟧\n⟦%1 files could not be read: %2⟧")
                         .arg(QString::number(2), QString("junk.txt, notes.txt")));
        }
        {
            UniteSgfDialog dialog(prompt);
            dialog.setSourceFolder(dir.filePath("in"));
            dialog.setTargetFile(dir.filePath("all.sgf"));
            QVERIFY(dialog.startUnite());
            dialog.waitForRun();
            QTRY_COMPARE(prompt.informed.size(), 1);
            QCOMPARE(prompt.informed.takeFirst(), QString("⟦OK⟧"));
        }
    }

    void openTryPlayWindowFollowsTheLanguage() {
        test::FakePrompt prompt;
        test::FakeDialogs dialogs;
        shell::AppWindow app{shell::AppWindow::Services{&prompt, nullptr, &dialogs}};
        app.window().show();
        // No translator is installed yet, so the title below is in the source language.
        app.window().commandAction(cmd::kTryPlayWindow)->trigger();
        auto* window = app.window().findChild<TryPlayWindow*>();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QString("Try Play In New Window"));
        {
            MarkingTranslator marks;  // installed while the window is open
            // Lets the language-change event reach the already open window before its texts are
            // checked.
            QCoreApplication::processEvents();
            QVERIFY2(unmarkedTexts(window).isEmpty(), qPrintable(unmarkedReport(window)));
            QCOMPARE(window->windowTitle(), QString("⟦Try Play In New Window⟧"));
        }
        // marks is destroyed at the closing brace; after one more event pass the open window is
        // expected back in its source texts.
        QCoreApplication::processEvents();
        QCOMPARE(window->windowTitle(), QString("Try Play In New Window"));
        QCOMPARE(window->saveButton()->text(), QString("Save"));
        // The window is not modal and stays open on its own, so the test closes it.
        window->close();
    }
};

QTEST_MAIN(ToolTextsTest)
#include "tool_texts_test.moc"
