/*
 * Tests the autosave copy: only modified records are written, a new copy replaces the old one
 * whole, a copy left by a crashed run is offered back, and a second running copy sharing the
 * folder neither saves nor offers. Each test builds a Session on a temporary folder, calls acquire
 * first, then edits and calls saveNow or offerRestore.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "record/variation_tree.h"
#include "shell/autosave.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"

using namespace vanto;
using namespace vanto::shell;
using namespace vanto::record_ui;

namespace {

// Members are built in declaration order: editor needs tree and position, doc needs editor, io and
// prompt, and autosave needs doc and io. Reordering them would hand references to objects not yet
// built.
struct Session {
    CVariationTree tree;
    DocumentPosition position;
    BoardEditor editor{tree, position};
    test::FakeRecordIo io;
    test::FakePrompt prompt;
    CQuilvaneDoc doc{editor, io, prompt};
    Autosave autosave;

    // autosave is built in the initialiser list because it needs the folder; every member above it
    // is built first.
    explicit Session(const QString& folder) : autosave(doc, io, folder) {}

    // The modified flag is set by hand so saveNow, which skips unmodified records, has something
    // to write.
    void makeEdits() {
        doc.newRecord();
        tree.addPoint(4, 4, PointType::BlackMove, tree.firstGame());
        tree.addPoint(16, 16, PointType::WhiteMove, tree.firstGame());
        doc.setModifiedFlag(true);
    }
};

// An unreadable or missing file gives an empty array, so a vanished copy fails any comparison with
// expected text.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the autosave folder holds besides its lock, sorted.
QStringList filesIn(const QString& folder) {
    // Hidden files are listed too, so a leftover hidden part file would show up in the comparison.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // The lock is there whenever acquire has succeeded, so it is left out of the comparison.
    names.removeAll(QStringLiteral("vanto.lock"));
    return names;
}

}  // namespace

class AutosaveTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("autosave"); }
    // Settings are cleared before every test so one test's stored state cannot reach the next.
    void init() { test::clearSettings(); }

    void onlyModifiedRecordsAreWritten() {
        QTemporaryDir dir;
        Session session(dir.path());
        QVERIFY(session.autosave.acquire());
        // An unmodified record is not written: saveNow returns false and the fake io records no
        // write.
        QVERIFY(!session.autosave.saveNow());
        QVERIFY(session.io.writes.empty());
        session.makeEdits();
        QVERIFY(session.autosave.saveNow());
        QVERIFY(QFileInfo::exists(session.autosave.recordPath()));
        QCOMPARE(session.io.writes.back().kind, RecordKind::Sgf);
        // Saving the record removes the copy.
        session.prompt.saveNames.push_back(dir.filePath("mine.sgf"));
        // The new record has no file name, so save takes its name from the queued saveNames entry.
        QVERIFY(session.doc.save());
        QVERIFY(!QFileInfo::exists(session.autosave.recordPath()));
    }

    // A later copy replaces the earlier one whole; a write that fails
    // halfway leaves the earlier copy as it was. No part file stays behind.
    void aNewCopyReplacesTheOldOneWhole() {
        QTemporaryDir dir;
        Session session(dir.path());
        QVERIFY(session.autosave.acquire());
        session.makeEdits();
        session.tree.gameInfo().blackPlayer = "First";
        QVERIFY(session.autosave.saveNow());
        const QString folder = QFileInfo(session.autosave.recordPath()).path();
        QCOMPARE(contentsOf(session.autosave.recordPath()), QByteArray("(;PB[First]PW[];B[aa];W[aa])"));

        session.tree.gameInfo().blackPlayer = "Second";
        session.tree.addPoint(3, 3, PointType::BlackMove, session.tree.firstGame());
        QVERIFY(session.autosave.saveNow());
        QCOMPARE(contentsOf(session.autosave.recordPath()), QByteArray("(;PB[Second]PW[];B[aa];W[aa];B[aa])"));
        QCOMPARE(filesIn(folder), QStringList({"record.ini", "record.sgf"}));

        // From here the fake io fails partway through each write.
        session.io.halfWrites = true;
        session.tree.gameInfo().blackPlayer = "Third";
        // The failed save returns false, yet the earlier copy and its ini stay as they were and
        // the copy is still pending.
        QVERIFY(!session.autosave.saveNow());
        QCOMPARE(contentsOf(session.autosave.recordPath()), QByteArray("(;PB[Second]PW[];B[aa];W[aa];B[aa])"));
        QCOMPARE(filesIn(folder), QStringList({"record.ini", "record.sgf"}));
        QVERIFY(session.autosave.pending().has_value());
    }

    // The first Session is destroyed without a discard, so its copy stays behind and its lock is
    // gone; the next acquire succeeds and finds the copy.
    void aCrashedSessionIsOfferedBack() {
        QTemporaryDir dir;
        {
            Session crashed(dir.path());
            QVERIFY(crashed.autosave.acquire());
            crashed.makeEdits();
            QVERIFY(crashed.autosave.saveNow());
            // No discard: the program "crashed". Drop the lock as a dead process would.
        }
        Session next(dir.path());
        QVERIFY(next.autosave.acquire());
        QVERIFY(next.autosave.pending().has_value());
        next.prompt.yesNo = {true};
        QVERIFY(next.autosave.offerRestore(next.prompt));
        QVERIFY(next.prompt.asked.first().contains("did not close properly"));
        QVERIFY(next.doc.isModified());
        QCOMPARE(next.doc.fileName(), QString());   // Save asks for a name
        // A missing game counts as 0 items, so a failed restore fails the comparison with 4
        // instead of crashing.
        QCOMPARE(next.tree.firstGame() ? int(next.tree.itemCount()) : 0, 4);
        QVERIFY(next.doc.recentFiles().isEmpty());
    }

    void declinedCopiesCanBeKeptOrDropped() {
        QTemporaryDir dir;
        {
            Session crashed(dir.path());
            QVERIFY(crashed.autosave.acquire());
            crashed.makeEdits();
            QVERIFY(crashed.autosave.saveNow());
        }
        {
            Session next(dir.path());
            QVERIFY(next.autosave.acquire());
            // Answers are used in order: the first goes to the restore question, the second to
            // whether the copy is kept.
            next.prompt.yesNo = {false, true};   // do not restore, keep it
            QVERIFY(!next.autosave.offerRestore(next.prompt));
            QVERIFY(next.autosave.pending().has_value());
        }
        Session last(dir.path());
        QVERIFY(last.autosave.acquire());
        last.prompt.yesNo = {false, false};     // do not restore, drop it
        QVERIFY(!last.autosave.offerRestore(last.prompt));
        QVERIFY(!last.autosave.pending().has_value());
        // The copy was dropped, so nothing is asked; the count of 2 covers only the two earlier
        // questions.
        QVERIFY(!last.autosave.offerRestore(last.prompt));   // nothing left to offer
        QCOMPARE(last.prompt.asked.size(), 2);
    }

    void aSecondRunningCopyNeitherSavesNorOffers() {
        QTemporaryDir dir;
        Session running(dir.path());
        QVERIFY(running.autosave.acquire());
        running.makeEdits();
        QVERIFY(running.autosave.saveNow());
        Session second(dir.path());
        // The first Session still holds the lock, so acquire fails and this session sees no
        // pending copy and writes nothing.
        QVERIFY(!second.autosave.acquire());
        QVERIFY(!second.autosave.pending().has_value());
        second.makeEdits();
        QVERIFY(!second.autosave.saveNow());
    }
};

QTEST_MAIN(AutosaveTest)
#include "autosave_test.moc"
