// The store: tables and their column order, ids, the record operations and
// the texts kept in the index.
#include <gtest/gtest.h>

#include "library/library_records.h"
#include "library/library_table.h"
#include "library/sqlite_db.h"
#include "library_fixture.h"
#include "record/formats/ngf_format.h"
#include "record/game_record.h"
#include "record/record_charset.h"
#include "record/variation_tree.h"

namespace vanto::library {
namespace {

using test::LibraryFixture;
using test::sgfGame;

// Prepares SELECT * with the raw sqlite3 API but never steps it; the column names of a prepared
// statement already give the table's declared column order.
std::vector<std::string> selectStarColumns(const std::filesystem::path& file, const std::string& table) {
    SqliteDb db;
    EXPECT_TRUE(db.open(file.string(), SqliteDb::kReadOnly));
    std::vector<std::string> names;
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db.handle(), ("SELECT * FROM " + table).c_str(), -1, &raw, nullptr);
    for (int i = 0; i < sqlite3_column_count(raw); ++i) names.emplace_back(sqlite3_column_name(raw, i));
    sqlite3_finalize(raw);
    return names;
}

TEST(LibraryStore, SelectStarReturnsTheColumnsInTheirOrder) {
    LibraryFixture f("store_columns");
    using V = std::vector<std::string>;
    // Names are compared exactly as stored, chRecult included.
    EXPECT_EQ(selectStarColumns(f.files.gameIndex(), "SgfLib"),
              (V{"nId", "chEvent", "chDate", "chPlace", "chBlack", "chWhite", "chRecult", "nIndex", "nClass",
                 "bCom", "bDel", "nSize"}));
    EXPECT_EQ(selectStarColumns(f.files.gameIndex(), "ItemDir"), (V{"nId", "nSize", "chData"}));
    EXPECT_EQ(selectStarColumns(f.files.gameIndex(), "ItemString"), (V{"nId", "chSql"}));
    EXPECT_EQ(selectStarColumns(f.files.gameData(), "SgfData"), (V{"nId", "nSize", "Data"}));
    EXPECT_EQ(selectStarColumns(f.files.teach(), "Teach"),
              (V{"nId", "nClassId", "Readed", "BookMark", "nIndex", "chTitle", "chRemark", "GoData",
                 "nDataLength"}));
    // Each new file holds its first directory row.
    EXPECT_TRUE(loadDirectory(f.files, LibraryKind::Game)->rootOrNull() != nullptr);
    EXPECT_TRUE(loadDirectory(f.files, LibraryKind::Teach)->rootOrNull() != nullptr);
}

TEST(LibraryStore, IdsStartAtZeroFollowTheLargestAndReuseTheDeletedHighest) {
    LibraryFixture f("store_ids");
    const auto report = f.import({f.write("a.sgf", sgfGame("A", "B")), f.write("b.sgf", sgfGame("C", "D")),
                                  f.write("c.sgf", sgfGame("E", "F"))});
    // Fresh imports start at id 0, and nIndex equals the id.
    EXPECT_EQ(report.ids, (std::vector<int32_t>{0, 1, 2}));
    std::vector<std::pair<int32_t, int32_t>> idAndIndex;
    ASSERT_TRUE(forEachGameRow(f.files, {}, [&](const SgfLibRow& row) {
        idAndIndex.emplace_back(row.nId, row.nIndex);
        return true;
    }));
    EXPECT_EQ(idAndIndex, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}, {2, 2}}));

    // The next id is the largest plus one, whatever order rows come back in.
    ASSERT_TRUE(deleteRecord(f.files, LibraryKind::Game, 1));
    // After deleting 1 the largest id is 2, so the next is 3; the hole at 1 is not reused.
    EXPECT_EQ(f.import({f.write("d.sgf", sgfGame("G", "H"))}).ids, std::vector<int32_t>{3});
    ASSERT_TRUE(deleteRecord(f.files, LibraryKind::Game, 3));
    // After deleting 3 the largest id is 2 again, so 3 is handed out once more.
    EXPECT_EQ(f.import({f.write("e.sgf", sgfGame("I", "J"))}).ids, std::vector<int32_t>{3});
    EXPECT_FALSE(deleteRecord(f.files, LibraryKind::Game, 1));  // gone already
}

TEST(LibraryStore, RecordBytesComeBackAsStoredAndExportIsByteIdentical) {
    LibraryFixture f("store_bytes");
    // Non-SGF bytes are kept: an NGF record is read back through detection.
    std::string ngf = "Cup\r\n19\r\nWhite\r\nBlack\r\n" + std::string(formats::kNgfWebAddress) +
                      "\r\n4\r\n0\r\n0\r\n2026\r\n0\r\nW+R\r\n1\r\nPMABWDDDD\r\n";
    // The trailing spaces must also survive the round trip.
    ngf += std::string(100, ' ');
    const auto report = f.import({f.write("g.ngf", ngf)});
    ASSERT_EQ(report.ids.size(), 1u);
    Result<std::string> bytes = loadRecord(f.files, LibraryKind::Game, 0);
    ASSERT_TRUE(bytes) << bytes.reason();
    EXPECT_EQ(*bytes, ngf);
    CVariationTree tree;
    CGameRecord record(tree);
    Result<ReadInfo> read = record.readBuffer(*bytes, "LibFile");
    ASSERT_TRUE(read) << read.reason();
    // Read from the loaded bytes, the format comes out as NGF.
    EXPECT_EQ(read->format, FormatCode::Ngf);

    const auto out = (f.root / "out.ngf").string();
    ASSERT_TRUE(exportRecord(f.files, LibraryKind::Game, 0, out));
    EXPECT_EQ(test::readFile(out), ngf);
    // A missing id fails and leaves the earlier export file untouched.
    EXPECT_FALSE(exportRecord(f.files, LibraryKind::Game, 7, out));
    EXPECT_EQ(test::readFile(out), ngf);
}

TEST(LibraryStore, SaveBackReplacesDataAndSizeOrChangesNothingForADeletedRow) {
    LibraryFixture f("store_save_back");
    f.import({f.write("a.sgf", sgfGame("A", "B"))});
    const std::string saved = sgfGame("A", "B", "Cup", "2024-01-01", ";B[pd];W[dp];B[qq]");
    // Saving back replaces both the data and the row's nSize.
    ASSERT_TRUE(saveBackRecord(f.files, LibraryKind::Game, 0, saved));
    EXPECT_EQ(*loadRecord(f.files, LibraryKind::Game, 0), saved);
    int32_t size = -1;
    (void)forEachGameRow(f.files, {}, [&](const SgfLibRow& row) {
        size = row.nSize;
        return true;
    });
    EXPECT_EQ(size, static_cast<int32_t>(saved.size()));

    // A record opened from the library and saved from its tree.
    CVariationTree tree;
    CGameRecord record(tree);
    ASSERT_TRUE(record.readBuffer(*loadRecord(f.files, LibraryKind::Game, 0), "LibFile"));
    // The tree overload writes the record out from the tree, so the extra move B[qq] read in must
    // survive.
    ASSERT_TRUE(saveBackRecord(f.files, LibraryKind::Game, 0, tree));
    CVariationTree again;
    CGameRecord reread(again);
    ASSERT_TRUE(reread.readBuffer(*loadRecord(f.files, LibraryKind::Game, 0), "LibFile"));
    EXPECT_EQ(again.gameInfo().blackPlayer, "A");
    EXPECT_NE(loadRecord(f.files, LibraryKind::Game, 0)->find("B[qq]"), std::string::npos);

    ASSERT_TRUE(deleteRecord(f.files, LibraryKind::Game, 0));
    // After deletion, save-back fails and adds no row, so loading fails too.
    EXPECT_FALSE(saveBackRecord(f.files, LibraryKind::Game, 0, "(;B[aa])"));
    EXPECT_FALSE(loadRecord(f.files, LibraryKind::Game, 0));

    // The teaching library the same way.
    ImportOptions options;
    // Default options, with no item given.
    ASSERT_TRUE(importTeachRecords(f.files, {f.write("t.sgf", sgfGame("A", "B"))}, options));
    ASSERT_TRUE(saveBackRecord(f.files, LibraryKind::Teach, 0, saved));
    EXPECT_EQ(*loadRecord(f.files, LibraryKind::Teach, 0), saved);
    ASSERT_TRUE(deleteRecord(f.files, LibraryKind::Teach, 0));
    // Teaching rows follow the same rule.
    EXPECT_FALSE(saveBackRecord(f.files, LibraryKind::Teach, 0, saved));
}

TEST(LibraryStore, CutTextsNeverSplitACharacter) {
    struct Case {
        std::string text;
        size_t bytes;
        std::string kept;
    };
    const std::string han = "\xE9\xBB\x91";  // three bytes
    // With 49 a, the three-byte character would end at byte 52, so it is dropped. With 47 a it
    // fits exactly into 50 and b is cut. Eleven three-byte characters make 33 bytes, of which 30
    // keep ten. A limit of 5 keeps one four-byte character.
    const Case cases[] = {
        {std::string(60, 'a'), 50, std::string(50, 'a')},
        {std::string(49, 'a') + han, 50, std::string(49, 'a')},
        {std::string(48, 'a') + han, 50, std::string(48, 'a')},
        {std::string(47, 'a') + han + "b", 50, std::string(47, 'a') + han},
        {han + han + han + han + han + han + han + han + han + han + han, 30,
         han + han + han + han + han + han + han + han + han + han},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 5, "\xF0\x9F\x98\x80"},
        {"short", 50, "short"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cutUtf8(c.text, c.bytes), c.kept) << c.text;
        // Whatever the cut, the result is valid UTF-8.
        EXPECT_TRUE(isValidUtf8(cutUtf8(c.text, c.bytes)));
    }
}

TEST(LibraryStore, EditIndexTextCutsAtTheColumnsLength) {
    LibraryFixture f("store_edit");
    f.import({f.write("a.sgf", sgfGame("A", "B"))});
    const std::string long60(60, 'x');
    // Event, players and place are 50 bytes wide; date and result are 30.
    const std::pair<IndexColumn, size_t> columns[] = {{IndexColumn::Event, 50}, {IndexColumn::Black, 50},
                                                      {IndexColumn::White, 50}, {IndexColumn::Place, 50},
                                                      {IndexColumn::Date, 30},  {IndexColumn::Result, 30}};
    for (const auto& [column, kept] : columns) ASSERT_TRUE(editIndexText(f.files, 0, column, long60));
    SgfLibRow row;
    (void)forEachGameRow(f.files, {}, [&](const SgfLibRow& r) {
        row = r;
        return true;
    });
    EXPECT_EQ(row.chEvent, std::string(50, 'x'));
    EXPECT_EQ(row.chBlack, std::string(50, 'x'));
    EXPECT_EQ(row.chWhite, std::string(50, 'x'));
    EXPECT_EQ(row.chPlace, std::string(50, 'x'));
    EXPECT_EQ(row.chDate, std::string(30, 'x'));
    EXPECT_EQ(row.chRecult, std::string(30, 'x'));
    // Editing a missing id fails.
    EXPECT_FALSE(editIndexText(f.files, 9, IndexColumn::Event, "x"));
}

// Every searched text holds characters that mean something to SQL.
TEST(LibraryStore, ApostrophesAndWildcardsAreStoredAndFoundLiterally) {
    LibraryFixture f("store_quotes");
    const auto report = f.import({
        f.write("1.sgf", sgfGame("O'Neil", "D'Arcy", "Players' Cup", "2024-01-01", ";B[aa]")),
        f.write("2.sgf", sgfGame("100%", "a_b", "50% off", "2024_02")),
        f.write("3.sgf", sgfGame("1000", "axb", "500 off", "2024x02")),
        f.write("4.sgf", sgfGame("x'); DROP TABLE SgfLib; --", "w", "e")),
    });
    ASSERT_EQ(report.ids.size(), 4u);
    // Takes a member pointer into the filter; a null pointer leaves the filter empty, so every row
    // comes back.
    const auto ids = [&](std::string GameRowFilter::*field, const std::string& value) {
        GameRowFilter filter;
        if (field != nullptr) filter.*field = value;
        std::vector<int32_t> found;
        EXPECT_TRUE(forEachGameRow(f.files, filter, [&](const SgfLibRow& row) {
            found.push_back(row.nId);
            return true;
        }));
        return found;
    };
    using V = std::vector<int32_t>;
    EXPECT_EQ(ids(&GameRowFilter::black, "O'Neil"), V{0});
    EXPECT_EQ(ids(&GameRowFilter::white, "D'Arcy"), V{0});
    EXPECT_EQ(ids(&GameRowFilter::player, "D'Arcy"), V{0});
    EXPECT_EQ(ids(&GameRowFilter::event, "Players'"), V{0});
    // A lone % finds only the event that contains a percent sign, so it is not treated as a
    // wildcard.
    EXPECT_EQ(ids(&GameRowFilter::event, "%"), V{1});
    EXPECT_EQ(ids(&GameRowFilter::event, "0% "), V{1});
    // _ matches only 2024_02, not 2024x02 of record 2.
    EXPECT_EQ(ids(&GameRowFilter::date, "_"), V{1});
    EXPECT_EQ(ids(&GameRowFilter::white, "a_b"), V{1});
    // 100% finds record 1 only, not 1000.
    EXPECT_EQ(ids(&GameRowFilter::black, "100%"), V{1});
    // sgfGame writes no place, so a literal % finds nothing.
    EXPECT_EQ(ids(&GameRowFilter::place, "%"), V{});
    // The SQL-looking name is found as a plain value, record 3.
    EXPECT_EQ(ids(&GameRowFilter::black, "x'); DROP TABLE SgfLib; --"), V{3});
    // An empty filter lists all four records.
    EXPECT_EQ(ids(nullptr, "").size(), 4u);
}

}  // namespace
}  // namespace vanto::library
