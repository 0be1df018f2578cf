// The record tools' dialogs and the Music menu in the program's window.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "base/command_ids.h"
#include "record/sgf_writer.h"
#include "shell/app_frame.h"
#include "shell/app_window.h"
#include "shell/main_window.h"
#include "shell/music_list_dialog.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"
#include "tools/ui/batch_convert_dialog.h"
#include "tools/ui/split_sgf_dialog.h"
#include "tools/ui/unite_sgf_dialog.h"

using namespace vanto;
using namespace vanto::shell;
using namespace vanto::tools_ui;

namespace {

using Frame = test::AppFrame;

// A failed open fails the test; QVERIFY returns only from this helper.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class RecordToolsDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("record-tools"); }

    void batchRunLeavesTheOpenRecordAlone() {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("in/sub"));
        write(dir.filePath("open.sgf"), "(;GM[1]SZ[19]PB[Open];B[pd];W[dp])");
        write(dir.filePath("in/a.sgf"), "(;GM[1]PB[Other];B[aa])");
        write(dir.filePath("in/b.ngf"), "(;GM[1]PB[Third];B[bb])");  // SGF inside, named .ngf
        write(dir.filePath("in/junk.txt"), "nothing to read in here at all");
        Frame frame;
        // The open, modified record, its recent files and the window title are captured so the
        // test can show that the batch run changes none of them.
        QVERIFY(frame.app.document().openByPath(dir.filePath("open.sgf")));
        frame.app.document().setModifiedFlag(true);
        const std::string before = sgfSaveText(frame.app.document().tree());
        const QStringList recent = frame.app.document().recentFiles();
        const QString title = frame.window.windowTitle();

        bool ran = false;
        QString initialSource;
        QString status;
        // Instead of showing the dialog, the handler drives it: it sets both folders, starts the
        // conversion, waits for the worker, reads the status label and closes the dialog.
        frame.dialogs.onDialog = [&](QDialog& d) {
            auto* dialog = qobject_cast<BatchConvertDialog*>(&d);
            // Any other dialog opened on the way is rejected.
            if (!dialog) return int(QDialog::Rejected);
            initialSource = dialog->sourceFolder();
            dialog->setSourceFolder(dir.filePath("in"));
            dialog->setTargetFolder(dir.filePath("out"));
            ran = dialog->startConversion();
            dialog->waitForRun();
            status = dialog->findChild<QLabel*>("status")->text();
            return int(QDialog::Rejected);
        };
        frame.window.dispatchCommand(cmd::kBatchConvert);
        QVERIFY(ran);
        // The source folder the dialog proposes when it opens must exist.
        QVERIFY2(QDir(initialSource).exists(), qPrintable(initialSource));

        QCOMPARE(sgfSaveText(frame.app.document().tree()), before);
        QVERIFY(frame.app.document().isModified());
        QCOMPARE(frame.app.document().recentFiles(), recent);
        QCOMPARE(frame.window.windowTitle(), title);
        QVERIFY(readAll(dir.filePath("out/a.sgf")).contains("PB[Other]"));
        QVERIFY(readAll(dir.filePath("out/b.sgf")).contains("PB[Third]"));
        QVERIFY(!QFile::exists(dir.filePath("out/junk.sgf")));
        // The skipped list reaches the user once through the prompt, and again in the status label
        // after the count of converted files.
        QCOMPARE(frame.prompt.informed, QStringList{"2 files could not be read: junk.txt, sub"});
        QCOMPARE(status, QString("2 files converted.\n2 files could not be read: junk.txt, sub"));
        // The folders are remembered for the next time.
        BatchConvertDialog again(frame.prompt);
        QCOMPARE(again.sourceFolder(), dir.filePath("in"));
        QCOMPARE(again.targetFolder(), dir.filePath("out"));
    }

    void batchDialogStartsInHomeAndRefusesNoTarget() {
        // Clearing the Tools settings group brings back the defaults: the home folder as source
        // and no target.
        QSettings().remove("Tools");
        test::FakePrompt prompt;
        BatchConvertDialog dialog(prompt);
        QCOMPARE(dialog.sourceFolder(), QDir::homePath());
        QVERIFY(dialog.targetFolder().isEmpty());
        // With no target, the conversion is refused and the user is told once.
        QVERIFY(!dialog.startConversion());
        QCOMPARE(prompt.informed.size(), 1);
    }

    void splitNamesThePiecesAfterTheSource() {
        QTemporaryDir dir;
        // The second game has ")" inside a comment, and the third game is never closed.
        write(dir.filePath("pro games.sgf"), "(;B[aa])\r\n(;C[smile :)]W[bb])\r\n(;B[cc]");
        test::FakePrompt prompt;
        SplitSgfDialog dialog(prompt);
        dialog.setSourceFile(dir.filePath("pro games.sgf"));
        // The sub-file name is the source name without .sgf, with its space kept, and the target
        // is a folder of that name next to the source.
        QCOMPARE(dialog.subFileName(), QString("pro games"));
        QCOMPARE(dialog.targetFolder(), dir.filePath("pro games"));
        QVERIFY(dialog.startSplit());
        dialog.waitForRun();
        QCOMPARE(readAll(dir.filePath("pro games/pro games0.sgf")), QByteArray("(;B[aa])"));
        QCOMPARE(readAll(dir.filePath("pro games/pro games1.sgf")), QByteArray("(;C[smile :)]W[bb])"));
        QVERIFY(!QFile::exists(dir.filePath("pro games/pro games2.sgf")));
        QCOMPARE(prompt.informed.size(), 1);
        // The message starts with the count and mentions the text that closes no game.
        QVERIFY(prompt.informed.first().startsWith("2 games written."));
        QVERIFY(prompt.informed.first().contains("closes no game"));
    }

    void uniteSaysOkAndSkipsItsTarget() {
        QTemporaryDir dir;
        write(dir.filePath("g1.sgf"), "(;B[aa])");
        write(dir.filePath("g2.sgf"), "(;B[bb])");
        write(dir.filePath("MyGoFile.sgf"), "old");
        test::FakePrompt prompt;
        prompt.saveNames.push_back(dir.filePath("MyGoFile.sgf"));
        UniteSgfDialog dialog(prompt);
        dialog.setSourceFolder(dir.path());
        // The target lies in the source folder, so its old content must not be taken in as a game,
        // as the bytes checked below show.
        dialog.setTargetFile(dir.filePath("MyGoFile.sgf"));
        QVERIFY(dialog.startUnite());
        dialog.waitForRun();
        QCOMPARE(readAll(dir.filePath("MyGoFile.sgf")), QByteArray("(;B[aa])\r\n(;B[bb])\r\n"));
        // Success is reported to the user as the single text "OK".
        QCOMPARE(prompt.informed, QStringList{"OK"});
    }

    void musicMenuFollowsThePlayList() {
        Frame frame;
        MainWindow& window = frame.window;
        window.refreshCommands();
        // Before any music is chosen, neither play nor stop is enabled.
        QVERIFY(!window.commandAction(cmd::kPlayMusic)->isEnabled());
        QVERIFY(!window.commandAction(cmd::kStopMusic)->isEnabled());

        frame.dialogs.onDialog = [](QDialog& d) {
            auto* dialog = qobject_cast<MusicListDialog*>(&d);
            if (!dialog) return int(QDialog::Rejected);
            dialog->addFiles({"/music/one.ogg", "/music/missing.mp3"});
            return int(QDialog::Accepted);
        };
        window.dispatchCommand(cmd::kSelectMusic);
        // The chosen files are saved under Music/PlayList as given, including one that does not
        // exist.
        QCOMPARE(QSettings().value("Music/PlayList").toStringList(),
                 (QStringList{"/music/one.ogg", "/music/missing.mp3"}));
        window.refreshCommands();
        QVERIFY(window.commandAction(cmd::kPlayMusic)->isEnabled());

        // Files that cannot be played and a machine without sound stay silent.
        window.dispatchCommand(cmd::kPlayMusic);
        // After a short wait, no message may have reached the user, even though neither file can
        // be played.
        QTest::qWait(100);
        QVERIFY(frame.prompt.informed.isEmpty());
        window.refreshCommands();
        // While music is playing, play is disabled and stop is enabled; stopping enables play
        // again.
        QVERIFY(!window.commandAction(cmd::kPlayMusic)->isEnabled());
        QVERIFY(window.commandAction(cmd::kStopMusic)->isEnabled());
        window.dispatchCommand(cmd::kStopMusic);
        window.refreshCommands();
        QVERIFY(window.commandAction(cmd::kPlayMusic)->isEnabled());

        // The list comes back with the next start of the program.
        Frame again;
        again.window.refreshCommands();
        QVERIFY(again.window.commandAction(cmd::kPlayMusic)->isEnabled());
    }
};

QTEST_MAIN(RecordToolsDialogsTest)
#include "record_tools_dialogs_test.moc"
