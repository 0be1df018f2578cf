// Every reader of this folder survives the shared stress corpus, whatever
// format detection says about each file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "record/format_detect.h"
#include "record/formats/flat_readers.h"
#include "record/formats/main_line_scan.h"
#include "record/game_record.h"
#include "record/formats/vlo_format.h"
#include "support/test_paths.h"
#include "base/user_prompt.h"

namespace vanto::formats {
namespace {

// Every format whose reader fills the flat move list.
constexpr FormatCode kFlatFormats[] = {
    FormatCode::HsText,         FormatCode::Go2Binary,  FormatCode::EventText, FormatCode::Gl,
    FormatCode::Header14Binary, FormatCode::BfgBinary,  FormatCode::Ngf,       FormatCode::KoreanKeys,
    FormatCode::CountedBinary,  FormatCode::HeaderText, FormatCode::ManBinary, FormatCode::TextDiagram};

// What a reader stores stays in proportion to the file: every entry takes
// at least two of its bytes, except the nine handicap stones one byte can
// ask for.
size_t entryBound(std::string_view bytes) { return bytes.size() / 2 + 9; }

TEST(FormatsCorpus, EveryReaderSurvivesEveryFile) {
    if (const std::string why = test::missingCorpus(); !why.empty()) GTEST_SKIP() << why;
    SilentPrompt prompt;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::corpusDir())) {
        if (!entry.is_regular_file()) continue;
        std::string bytes = test::readFile(entry.path());
        ++files;
        const FormatCode code = detectFormat(bytes);
        if (entry.path().extension() == ".sgf") {
            EXPECT_EQ(code, FormatCode::Sgf) << entry.path();
        }
        for (FormatCode reader : kFlatFormats) {
            MoveList list;
            readFlatFormat(reader, bytes, list, &prompt);
            CVariationTree tree;
            buildTreeFromMoveList(list, tree);
            EXPECT_LE(static_cast<size_t>(list.count()), entryBound(bytes));
        }
        vloBodyText(bytes);
        EXPECT_EQ(unscrambleVloBody(scrambleVloBody(bytes)), bytes) << entry.path();
    }
    if (files == 0) GTEST_SKIP() << "no file in " << test::corpusDir().string();
}

}  // namespace
}  // namespace vanto::formats

namespace vanto::formats {
namespace {

// Large inputs made of the characters the readers look for: every reader
// goes through each in one pass (a quadratic one would not finish).
TEST(FormatsCorpus, LargeRepetitiveInputs) {
    const size_t size = 1'000'000;
    std::vector<std::string> inputs = {
        std::string(size, '='), std::string(size, '\n'), std::string(size, '\x0E'),
        "[MAIN]" + std::string(size, '\xB4'),
    };
    std::string pattern;
    for (std::string_view piece : {"=1,", "\xA9\xE0", "\xA1\xF1\r\n", "AB[aa]", " _", "\xB4\xEB "}) {
        pattern.clear();
        while (pattern.size() < size) pattern += piece;
        inputs.push_back(pattern);
    }
    SilentPrompt prompt;
    for (const std::string& bytes : inputs) {
        detectFormat(bytes);
        for (FormatCode reader : kFlatFormats) {
            MoveList list;
            readFlatFormat(reader, bytes, list, &prompt);
            EXPECT_LE(static_cast<size_t>(list.count()), entryBound(bytes));
        }
        vloBodyText(bytes);
        MoveList scanned;
        scanMainLine(bytes, scanned);
        CVariationTree tree;
        CGameRecord record(tree);
        record.setPrompt(&prompt);
        const Result<ReadInfo> read = record.readBuffer(bytes, "large");
        EXPECT_TRUE(read.ok() || !read.reason().empty());  // a failure says why
    }
}

}  // namespace
}  // namespace vanto::formats
