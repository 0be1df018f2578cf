/*
 * Tests CQuilvaneDoc by wiring it into a Fixture with a real variation tree and board editor, a
 * fake record reader and writer, and a fake prompt. Each test writes records into a temporary
 * folder, queues the prompt's answers before the call that uses them, then calls open, save, paste
 * or dialog methods. Afterwards it checks the document's name, kind and flags, the tree, the
 * writes the fake saw, and the questions and messages the prompt got. Settings are cleared before
 * each test, so recent files carry over only between fixtures inside one test. The last test
 * drives the whole AppWindow through dropped URLs.
 */
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <cstdio>

#include "base/ui/qt_text.h"
#include "base/ui/text_line.h"
#include "record/ui/tree_pane.h"
#include "record/ui/variation_tree_model.h"
#include "record/variation_tree.h"
#include "shell/app_window.h"
#include "shell/main_window.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"

using namespace vanto;
using namespace vanto::shell;
using namespace vanto::record_ui;
using Answer = UserPrompt::Answer;

namespace {

// QVERIFY returns only from this helper on failure, so the calling test goes on running even
// though the failure is recorded.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Members are built in declaration order: editor needs tree and position, and doc needs editor, io
// and prompt, so reordering them would hand out references to unbuilt objects.
struct Fixture {
    CVariationTree tree;
    DocumentPosition position;
    BoardEditor editor{tree, position};
    test::FakeRecordIo io;
    test::FakePrompt prompt;
    CQuilvaneDoc doc{editor, io, prompt};
    QTemporaryDir dir;

    // Writes bytes under name in the fixture's folder and returns the full path. The default
    // record has both players, result B+R and an event, which is the source of the window title
    // expected in openByPathShowsTheRecord.
    QString record(const QString& name, const QByteArray& bytes =
                                            "(;PB[Go Seigen]PW[Kitani Minoru]RE[B+R]EV[Oteai];B[pd];W[dp])") {
        const QString path = dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }
};

}  // namespace

class DocumentTest : public QObject {
    Q_OBJECT
private slots:
    // Gives this test binary its own settings store, so recent files from other runs or tests
    // cannot leak in.
    void initTestCase() { test::isolateSettings("document"); }
    void init() { test::clearSettings(); }

    void openByPathShowsTheRecord() {
        Fixture f;
        // titleChanged carries the title as its first argument, and the last emission is the one
        // that counts.
        QSignalSpy titles(&f.doc, &CQuilvaneDoc::titleChanged);
        const QString path = f.record("game.sgf");
        QVERIFY(f.doc.openByPath(path));
        QCOMPARE(f.doc.fileName(), path);
        QCOMPARE(f.doc.kind(), RecordKind::Sgf);
        QVERIFY(!f.doc.isModified());
        QCOMPARE(f.doc.recentFiles().first(), path);
        // A freshly opened record is shown from its root, not from its last move.
        QCOMPARE(f.tree.selection(), f.tree.root());
        // The title is built from the two players, the result (B+R read as "Black wins by
        // resignation") and the event.
        QCOMPARE(titles.last().first().toString(),
                 QStringLiteral("VanteloKifuStudio 8.74  Go Seigen VS Kitani Minoru  "
                                "Black wins by resignation  Oteai"));
    }

    void aFileNoReaderAcceptsChangesNothing() {
        Fixture f;
        QVERIFY(f.doc.openByPath(f.record("good.sgf")));
        const size_t items = f.tree.itemCount();
        // The spy is made after the good open, so it counts only the two failures below:
        // unreadable content and a missing file.
        QSignalSpy failures(&f.doc, &CQuilvaneDoc::openFailed);
        QVERIFY(!f.doc.openByPath(f.record("bad.sgf", "garbage")));
        QVERIFY(!f.doc.openByPath(f.dir.filePath("missing.sgf")));
        QCOMPARE(f.editor.viewMode(), ViewMode::Normal);
        QCOMPARE(failures.size(), 2);
        // openFailed's second argument is the reason. For "garbage" the reader gives "not a
        // record".
        QCOMPARE(failures.first().at(1).toString(), QStringLiteral("not a record"));
        // Neither failure touches the loaded tree, the file name or the recent list.
        QCOMPARE(f.tree.itemCount(), items);
        QCOMPARE(f.doc.fileName(), f.dir.filePath("good.sgf"));
        QCOMPARE(f.doc.recentFiles().size(), 1);
        // Each failure is told in a message box with its reason.
        QCOMPARE(f.prompt.informed.size(), 2);
        QVERIFY(f.prompt.informed[0].contains("bad.sgf") && f.prompt.informed[0].contains("not a record"));
        // A missing file is reported with the operating system's own error text.
        QVERIFY(f.prompt.informed[1].contains("No such file or directory"));
    }

    // Only regular files are opened: a folder or a pipe is refused with the
    // reason at once (a pipe is never opened, so nothing waits for a writer).
    void whatIsNotAFileIsRefused() {
        Fixture f;
        QVERIFY(f.doc.openByPath(f.record("good.sgf")));
        const QString pipe = f.dir.filePath("pipe");
        // mkfifo returns 0 when the named pipe is created. This only builds on POSIX systems.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
        QDir(f.dir.path()).mkdir("folder");
        QVERIFY(!f.doc.openByPath(pipe));
        QVERIFY(!f.doc.openByPath(f.dir.filePath("folder")));
        QCOMPARE(f.prompt.informed.size(), 2);
        QVERIFY(f.prompt.informed[0].contains("it is a pipe"));
        QVERIFY(f.prompt.informed[1].contains("it is a folder"));
        QCOMPARE(f.doc.fileName(), f.dir.filePath("good.sgf"));
    }

    // A file name that is not UTF-8 opens, saves back to the same file and
    // comes in by drop as well.
    void namesThatAreNotUtf8() {
        Fixture f;
        // 0xFF is never valid in UTF-8, so this name has no exact QString form. toPath and
        // fromPath carry the raw bytes across.
        const std::string bytes = base_ui::toPath(f.dir.path()) + "/game\xFF.sgf";
        {
            // Plain C stdio is used because it takes the raw byte name directly.
            std::FILE* file = std::fopen(bytes.c_str(), "wb");
            QVERIFY(file);
            std::fputs("(;PB[Kuro]PW[Shiro];B[pd])", file);
            std::fclose(file);
        }
        const QString name = base_ui::fromPath(bytes);
        QVERIFY(f.doc.openByPath(name));
        QCOMPARE(base_ui::toPath(f.doc.fileName()), bytes);
        f.doc.setModifiedFlag(true);
        QVERIFY(f.doc.save());
        // The fake records the exact byte path it was given, so the save went back to the same
        // file rather than a re-encoded name.
        QCOMPARE(f.io.writes.back().path, bytes);
        QVERIFY(f.prompt.informed.isEmpty());
        std::remove(bytes.c_str());  // Qt's temporary folder cannot name it
    }

    void saveOfANewRecordAsksForAnSgfName() {
        Fixture f;
        // A new record has no file name, so the first save has to show the save dialog.
        QVERIFY(f.doc.newRecord());
        f.doc.setModifiedFlag(true);
        f.prompt.saveNames.push_back(f.dir.filePath("mine.sgf"));
        QVERIFY(f.doc.save());
        QCOMPARE(f.io.writes.size(), size_t(1));
        QCOMPARE(f.io.writes[0].kind, RecordKind::Sgf);
        QCOMPARE(f.doc.fileName(), f.dir.filePath("mine.sgf"));
        QVERIFY(!f.doc.isModified());
        // A successful save also clears firstOpen.
        QVERIFY(!f.doc.firstOpen());
        QCOMPARE(f.doc.recentFiles().first(), f.dir.filePath("mine.sgf"));
        // A new record is offered only the SGF filter.
        QCOMPARE(f.prompt.saveFilters.first(), QStringLiteral("SGF File (*.sgf)"));
        // The second save goes to the same file without asking.
        QVERIFY(f.doc.save());
        QCOMPARE(f.prompt.saveFilters.size(), 1);
        QCOMPARE(f.io.writes.size(), size_t(2));
    }

    void aRecordOfAnotherFormatIsSavedAsSgf() {
        Fixture f;
        // OtherFormat has no writer, so save asks for a name and writes SGF.
        f.io.readKind = RecordKind::OtherFormat;   // a format without a writer of its own
        QVERIFY(f.doc.openByPath(f.record("game.ngf")));
        f.prompt.saveNames.push_back(f.dir.filePath("game.sgf"));
        QVERIFY(f.doc.save());
        QCOMPARE(f.io.writes.back().kind, RecordKind::Sgf);
        QCOMPARE(f.io.writes.back().path, f.dir.filePath("game.sgf").toStdString());
        QVERIFY(f.doc.save());   // from now on to that SGF file
        // Only one dialog was shown over both saves.
        QCOMPARE(f.prompt.saveFilters.size(), 1);
        QCOMPARE(f.io.writes.back().path, f.dir.filePath("game.sgf").toStdString());
    }

    void saveAsPicksTheKindFromTheExtension() {
        Fixture f;
        QVERIFY(f.doc.openByPath(f.record("game.sgf")));
        // Each saveAs takes the next queued name. GAME.VLO and back.Sgf show that extensions are
        // matched regardless of case.
        f.prompt.saveNames = {f.dir.filePath("GAME.VLO"), f.dir.filePath("back.Sgf"),
                              f.dir.filePath("other.txt")};
        QVERIFY(f.doc.saveAs());
        QCOMPARE(f.doc.kind(), RecordKind::Vlo);
        QCOMPARE(f.io.writes.back().kind, RecordKind::Vlo);
        QVERIFY(f.doc.saveAs());
        QCOMPARE(f.doc.kind(), RecordKind::Sgf);
        QVERIFY(f.doc.saveAs());
        QCOMPARE(f.doc.kind(), RecordKind::Sgf);   // other extensions keep the kind
        QCOMPARE(f.prompt.saveFilters.first(), QStringLiteral("SGF File (*.sgf);;VLO File (*.vlo)"));

        // With writes failing, saveAs returns false and shows the fixed message, and the name
        // stays on the last good save, other.txt.
        f.io.failWrites = true;
        f.prompt.saveNames.push_back(f.dir.filePath("locked.sgf"));
        QVERIFY(!f.doc.saveAs());
        QCOMPARE(f.prompt.informed.last(),
                 QStringLiteral("Save file failure  \r\nPlease confirm target destination is writable  "));
        QCOMPARE(f.doc.fileName(), f.dir.filePath("other.txt"));
    }

    void libraryRecordsGoBackToTheLibrary() {
        Fixture f;
        f.io.readKind = RecordKind::GameLibrary;
        QVERIFY(f.doc.openByPath(f.record("LibFile")));
        // Library records are never added to the recent list.
        QVERIFY(f.doc.recentFiles().isEmpty());
        // Records the kind handed to writeBack and returns whatever succeed is set to, so both
        // outcomes can be tried.
        struct Library : LibraryRecordWriter {
            std::optional<RecordKind> written;
            bool succeed = false;
            bool writeBack(RecordKind kind) override {
                written = kind;
                return succeed;
            }
        } library;
        f.doc.setLibraryWriter(&library);
        f.doc.setModifiedFlag(true);
        // A failed write-back leaves the record modified, and a successful one clears the flag
        // without any file write.
        QVERIFY(!f.doc.save());
        QVERIFY(library.written == RecordKind::GameLibrary);
        QVERIFY(f.doc.isModified());
        library.succeed = true;
        QVERIFY(f.doc.save());
        QVERIFY(!f.doc.isModified());
        QVERIFY(f.io.writes.empty());
        QVERIFY(f.doc.recentFiles().isEmpty());
    }

    void discardPromptProtectsModifiedRecords() {
        Fixture f;
        // With no changes, saveModified succeeds without asking.
        QVERIFY(f.doc.saveModified());   // unmodified: no question
        QVERIFY(f.prompt.asked.isEmpty());
        f.doc.setModifiedFlag(true);
        // Answers are used in order: Cancel makes the first newRecord fail, then No lets the
        // second one discard the changes.
        f.prompt.yesNoCancel = {Answer::Cancel, Answer::No};
        QVERIFY(!f.doc.newRecord());
        QCOMPARE(f.prompt.asked.last(), QStringLiteral("Record has been modified, save it or not?"));
        QVERIFY(f.doc.isModified());
        QVERIFY(f.doc.newRecord());   // No: discarded
        QVERIFY(!f.doc.isModified());

        // Yes, then cancelling the file dialog keeps the record.
        f.doc.setModifiedFlag(true);
        f.prompt.yesNoCancel = {Answer::Yes};
        // f.record also creates other.sgf, which the later open at the Yes-with-a-name step
        // reuses.
        QVERIFY(!f.doc.openByPath(f.record("other.sgf")));
        QVERIFY(f.doc.isModified());
        QVERIFY(f.io.writes.empty());

        // Yes with a name: saved, then replaced.
        f.prompt.yesNoCancel = {Answer::Yes};
        f.prompt.saveNames.push_back(f.dir.filePath("kept.sgf"));
        QVERIFY(f.doc.openByPath(f.dir.filePath("other.sgf")));
        // The modified record is saved to the name picked in the dialog before other.sgf replaces
        // it.
        QCOMPARE(f.io.writes.back().path, f.dir.filePath("kept.sgf").toStdString());
        QCOMPARE(f.doc.fileName(), f.dir.filePath("other.sgf"));
    }

    void openDialogStartsInTheMostRecentFolderOnce() {
        // The first fixture stores last.sgf as a recent file in settings and is destroyed. The
        // second fixture reads that through settings, which init does not clear within one test.
        QTemporaryDir other;
        {
            Fixture f;
            f.doc.addRecentFile(other.filePath("last.sgf"));
        }
        Fixture f;
        // The empty second name acts as a cancelled open dialog.
        f.prompt.openNames = {f.record("a.sgf"), QString()};
        QVERIFY(f.doc.openByDialog());
        QCOMPARE(f.prompt.openFolders.first(), QFileInfo(other.filePath("last.sgf")).absolutePath());
        QVERIFY(!f.doc.openByDialog());   // cancelled
        // The recent folder is offered only on the first dialog, and later dialogs get an empty
        // folder.
        QCOMPARE(f.prompt.openFolders.last(), QString());
    }

    void indexFilesGoToTheRecordManager() {
        Fixture f;
        QSignalSpy handed(&f.doc, &CQuilvaneDoc::indexFileChosen);
        // The content begins with the same text as the window title prefix, padded with 120
        // spaces. openByDialog hands this file on through indexFileChosen instead of loading it.
        const QString index = f.record("games.igo", "VanteloKifuStudio" + QByteArray(120, ' '));
        f.prompt.openNames = {index};
        QVERIFY(f.doc.openByDialog());
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed.first().first().toString(), index);
        QVERIFY(f.io.writes.empty());
        // Nothing was loaded, so the document keeps no name.
        QCOMPARE(f.doc.fileName(), QString());
    }

    void recordsKeepTheirCharset() {
        Fixture f;
        // "聂卫平" and "马晓春" in GB2312, with a long enough comment for detection.
        const QByteArray record =
            "(;PB[\xC4\xF4\xCE\xC0\xC6\xBD]PW[\xC2\xED\xCF\xFE\xB4\xBA]C[\xBA\xDA\xC6\xE5\xD5\xE2\xCA\xD6"
            "\xC6\xE5\xCA\xC7\xBA\xC3\xCA\xD6\xA3\xAC\xB0\xD7\xC6\xE5\xD3\xA6\xB8\xC3\xCD\xD1\xCF\xC8\xA1\xA3]"
            ";B[pd])";
        QVERIFY(f.doc.openByPath(f.record("cn.sgf", record)));
        // The detected charset is reported as GB18030, which covers GB2312.
        QCOMPARE(QString::fromStdString(f.doc.charset().name()), QStringLiteral("GB18030"));
        QVERIFY(f.doc.windowTitle().contains(QString::fromUtf8("聂卫平 VS 马晓春")));
        // encode turns text back into the record's charset, giving the bytes stored for the black
        // player.
        QCOMPARE(f.doc.encode(QString::fromUtf8("聂卫平")), f.tree.gameInfo().blackPlayer);
    }

    // A new record says UTF-8; an edited record names the set its bytes are
    // in, replacing a CA[] that names another or none it knows; an unedited
    // one keeps what it had.
    void savedRecordsNameTheirCharset() {
        Fixture f;
        // Reads the CA value kept on the first game's root, or "none" when there is none.
        const auto declared = [&f]() -> QString {
            const auto value = f.tree.keptValue(f.tree.idOf(f.tree.firstGame()), "CA");
            return value ? QString::fromUtf8(value->data(), static_cast<qsizetype>(value->size()))
                         : QString("none");
        };
        QVERIFY(f.doc.newRecord());
        QCOMPARE(declared(), QStringLiteral("UTF-8"));

        // The record body without its opening "(;" so each case can put a CA[] in front.
        const QByteArray gb =
            "PB[\xC4\xF4\xCE\xC0\xC6\xBD]PW[\xC2\xED\xCF\xFE\xB4\xBA]C[\xBA\xDA\xC6\xE5\xD5\xE2"
            "\xCA\xD6\xC6\xE5\xCA\xC7\xBA\xC3\xCA\xD6\xA3\xAC\xB0\xD7\xC6\xE5\xD3\xA6\xB8\xC3"
            "\xCD\xD1\xCF\xC8\xA1\xA3];B[pd])";
        // what labels failures, edited sets the modified flag before saving, and written is the CA
        // expected afterwards.
        struct Case {
            const char* what;
            QByteArray record;
            bool edited;
            QString written;
        } cases[] = {
            {"none, edited", "(;" + gb, true, "GB18030"},
            {"none, not edited", "(;" + gb, false, "none"},
            {"the right one, edited", "(;CA[gb2312]" + gb, true, "gb2312"},
            {"an unknown one, edited", "(;CA[klingon]" + gb, true, "GB18030"},
            {"an unknown one, not edited", "(;CA[klingon]" + gb, false, "klingon"},
        };
        for (const Case& c : cases) {
            // The same path is rewritten each round. The save at the end of each round clears the
            // modified flag, so the next open does not ask.
            const QString path = f.record("ca.sgf", c.record);
            QVERIFY2(f.doc.openByPath(path), c.what);
            f.doc.setModifiedFlag(c.edited);
            QVERIFY2(f.doc.save(), c.what);
            QVERIFY2(declared() == c.written, qPrintable(QString(c.what) + ": " + declared()));
        }
    }

    void clipboardCopyAndPaste() {
        Fixture f;
        QVERIFY(f.doc.openByPath(f.record("game.sgf")));
        // The copy expected here holds only the two player properties of the default record.
        QCOMPARE(f.doc.copySgf(), QStringLiteral("(;PB[Go Seigen]PW[Kitani Minoru])"));
        f.doc.setModifiedFlag(true);
        // A paste over a modified record asks like an open: Cancel keeps the file, then No
        // discards it.
        f.prompt.yesNoCancel = {Answer::Cancel, Answer::No};
        QVERIFY(!f.doc.pasteSgf(QString::fromUtf8("(;PB[李昌镐]PW[曹薰铉];B[pd])")));
        QCOMPARE(f.doc.fileName(), f.dir.filePath("game.sgf"));   // cancelled: kept
        QVERIFY(f.doc.pasteSgf(QString::fromUtf8("(;PB[李昌镐]PW[曹薰铉];B[pd])")));
        // A pasted record has no file name.
        QCOMPARE(f.doc.fileName(), QString());
        QVERIFY(f.doc.windowTitle().contains(QString::fromUtf8("李昌镐 VS 曹薰铉")));
        // Text that is not a record, and empty text, are refused.
        QVERIFY(!f.doc.pasteSgf("not a record"));
        QVERIFY(!f.doc.pasteSgf(""));
        // With no name, Save asks for one.
        f.prompt.saveNames.push_back(f.dir.filePath("pasted.sgf"));
        QVERIFY(f.doc.save());
        QCOMPARE(f.prompt.saveFilters.size(), 1);
    }

    void windowFollowsTheDocumentAndAcceptsDrops() {
        // The fakes outlive the window, which uses them while it closes.
        test::FakePrompt prompt;
        test::FakeRecordIo io;
        // The window takes the two fakes and a null third service.
        AppWindow app(AppWindow::Services{&prompt, &io, nullptr});
        MainWindow& window = app.window();
        QTemporaryDir dir;
        const QString path = dir.filePath("dropped.sgf");
        writeFile(path, "(;PB[A]PW[B]RE[0];B[pd])");

        QVERIFY(window.acceptDrops());
        // A remote URL is passed with the local one, and the document ends on the local file.
        window.openDroppedUrls({QUrl("https://example.org/x.sgf"), QUrl::fromLocalFile(path)});
        QCOMPARE(window.document().fileName(), path);
        // RE[0] is shown as Draw, and with no event the title ends there.
        QCOMPARE(window.windowTitle(), QStringLiteral("VanteloKifuStudio 8.74  A VS B  Draw"));
        // The path pane shows the name with native separators.
        QCOMPARE(window.pathPane()->text(), QDir::toNativeSeparators(path));
        // The tree pane lists the record that was read.
        QCOMPARE(window.treePane()->model()->rowCount(), 1);

        // A name that is not UTF-8 comes in percent-encoded and is opened
        // by its bytes.
        const std::string bytes = base_ui::toPath(dir.path()) + "/dropped\xFE.sgf";
        std::FILE* file = std::fopen(bytes.c_str(), "wb");
        QVERIFY(file);
        std::fputs("(;PB[C]PW[D];B[pd])", file);
        std::fclose(file);
        window.openDroppedUrls(
            {QUrl::fromEncoded("file://" + QByteArray::fromStdString(bytes).toPercentEncoding("/"))});
        QCOMPARE(base_ui::toPath(window.document().fileName()), bytes);
        QVERIFY(window.windowTitle().contains("C VS D"));
        // The name cannot be expressed as a QString, so it is removed by hand rather than by the
        // temporary folder.
        std::remove(bytes.c_str());
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed because a Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(DocumentTest)
#include "document_test.moc"
