// The import: sources of the file list, every readable format, index texts
// in UTF-8 from four charsets, "Load lastest", teaching records, ".igo".
#include <gtest/gtest.h>

#include "library/index_file.h"
#include "library/library_maintenance.h"
#include "library/library_records.h"
#include "library_fixture.h"
#include "record/formats/ngf_format.h"
#include "record/formats/vlo_format.h"

namespace vanto::library {
namespace {

using test::LibraryFixture;
using test::sgfGame;

// Collects every row the filter lets through, in the order forEachGameRow yields them; returning
// true keeps the walk going. EXPECT is used because gtest's ASSERT cannot appear in a function
// that returns a value.
std::vector<SgfLibRow> gameRows(const LibraryFixture& f, GameRowFilter filter = {}) {
    std::vector<SgfLibRow> rows;
    EXPECT_TRUE(forEachGameRow(f.files, filter, [&](const SgfLibRow& row) {
        rows.push_back(row);
        return true;
    }));
    return rows;
}

TEST(LibraryImport, EveryReadableFormatIsImportedWithItsBytes) {
    LibraryFixture f("import_formats");
    GameInfo info;
    info.event = "Own";
    info.blackPlayer = "Vlo Black";
    // The VLO file is built with the format's own header and body helpers, so the importer has to
    // read it through that format.
    const std::string vlo = formats::vloHeaderText(info) + formats::scrambleVloBody("(;B[dd]C[hi];W[pp])");
    std::string ngf = "Cup\r\n19\r\nWhite\r\nNgf Black\r\n" + std::string(formats::kNgfWebAddress) +
                      "\r\n4\r\n0\r\n0\r\n2026\r\n0\r\nW+R\r\n1\r\nPMABWDDDD\r\n" + std::string(100, ' ');
    // The GL file is a block of zeros with its signature at the start and names at fixed offsets;
    // the test expects the name at offset 100 to come back as the black player.
    std::string gl(228, '\0');
    gl.replace(0, 2, "GL");
    gl.replace(100, 3, "Lee");
    gl.replace(140, 3, "Cho");
    gl += std::string("\x4B\x00\x2F\x01", 4);
    const std::vector<std::string> files{
        f.write("a.sgf", sgfGame("Sgf Black", "W", "Cup", "2024", ";B[aa]C[x]")),
        f.write("b.vlo", vlo),
        f.write("c.ngf", ngf),
        f.write("d.gl", gl),
        f.write("e.txt", "no record here"),
        f.write("f.sgf", "(;B[aa])")};
    // All six files go under item 12. Ids go only to records that come in, so the text file leaves
    // no gap: ids 0 to 4 belong to a, b, c, d and f.
    const ImportReport report = f.import(files, test::inItem(12));
    EXPECT_EQ(report.ids, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(report.skipped, 1u);  // not a record; SGF without information comes in
    const auto rows = gameRows(f);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].chBlack, "Sgf Black");
    // bCom is 1 because the SGF holds a C[] property; the VLO body holds one as well.
    EXPECT_EQ(rows[0].bCom, 1);
    EXPECT_EQ(rows[1].chBlack, "Vlo Black");
    EXPECT_EQ(rows[1].bCom, 1);
    EXPECT_EQ(rows[2].chBlack, "Ngf Black");
    EXPECT_EQ(rows[3].chBlack, "Lee");
    // f.sgf has no game information, so its event is empty.
    EXPECT_EQ(rows[4].chEvent, "");
    for (size_t i = 0; i < rows.size(); ++i) {
        // Row 4 comes from f.sgf, which is file index 5, because e.txt was skipped.
        const std::string& file = files[i < 4 ? i : 5];
        EXPECT_EQ(rows[i].nClass, 12);
        // The stored bytes and nSize match the source file, whatever its format.
        EXPECT_EQ(*loadRecord(f.files, LibraryKind::Game, rows[i].nId), test::readFile(file));
        EXPECT_EQ(rows[i].nSize, static_cast<int32_t>(test::readFile(file).size()));
    }
}

TEST(LibraryImport, IndexTextsFromFourCharsetsAreListedAndSearchedInUtf8) {
    LibraryFixture f("import_charsets");
    // The same names in GB2312, Shift_JIS, EUC-KR (declared) and UTF-8.
    const std::string gb = sgfGame("\xBA\xDA\xC6\xE5", "\xB0\xD7\xC6\xE5", "\xB1\xBE\xD2\xF2\xB7\xBB");
    const std::string sjis = sgfGame("\x8D\x95", "\x94\x92", "\x96\x7B\x88\xF6\x96\x56");
    const std::string kr = sgfGame("\xC0\xCC", "\xB9\xDA", "\xB1\xE2\xBF\xF8");
    const std::string utf8 = sgfGame("黑棋", "白棋", "本因坊");
    // substr(2) drops the leading "(;" so that CA can be placed at the start of the root node,
    // ahead of the other properties.
    f.import({f.write("gb.sgf", "(;CA[GB2312]" + gb.substr(2)),
              f.write("sj.sgf", "(;CA[Shift_JIS]" + sjis.substr(2)),
              f.write("kr.sgf", "(;CA[EUC-KR]" + kr.substr(2)), f.write("u.sgf", utf8)});
    const auto rows = gameRows(f);
    ASSERT_EQ(rows.size(), 4u);
    // The GB2312 row is stored as UTF-8 and matches the names of the UTF-8 file in row 3.
    EXPECT_EQ(rows[0].chBlack, "黑棋");
    EXPECT_EQ(rows[0].chEvent, "本因坊");
    // Each charset is converted on its own terms, so the Shift_JIS black name differs from the
    // GB2312 one while the event matches.
    EXPECT_EQ(rows[1].chBlack, "黒");
    EXPECT_EQ(rows[1].chEvent, "本因坊");
    EXPECT_EQ(rows[2].chBlack, "이");
    EXPECT_EQ(rows[2].chEvent, "기원");
    EXPECT_EQ(rows[3].chBlack, "黑棋");
    // A search in UTF-8 finds the records whatever their bytes.
    GameRowFilter byEvent;
    byEvent.event = "因坊";
    // Rows 0, 1 and 3 hold this event text; the EUC-KR event does not.
    EXPECT_EQ(gameRows(f, byEvent).size(), 3u);
    GameRowFilter byBlack;
    byBlack.black = "黑棋";
    // Only rows 0 and 3 have this black name.
    EXPECT_EQ(gameRows(f, byBlack).size(), 2u);
    // The bytes stay as they were.
    EXPECT_EQ(*loadRecord(f.files, LibraryKind::Game, 0), "(;CA[GB2312]" + gb.substr(2));
}

TEST(LibraryImport, LongNamesAreCutAtFiftyBytes) {
    LibraryFixture f("import_long");
    // A 60-byte black name and a 40-byte date go in, against columns of 50 and 30 bytes.
    f.import({f.write("a.sgf", sgfGame(std::string(60, 'b'), "w", "e", std::string(40, '1')))});
    const auto rows = gameRows(f);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].chBlack, std::string(50, 'b'));
    // The date column is cut at 30 bytes, not 50.
    EXPECT_EQ(rows[0].chDate, std::string(30, '1'));
}

TEST(LibraryImport, FolderTreeListsAFoldersFilesBeforeItsSubfolders) {
    LibraryFixture f("import_tree");
    f.write("tree/sub/a.sgf", sgfGame("sub-a", "w"));
    f.write("tree/z.sgf", sgfGame("top-z", "w"));
    f.write("tree/b.sgf", sgfGame("top-b", "w"));
    std::filesystem::create_directories(f.root / "records" / "empty");
    // An empty folder yields an empty list.
    EXPECT_TRUE(listFolderTree((f.root / "records" / "empty").string()).empty());
    f.import(listFolderTree((f.root / "records" / "tree").string()));
    const auto rows = gameRows(f);
    ASSERT_EQ(rows.size(), 3u);
    // Within a folder the files come in name order, b before z, and the subfolder's file comes
    // after them.
    EXPECT_EQ(rows[0].chBlack, "top-b");
    EXPECT_EQ(rows[1].chBlack, "top-z");
    EXPECT_EQ(rows[2].chBlack, "sub-a");
}

TEST(LibraryImport, LatestSkipsRecordsHeldWithTheSamePlayersAndDate) {
    LibraryFixture f("import_latest");
    // This held record fixes the players and the date that the latest check compares against.
    f.import({f.write("held.sgf", sgfGame("O'Neil", "Cho", "Cup", "2024-05-01"))});
    ImportOptions latest;
    latest.latest = true;
    const ImportReport report =
        f.import({f.write("same.sgf",
                          sgfGame("O'Neil", "Cho", "Other", "2024-05-01", ";B[qq];W[cc]")),  // moves differ
                  f.write("newdate.sgf", sgfGame("O'Neil", "Cho", "Cup", "2024-05-02")),
                  f.write("swapped.sgf", sgfGame("Cho", "O'Neil", "Cup", "2024-05-01")),
                  // Two new equal records of one run are both taken.
                  f.write("twin1.sgf", sgfGame("Ann", "Bob")), f.write("twin2.sgf", sgfGame("Ann", "Bob"))},
                 latest);
    // same.sgf has the held players and date, so it is skipped despite its other event and moves.
    // A new date or swapped colours count as a different game. Ids 1 to 4 follow the held id 0.
    EXPECT_EQ(report.ids, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(report.skipped, 1u);
}

TEST(LibraryImport, ProgressIsReportedPerFileAndCancelStopsBetweenFiles) {
    LibraryFixture f("import_cancel");
    std::vector<std::string> files;
    for (int i = 0; i < 5; ++i)
        files.push_back(f.write(std::to_string(i) + ".sgf", sgfGame("b" + std::to_string(i), "w")));
    std::atomic<bool> cancel{false};
    std::vector<size_t> done;
    ImportOptions options;
    options.cancel = &cancel;
    options.batchRecords = 2;
    // progress is called after each file with the running count. Setting cancel at 3 makes the run
    // stop before the fourth file.
    options.progress = [&](const ImportProgress& p) {
        done.push_back(p.done);
        if (p.done == 3) cancel = true;
    };
    const ImportReport report = f.import(files, options);
    EXPECT_TRUE(report.cancelled);
    // No call comes after the cancel, so the counts end at 3.
    EXPECT_EQ(done, (std::vector<size_t>{1, 2, 3}));
    // With batches of two, the third record is kept even though its batch is not full.
    EXPECT_EQ(report.ids, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(gameRows(f).size(), 3u);
}

TEST(LibraryImport, TeachingRecordsTakeTheirTitleFromTheEventOrTheFileName) {
    LibraryFixture f("import_teach");
    ImportOptions options;
    options.item = 11;
    options.keywords = std::string(45, 'k') + "漢字";  // 51 bytes split a character
    const std::string noEvent = "(;GM[1]DT[2004]PB[b];B[aa])";
    Result<ImportReport> report =
        importTeachRecords(f.files,
                           {f.write("game.2004.sgf", noEvent), f.write("kifu", noEvent),
                            f.write("ev.sgf", sgfGame("b", "w", "Ladder"))},
                           options);
    ASSERT_TRUE(report) << report.reason();
    EXPECT_EQ(report->ids, (std::vector<int32_t>{0, 1, 2}));
    std::vector<TeachRow> rows;
    ASSERT_TRUE(forEachTeachRow(f.files, 11, [&](const TeachRow& row) {
        rows.push_back(row);
        return true;
    }));
    ASSERT_EQ(rows.size(), 3u);
    // Without an event, the title is the file name up to its first dot: game.2004.sgf gives game,
    // and kifu has no dot so it stays whole.
    EXPECT_EQ(rows[0].chTitle, "game");
    EXPECT_EQ(rows[1].chTitle, "kifu");
    EXPECT_EQ(rows[2].chTitle, "Ladder");
    // The keywords come back whole as the remark; no 50-byte cut is applied to them here.
    EXPECT_EQ(rows[0].chRemark, std::string(45, 'k') + "漢字");
    // nIndex starts at 0, like the ids.
    EXPECT_EQ(rows[0].nIndex, 0);
    EXPECT_EQ(rows[0].nDataLength, static_cast<int32_t>(noEvent.size()));
    // Teaching record 1 is the one read from the file kifu.
    EXPECT_EQ(*loadRecord(f.files, LibraryKind::Teach, 1), noEvent);
}

TEST(LibraryImport, IndexFilesAreWrittenAndReadBack) {
    LibraryFixture f("import_igo");
    f.write("igo/a.sgf", sgfGame("a", "w"));
    f.write("igo/note.txt", "x");
    f.write("igo/deep/B.SGF", sgfGame("b", "w"));
    const std::string folder = (f.root / "records" / "igo").string();
    // The text holds the product line, then the folder with a trailing slash, the folder's own
    // name, and the matching files relative to it, with no final line break. note.txt is filtered
    // out, and the match ignores case, so B.SGF is kept.
    Result<std::string> text = indexFileText(folder, "sgf");
    ASSERT_TRUE(text) << text.reason();
    EXPECT_EQ(*text, "VanteloKifuStudio\r\n" + folder + "/\r\nigo/\r\na.sgf\r\ndeep/B.SGF");
    const std::string igo = (f.root / "list.igo").string();
    // writeIndexFile takes the extension with its dot, while indexFileText takes it without.
    ASSERT_TRUE(writeIndexFile(folder, ".sgf", igo));
    Result<std::vector<std::string>> list = readIndexFileList(igo);
    ASSERT_TRUE(list) << list.reason();
    // Reading joins the folder from the second line with each relative name, giving full paths
    // that import can use.
    EXPECT_EQ(*list, (std::vector<std::string>{folder + "/a.sgf", folder + "/deep/B.SGF"}));
    EXPECT_EQ(f.import(*list).ids.size(), 2u);

    // Made on Windows: backslashes; the first line must be the product name.
    const std::string windows =
        f.write("w.igo", "VanteloKifuStudio\r\n" + folder + "\\\r\nigo\\\r\ndeep\\B.SGF");
    // Backslashes become slashes, and the line naming the folder itself is not listed as a file.
    EXPECT_EQ(*readIndexFileList(windows), std::vector<std::string>{folder + "/deep/B.SGF"});
    // A first line other than the product name makes the read fail.
    EXPECT_FALSE(readIndexFileList(f.write("x.igo", "Something\r\n/\r\nx/\r\na.sgf")));
}

}  // namespace
}  // namespace vanto::library

namespace vanto::library {
namespace {

TEST(LibraryImport, TheStressCorpusImportsWholeAndExportsByteForByte) {
    // The test is skipped, with the returned text as the reason, whenever missingCorpus reports
    // something.
    if (const std::string missing = test::missingCorpus(); !missing.empty()) GTEST_SKIP() << missing;
    test::LibraryFixture f("import_corpus");
    const std::vector<std::string> files = listFolderTree(test::corpusDir().string());
    std::vector<std::string> records;
    for (const auto& file : files) {
        // Only .sgf files are taken, so every one of them is expected to come in.
        if (file.ends_with(".sgf")) records.push_back(file);
    }
    const ImportReport report = f.import(records);
    // One id per file means nothing was skipped, so ids[i] belongs to records[i].
    ASSERT_EQ(report.ids.size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(*loadRecord(f.files, LibraryKind::Game, report.ids[i]), test::readFile(records[i]))
            << records[i];
    }
    Result<CheckReport> check = checkLibraries(f.files);
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->ok());
    // The check counts exactly as many game records as were imported.
    EXPECT_EQ(check->gameRecords, static_cast<int64_t>(report.ids.size()));
}

}  // namespace
}  // namespace vanto::library
