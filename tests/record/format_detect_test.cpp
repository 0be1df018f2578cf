/*
 * Checks which format `detectFormat` picks for many kinds of file start. A table of starts is run
 * in the order the rules are tried, so each case shows which rule wins. Then each case is run
 * again with a long tail, to show that only the first `kDetectionBytes` bytes decide. Further
 * tests cover NGF files recognised by their line layout, the display names of the codes, and which
 * codes `isFlatFormat` accepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/format_detect.h"
#include "record/formats/ngf_format.h"
#include "record_bytes.h"

namespace vanto {
namespace {

using test::RecordBytes;
using namespace std::string_literals;

// Pads a start with filler bytes to the given length.
std::string padded(std::string start, size_t length = 40, char filler = 'x') {
    // A start already at or over the length is left untouched; the default 40 clears the size
    // checks of the fixed-start rules.
    if (start.size() < length) start.append(length - start.size(), filler);
    return start;
}

struct DetectCase {
    const char* name;
    std::string bytes;
    FormatCode code;
};

TEST(FormatDetect, RulesInOrder) {
    // A plain NGF head, with the web address on its fifth line.
    const std::string ngfHead = "Event\r\n19\r\nW\r\nB\r\n"s + std::string(formats::kNgfWebAddress) + "\r\n";
    // The cases show which rule wins. The own format shorter than the padded length falls back to
    // SGF because of its "(;". An SGF mark starting at 150 is found but one at 198 is not. An
    // EVENT start containing "(;" is SGF. NGF and index files need enough bytes, since the
    // unpadded or 60-byte forms fail.
    const std::vector<DetectCase> cases = {
        {"empty", "", FormatCode::Unrecognised},
        {"two bytes", "(;", FormatCode::Unrecognised},
        {"own format", padded("vloSgf\r\n"), FormatCode::Vlo},
        {"own format too short", "vloSgf\r\n(;B[", FormatCode::Sgf},
        {"go2", padded("go2"), FormatCode::Go2Binary},
        {"14 00 00", padded("\x14\x00\x00"s), FormatCode::Header14Binary},
        {"BF_G", padded("BF_G"), FormatCode::BfgBinary},
        {"sgf", "(;SZ[19])", FormatCode::Sgf},
        {"sgf mark late", padded("", 150) + ";B[aa]", FormatCode::Sgf},
        {"sgf mark beyond 199 bytes", padded("", 198) + ";B[aa]" + padded("", 10), FormatCode::Unrecognised},
        {"03 man 03 Lee", padded("\x03man\x03Lee\x00\x00"s), FormatCode::ManBinary},
        {"[MAIN]", padded("[MAIN]"), FormatCode::KoreanKeys},
        {"00 00 00 01", padded("\x00\x00\x00\x01"s), FormatCode::CountedBinary},
        {"[Header]", padded("[Header]\n"), FormatCode::HeaderText},
        {"\\HS", padded("\\HS"), FormatCode::HsText},
        {"EVENT", padded("EVENT\r\n"), FormatCode::EventText},
        {"EVENT with (; is SGF", padded("EVENT\r\n(;B[aa])"), FormatCode::Sgf},
        {"GL", padded("GL"), FormatCode::Gl},
        {"NGF", padded(ngfHead, 120), FormatCode::Ngf},
        {"NGF address short file", ngfHead, FormatCode::Unrecognised},
        {"NGF address at position 0", padded(std::string(formats::kNgfWebAddress), 120),
         FormatCode::Unrecognised},
        {"index file", padded(std::string(kIndexFileSignature), 120), FormatCode::IndexFile},
        {"index file short", padded(std::string(kIndexFileSignature), 60), FormatCode::Unrecognised},
        {"text diagram", "Diagram\r\n\xA9\xB0\xA9\xD0\r\n\xA9\xC0\xA9\xE0\r\n", FormatCode::TextDiagram},
        {"corners only", "Diagram\r\n\xA9\xB0\xA9\xD0\r\n", FormatCode::Unrecognised},
        {"black stone", "xx\xA1\xF1", FormatCode::TextDiagram},
        {"plain text", padded("hello"), FormatCode::Unrecognised},
    };
    // The case name is printed on failure, so the failing row can be found in the table.
    for (const DetectCase& c : cases) EXPECT_EQ(detectFormat(c.bytes), c.code) << c.name;

    // The start of a long file decides as the whole file does: detection
    // reads no more than kDetectionBytes.
    std::vector<std::string> longFiles;
    // 20000 newlines push each file well past the detection window without changing its start.
    for (const DetectCase& c : cases) longFiles.push_back(c.bytes + std::string(20000, '\n'));
    // An NGF record of 2000 move lines, far longer than the detection window.
    std::string ngf = test::crlfLines({"Title", "19", "White", "Black", "http://www.example.org", "0", "0",
                                       "6", "20260101", "10", "B+R", "2000"});
    for (int i = 0; i < 2000; ++i) ngf += "PMABBEEEE\r\n";
    longFiles.push_back(ngf);
    for (const std::string& file : longFiles) {
        // Detection on the window alone must agree with detection on the whole file.
        EXPECT_EQ(detectFormat(file.substr(0, kDetectionBytes)), detectFormat(file)) << file.substr(0, 40);
    }
    // Even cut to the window, the long NGF record is still detected by its layout.
    EXPECT_EQ(detectFormat(ngf.substr(0, kDetectionBytes)), FormatCode::Ngf);
}

// An NGF file that names another web address is still accepted when the rest of the lines fit the
// layout.
TEST(FormatDetect, NgfOfOtherProgramsByLayout) {
    std::string file = test::crlfLines({"Title", "19", "White", "Black", "http://www.example.org",
                                        "0", "0", "6", "20260101", "10", "B+R", "2",
                                        "PMABBEEEE", "PMACWQQQQ"});
    EXPECT_TRUE(formats::hasNgfLayout(file));
    EXPECT_EQ(detectFormat(file), FormatCode::Ngf);

    std::string notAnAddress = test::crlfLines({"Title", "19", "White", "Black", "nothing here",
                                                "0", "0", "6", "20260101", "10", "B+R", "1", "PMABBEEEE"});
    // With no address on the fifth line, the layout check fails.
    EXPECT_EQ(detectFormat(notAnAddress), FormatCode::Unrecognised);
    std::string badMove = test::crlfLines({"Title", "19", "White", "Black", "www.example.org",
                                           "0", "0", "6", "20260101", "10", "B+R", "1", "move one"});
    // A move line that does not fit the move pattern also fails the layout.
    EXPECT_EQ(detectFormat(badMove), FormatCode::Unrecognised);
}

TEST(FormatDetect, NamesAndFlatFormats) {
    EXPECT_EQ(formatName(FormatCode::Sgf), "SGF");
    EXPECT_EQ(formatName(FormatCode::Vlo), "VLO");
    EXPECT_EQ(formatName(FormatCode::Ngf), "NGF");
    // A code outside the enumeration gets the name "unrecognised".
    EXPECT_EQ(formatName(static_cast<FormatCode>(999)), "unrecognised");
    EXPECT_TRUE(isFlatFormat(FormatCode::Gl));
    EXPECT_TRUE(isFlatFormat(FormatCode::Ngf));
    EXPECT_FALSE(isFlatFormat(FormatCode::Sgf));
    EXPECT_FALSE(isFlatFormat(FormatCode::Vlo));
    // The index file holds no game, so it is not a flat format.
    EXPECT_FALSE(isFlatFormat(FormatCode::IndexFile));
    EXPECT_FALSE(isFlatFormat(FormatCode::Unrecognised));
}

}  // namespace
}  // namespace vanto
