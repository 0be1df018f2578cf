// Batch conversion of a folder: every readable format, the rest skipped and
// listed, and no output over a source or an earlier output.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "base/atomic_file.h"
#include "record/formats/ngf_format.h"
#include "record/formats/vlo_record.h"
#include "record/game_record.h"
#include "record/sgf_writer.h"
#include "support/marked_ui_text.h"
#include "support/test_paths.h"
#include "tools/batch_convert.h"

namespace vanto::tools {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSgf = "(;GM[1]SZ[19]PB[Black]PW[White];B[pd];W[dp];B[pq])";

// Parses SGF bytes into a tree; if the read fails, the test is marked failed but the tree is still
// returned.
CVariationTree treeOf(const std::string& bytes) {
    CVariationTree tree;
    CGameRecord record(tree);
    Result<ReadInfo> read = record.readBuffer(bytes, "x.sgf");
    EXPECT_TRUE(read.ok()) << read.reason();
    return tree;
}

void put(const fs::path& path, const std::string& bytes) {
    // A fatal assertion in a void helper returns only from this helper, so the calling test goes
    // on after a failed write.
    ASSERT_TRUE(writeFileAtomically(path.string(), bytes).ok());
}

// The moves of the main line of a record file, as the SGF writer puts them.
std::string sgfOfFile(const fs::path& path) {
    CVariationTree tree;
    CGameRecord record(tree);
    Result<ReadInfo> read = record.readForDisplay(path.string());
    EXPECT_TRUE(read.ok()) << path << ": " << read.reason();
    const std::string text = sgfSaveText(tree);
    // Everything before the first black move is cut, so headers that differ by format do not
    // count; a text with no ";B[" gives an empty string.
    return text.substr(std::min(text.find(";B["), text.size()));
}

TEST(ConvertedName, ReplacesTheRealExtension) {
    EXPECT_EQ(convertedName("a.go", TargetFormat::Sgf), "a.sgf");
    EXPECT_EQ(convertedName("game.record.ngf", TargetFormat::Sgf), "game.record.sgf");
    EXPECT_EQ(convertedName("plain", TargetFormat::Ngf), "plain.ngf");
    EXPECT_EQ(convertedName("x.sgf", TargetFormat::Vlo), "x.vlo");
}

class BatchConvertFolder : public ::testing::Test {
protected:
    // Seven entries sit at the top of the source folder: four records, two unreadable files and
    // the folder sub, whose inside.sgf is never converted.
    void SetUp() override {
        dir_ = test::scratchDir("batch_convert");
        src_ = dir_ / "in";
        fs::create_directories(src_ / "sub");
        const CVariationTree tree = treeOf(kSgf);
        put(src_ / "game.sgf", kSgf);
        // The same game is written in NGF and VLO form, so every output should carry the same
        // moves.
        put(src_ / "game.ngf", formats::ngfText(tree));
        put(src_ / "own.vlo", formats::vloFileText(tree));
        put(src_ / "k.go", kSgf);
        put(src_ / "sub" / "inside.sgf", kSgf);
        put(src_ / "notes.txt", "these are my notes, not a record at all");
        put(src_ / "tiny", "x");
    }

    fs::path dir_;
    fs::path src_;
};

TEST_F(BatchConvertFolder, ConvertsEveryReadableFileAndListsTheRest) {
    std::vector<size_t> steps;
    Result<BatchReport> report = batchConvert(src_.string(), (dir_ / "out").string(), TargetFormat::Sgf,
                                              [&](size_t done, size_t total) {
                                                  // The total counts every top-level entry, the folder
                                                  // and the unreadable files included: 7.
                                                  EXPECT_EQ(total, 7U);
                                                  steps.push_back(done);
                                                  return true;
                                              });
    ASSERT_TRUE(report.ok()) << report.reason();
    std::map<std::string, std::string> outputs;
    for (const auto& c : report->converted)
        outputs[fs::path(c.source).filename()] = fs::path(c.output).filename();
    // game.ngf is handled first and takes game.sgf, so the output for the source game.sgf becomes
    // "game (2).sgf" instead of overwriting it.
    EXPECT_EQ(outputs, (std::map<std::string, std::string>{{"game.ngf", "game.sgf"},
                                                           {"game.sgf", "game (2).sgf"},
                                                           {"k.go", "k.sgf"},
                                                           {"own.vlo", "own.sgf"}}));
    std::vector<std::string> skipped;
    for (const auto& s : report->skipped) skipped.push_back(fs::path(s.source).filename());
    // The folder sub is listed among the skipped entries like an unreadable file.
    EXPECT_EQ(skipped, (std::vector<std::string>{"notes.txt", "sub", "tiny"}));
    EXPECT_EQ(skippedSummary(*report), "3 files could not be read: notes.txt, sub, tiny");
    EXPECT_EQ(steps, (std::vector<size_t>{1, 2, 3, 4, 5, 6, 7}));

    // Each output holds the moves of its source.
    const std::string expected = sgfOfFile(src_ / "game.sgf");
    // Each output must give the same moves as reading game.sgf itself.
    for (const char* name : {"game.sgf", "game (2).sgf", "k.sgf", "own.sgf"}) {
        EXPECT_EQ(sgfOfFile(dir_ / "out" / name), expected) << name;
    }
    EXPECT_FALSE(fs::exists(dir_ / "out" / "notes.sgf"));
    EXPECT_FALSE(fs::exists(dir_ / "out" / "tiny.sgf"));
}

TEST_F(BatchConvertFolder, IntoItselfNeverReplacesASource) {
    std::map<std::string, std::string> before;
    for (const auto& e : fs::directory_iterator(src_)) {
        if (e.is_regular_file()) before[e.path().filename()] = test::readFile(e.path());
    }
    // Source and target are the same folder, so outputs must also avoid the existing sources:
    // game.ngf gets "game (2).sgf" and game.sgf gets "game (3).sgf".
    Result<BatchReport> report = batchConvert(src_.string(), src_.string(), TargetFormat::Sgf);
    ASSERT_TRUE(report.ok()) << report.reason();
    for (const auto& [name, bytes] : before) EXPECT_EQ(test::readFile(src_ / name), bytes) << name;
    std::map<std::string, std::string> outputs;
    for (const auto& c : report->converted)
        outputs[fs::path(c.source).filename()] = fs::path(c.output).filename();
    EXPECT_EQ(outputs, (std::map<std::string, std::string>{{"game.ngf", "game (2).sgf"},
                                                           {"game.sgf", "game (3).sgf"},
                                                           {"k.go", "k.sgf"},
                                                           {"own.vlo", "own.sgf"}}));
}

TEST_F(BatchConvertFolder, OtherFormatsAndCancel) {
    Result<BatchReport> ngf = batchConvert(src_.string(), (dir_ / "ngf").string(), TargetFormat::Ngf);
    ASSERT_TRUE(ngf.ok()) << ngf.reason();
    // Four records convert; the other three entries are skipped as in the SGF run.
    EXPECT_EQ(ngf->converted.size(), 4U);
    EXPECT_TRUE(fs::exists(dir_ / "ngf" / "game.ngf"));
    EXPECT_TRUE(fs::exists(dir_ / "ngf" / "game (2).ngf"));
    // k.go becomes k.ngf, and its moves match those read from game.ngf.
    EXPECT_EQ(sgfOfFile(dir_ / "ngf" / "k.ngf"), sgfOfFile(src_ / "game.ngf"));

    Result<BatchReport> vlo = batchConvert(src_.string(), (dir_ / "vlo").string(), TargetFormat::Vlo,
                                           [](size_t done, size_t) { return done < 2; });
    ASSERT_TRUE(vlo.ok()) << vlo.reason();
    EXPECT_TRUE(vlo->cancelled);
    EXPECT_EQ(vlo->converted.size() + vlo->skipped.size(), 2U);

    // A missing source folder fails the whole call instead of giving an empty report.
    EXPECT_FALSE(batchConvert((dir_ / "missing").string(), (dir_ / "x").string(), TargetFormat::Sgf).ok());
}

TEST(BatchConvertTexts, SummaryIsOneTranslatedSentenceWithTheNamesAsTheyAre) {
    // While this object lives, translated texts are wrapped in ⟦ ⟧, so the expectations show one
    // translated sentence with the file names inserted unmarked.
    const vanto::test::MarkedUiText translated;
    BatchReport report;
    // Only the file name of the path is shown, and a single file takes the singular form.
    report.skipped = {{"/in/a.txt", ""}};
    EXPECT_EQ(skippedSummary(report), "⟦1 file could not be read: a.txt⟧");
    report.skipped.push_back({"/in/b", ""});
    EXPECT_EQ(skippedSummary(report), "⟦2 files could not be read: a.txt, b⟧");
}

}  // namespace
}  // namespace vanto::tools
