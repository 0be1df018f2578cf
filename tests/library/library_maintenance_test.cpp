// Backup, load, compaction, update and the check.
#include <gtest/gtest.h>

#include "library/library_maintenance.h"
#include "library/library_records.h"
#include "library/library_replace.h"
#include "library/library_table.h"
#include "library/sqlite_db.h"
#include "library_fixture.h"

namespace vanto::library {
namespace {

using test::LibraryFixture;
using test::sgfGame;

// Every game row, unfiltered, in the order forEachGameRow returns them.
std::vector<SgfLibRow> gameRows(const LibraryFiles& files) {
    std::vector<SgfLibRow> rows;
    EXPECT_TRUE(forEachGameRow(files, {}, [&](const SgfLibRow& row) {
        rows.push_back(row);
        return true;
    }));
    return rows;
}

// Writes a criteria row for the item directly into ItemString, bypassing the library functions, so
// compaction has such a row to carry over.
void addCriteria(const LibraryFiles& files, int32_t item, const std::string& text) {
    SqliteDb db;
    ASSERT_TRUE(db.open(files.gameIndex().string(), SqliteDb::kReadWrite));
    SqliteStatement st = db.prepare("INSERT INTO ItemString (nId, chSql) VALUES (?, ?)");
    // Placeholder 1 takes the item id and placeholder 2 the text; bind returns the statement, so
    // the calls chain.
    st.bind(1, item).bind(2, text);
    ASSERT_TRUE(st.run());
}

TEST(LibraryMaintenance, CompactionKeepsIdsItemsCriteriaAndTheDirectory) {
    LibraryFixture f("maint_compact");
    f.import({f.write("a.sgf", sgfGame("A", "B")), f.write("b.sgf", sgfGame("C", "D")),
              f.write("c.sgf", sgfGame("E", "F"))},
             test::inItem(11));
    // Deleting id 1 leaves a gap that compaction must keep: the ids stay 0 and 2 and are not
    // renumbered.
    ASSERT_TRUE(deleteRecord(f.files, LibraryKind::Game, 1));
    // The text mixes CRLF and an apostrophe; below, only the presence of one row for item 11 is
    // checked.
    addCriteria(f.files, 11, " AND \r\nO'Neil\r\n");
    const LibraryDirectory dir = LibraryDirectory::parse("(Games\r\nPros\r\n11\r\n)\r\n");
    ASSERT_TRUE(saveDirectory(f.files, LibraryKind::Game, dir));
    const auto before = gameRows(f.files);

    // The rebuilt files are made from the empty templates in the resources folder.
    ASSERT_TRUE(compactLibrary(f.files, LibraryKind::Game, f.templates()));
    const auto after = gameRows(f.files);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        // The id, nIndex and nSize all come through compaction unchanged.
        EXPECT_EQ(after[i].nId, before[i].nId);
        EXPECT_EQ(after[i].nIndex, before[i].nIndex);
        EXPECT_EQ(after[i].nClass, 11);
        EXPECT_EQ(after[i].nSize, before[i].nSize);
        EXPECT_EQ(*loadRecord(f.files, LibraryKind::Game, after[i].nId),
                  test::readFile(f.root / "records" / (after[i].nId == 0 ? "a.sgf" : "c.sgf")));
    }
    EXPECT_EQ(loadDirectory(f.files, LibraryKind::Game)->text(), dir.text());
    SqliteDb db;
    ASSERT_TRUE(db.open(f.files.gameIndex().string(), SqliteDb::kReadOnly));
    // One directory row remains after the save and the compaction.
    EXPECT_EQ(*db.queryInt("SELECT COUNT(*) FROM ItemDir"), 1);
    EXPECT_EQ(*db.queryInt("SELECT COUNT(*) FROM ItemString WHERE nId=11"), 1);
    // Compaction leaves a GoDb.bak in the library folder.
    EXPECT_TRUE(std::filesystem::exists(f.files.folder / "GoDb.bak"));
    EXPECT_TRUE(checkLibraries(f.files)->ok());

    // The teaching library the same way.
    ASSERT_TRUE(importTeachRecords(f.files, {f.write("t.sgf", sgfGame("T", "U"))}, test::inItem(10)));
    ASSERT_TRUE(compactLibrary(f.files, LibraryKind::Teach, f.templates()));
    // The first teaching record gets id 0, and its bytes survive compaction.
    EXPECT_EQ(*loadRecord(f.files, LibraryKind::Teach, 0), test::readFile(f.root / "records" / "t.sgf"));

    // Without the templates nothing is replaced.
    EXPECT_FALSE(compactLibrary(f.files, LibraryKind::Game, f.root / "nowhere"));
    // The two game rows from before the failed call are still there.
    EXPECT_EQ(gameRows(f.files).size(), 2u);
}

TEST(LibraryMaintenance, BackupAndLoadReplaceBothGameFilesOrNeither) {
    LibraryFixture f("maint_backup");
    f.import({f.write("a.sgf", sgfGame("A", "B"))});
    const auto backup = f.root / "backup";
    std::filesystem::create_directories(backup);
    // Both kinds back up into the same folder: the game kind writes its index and data files, the
    // teaching kind a single file.
    ASSERT_TRUE(backupLibrary(f.files, LibraryKind::Game, backup));
    ASSERT_TRUE(backupLibrary(f.files, LibraryKind::Teach, backup));
    EXPECT_TRUE(std::filesystem::exists(backup / "GoDb.dat"));
    EXPECT_TRUE(std::filesystem::exists(backup / "GoData.db"));
    EXPECT_TRUE(std::filesystem::exists(backup / "GoTeach.dat"));

    f.import({f.write("b.sgf", sgfGame("C", "D"))});
    ASSERT_EQ(gameRows(f.files).size(), 2u);
    // Loading takes the path of the index file and expects the data file beside it; the second
    // import is gone afterwards.
    ASSERT_TRUE(loadLibrary(f.files, LibraryKind::Game, backup / "GoDb.dat"));
    EXPECT_EQ(gameRows(f.files).size(), 1u);
    EXPECT_TRUE(checkLibraries(f.files)->ok());

    // A backup without its data file, or a damaged one, changes nothing.
    f.import({f.write("c.sgf", sgfGame("E", "F"))});
    const auto lonely = f.root / "lonely";
    std::filesystem::create_directories(lonely);
    std::filesystem::copy_file(backup / "GoDb.dat", lonely / "GoDb.dat");
    // Without a GoData.db beside it, the load fails.
    EXPECT_FALSE(loadLibrary(f.files, LibraryKind::Game, lonely / "GoDb.dat"));
    // The relative path climbs out of records into the lonely folder and puts a file that is not a
    // database where the data file belongs.
    f.write("../lonely/GoData.db", "not a database at all, just text");
    EXPECT_FALSE(loadLibrary(f.files, LibraryKind::Game, lonely / "GoDb.dat"));
    // Both failed loads left the two rows as they were, one from the backup and one from c.sgf.
    EXPECT_EQ(gameRows(f.files).size(), 2u);
    EXPECT_TRUE(checkLibraries(f.files)->ok());
    // The teaching backup loads from its single file.
    ASSERT_TRUE(loadLibrary(f.files, LibraryKind::Teach, backup / "GoTeach.dat"));
}

TEST(LibraryMaintenance, AnInterruptedPairOfRenamesIsFinishedOnTheNextOpening) {
    LibraryFixture f("maint_pending");
    f.import({f.write("a.sgf", sgfGame("A", "B"))});
    // A new pair staged and noted, the index renamed, the data not yet.
    const auto stagedIndex = stagedPath(f.files.gameIndex(), "load");
    const auto stagedData = stagedPath(f.files.gameData(), "load");
    // A second fixture supplies the empty library files that are staged.
    LibraryFixture empty("maint_pending_new");
    std::filesystem::copy_file(empty.files.gameIndex(), stagedIndex);
    std::filesystem::copy_file(empty.files.gameData(), stagedData);
    const std::string note =
        stagedIndex.filename().string() + "\tGoDb.db\n" + stagedData.filename().string() + "\tGoData.db\n";
    // The path climbs from records into the library folder, where the note is looked for under the
    // name checked below.
    f.write("../data/MyGoDb/replace.pending", note);
    // Only the index is moved into place, the state a crash between the two renames would leave.
    std::filesystem::rename(stagedIndex, f.files.gameIndex());
    EXPECT_TRUE(gameRows(f.files).empty());  // the opening finished the replacement
    // Opening the library also moved the staged data file into place, so nothing remains under the
    // staged name.
    EXPECT_FALSE(std::filesystem::exists(stagedData));
    // The note is removed once the replacement is finished.
    EXPECT_FALSE(std::filesystem::exists(f.files.folder / kReplaceNote));
    EXPECT_TRUE(checkLibraries(f.files)->ok());
}

TEST(LibraryMaintenance, CheckFindsIndexRowsWithoutData) {
    LibraryFixture f("maint_check");
    f.import({f.write("a.sgf", sgfGame("A", "B")), f.write("b.sgf", sgfGame("C", "D"))});
    SqliteDb db;
    ASSERT_TRUE(db.open(f.files.gameData().string(), SqliteDb::kReadWrite));
    // Removing the data row directly leaves its index row without data.
    ASSERT_TRUE(db.exec("DELETE FROM SgfData WHERE nId=1"));
    db.close();
    Result<CheckReport> report = checkLibraries(f.files);
    ASSERT_TRUE(report);
    ASSERT_EQ(report->problems.size(), 1u);
    // The message gives the number of index rows whose data row is missing.
    EXPECT_EQ(report->problems[0], "1 index rows without their data row");
}

TEST(LibraryMaintenance, UpdateMergesTeachingItemsAndSkipsKnownGames) {
    LibraryFixture f("maint_update");
    // The local teaching directory holds the item Easy with id 10 under Problems.
    ASSERT_TRUE(saveDirectory(f.files, LibraryKind::Teach,
                              LibraryDirectory::parse("(Teach\r\n(Problems\r\nEasy\r\n10\r\n)\r\n)\r\n")));
    const std::string known = sgfGame("A", "B", "Known");
    // The known teaching record is filed under Easy.
    ASSERT_TRUE(importTeachRecords(f.files, {f.write("k.sgf", known)}, test::inItem(10)));
    // This game has the same players, event and date as game 7 of the update file.
    f.import({f.write("held.sgf", sgfGame("X", "Y", "Cup", "2020"))});

    // The update file: a teaching directory with the same class and item
    // and a new item, two teaching records, two game records.
    const auto update = f.root / "update.dat";
    {
        SqliteDb db;
        ASSERT_TRUE(db.open(update.string(), SqliteDb::kCreate));
        // One database carries both the teaching and the game data schemas.
        ASSERT_TRUE(db.exec(schemaSql(LibraryFileKind::Teach) + schemaSql(LibraryFileKind::GameData)));
        const std::string dirText = "(Up\r\n(Problems\r\nEasy\r\n3\r\nHard\r\n4\r\n)\r\n)\r\n";
        // The ItemDir row holds id 0, the text's size, and the text stored as a blob.
        SqliteStatement dir = db.prepare("INSERT INTO ItemDir VALUES (0, ?, ?)");
        dir.bind(1, static_cast<int64_t>(dirText.size())).bindBlob(2, dirText);
        ASSERT_TRUE(dir.run());
        const std::string fresh = sgfGame("N", "M", "Fresh");
        // In the update, Easy is item 3 and Hard is item 4; the merge has to map these onto the
        // local ids.
        for (const auto& [id, item, title, bytes] :
             {std::tuple{5, 3, std::string("Known"), known}, std::tuple{6, 4, std::string("Fresh"), fresh}}) {
            // Teach columns in order: id, item, two zero flags, index, title, empty remark, data,
            // and data length.
            SqliteStatement st = db.prepare("INSERT INTO Teach VALUES (?, ?, 0, 0, ?, ?, '', ?, ?)");
            st.bind(1, id).bind(2, item).bind(3, id).bind(4, title).bindBlob(5, bytes);
            st.bind(6, static_cast<int64_t>(bytes.size()));
            ASSERT_TRUE(st.run());
        }
        for (const auto& [id, bytes] :
             {std::pair{7, sgfGame("X", "Y", "Cup", "2020")}, std::pair{8, sgfGame("P", "Q")}}) {
            SqliteStatement st = db.prepare("INSERT INTO SgfData VALUES (?, ?, ?)");
            st.bind(1, id).bind(2, static_cast<int64_t>(bytes.size())).bindBlob(3, bytes);
            ASSERT_TRUE(st.run());
        }
    }
    Result<UpdateReport> report = updateLibrary(f.files, update);
    ASSERT_TRUE(report) << report.reason();
    // Only Fresh is new; Known matches the local teaching record.
    EXPECT_EQ(report->teachAdded, 1u);
    EXPECT_EQ(report->teachKnown, 1u);
    // Game ids follow the local game 0, so the new game gets 1 and the repeat is skipped.
    EXPECT_EQ(report->games.ids, std::vector<int32_t>{1});
    EXPECT_EQ(report->games.skipped, 1u);
    EXPECT_EQ(loadDirectory(f.files, LibraryKind::Teach)->text(),
              "(Teach\r\n(Problems\r\nEasy\r\n10\r\nHard\r\n11\r\n)\r\n)\r\n");
    std::vector<TeachRow> hard;
    ASSERT_TRUE(forEachTeachRow(f.files, 11, [&](const TeachRow& row) {
        hard.push_back(row);
        return true;
    }));
    ASSERT_EQ(hard.size(), 1u);
    // The new teaching record follows local record 0 and gets id 1.
    EXPECT_EQ(hard[0].nId, 1);
    EXPECT_EQ(hard[0].chTitle, "Fresh");
    // The added game is filed under item 0.
    EXPECT_EQ(gameRows(f.files)[1].nClass, 0);
    EXPECT_TRUE(checkLibraries(f.files)->ok());
}

}  // namespace
}  // namespace vanto::library
