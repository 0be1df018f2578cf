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
    if (start.size() < length) start.append(length - start.size(), filler);
    return start;
}

struct DetectCase {
    const char* name;
    std::string bytes;
    int code;
};

TEST(FormatDetect, RulesInOrder) {
    const std::string ngfHead = "Event\r\n19\r\nW\r\nB\r\n"s + std::string(formats::kNgfWebAddress) + "\r\n";
    const std::vector<DetectCase> cases = {
        {"empty", "", kFormatUnrecognised},
        {"two bytes", "(;", kFormatUnrecognised},
        {"own format", padded("vloSgf\r\n"), kFormatVlo},
        {"own format too short", "vloSgf\r\n(;B[", kFormatSgf},
        {"go2", padded("go2"), kFormatBinaryA},
        {"14 00 00", padded("\x14\x00\x00"s), kFormatBinaryB},
        {"BF_G", padded("BF_G"), kFormatBinaryC},
        {"sgf", "(;SZ[19])", kFormatSgf},
        {"sgf mark late", padded("", 150) + ";B[aa]", kFormatSgf},
        {"sgf mark beyond 199 bytes", padded("", 198) + ";B[aa]" + padded("", 10), kFormatUnrecognised},
        {"binary D", padded("\x03man\x03Lee\x00\x00"s), kFormatBinaryD},
        {"[MAIN]", padded("[MAIN]"), kFormatKoreanKeys},
        {"00 00 00 01", padded("\x00\x00\x00\x01"s), kFormatBinaryE},
        {"[Header]", padded("[Header]\n"), kFormatHeaderText},
        {"\\HS", padded("\\HS"), kFormatHsText},
        {"EVENT", padded("EVENT\r\n"), kFormatEventText},
        {"EVENT with (; is SGF", padded("EVENT\r\n(;B[aa])"), kFormatSgf},
        {"GL", padded("GL"), kFormatGl},
        {"NGF", padded(ngfHead, 120), kFormatNgf},
        {"NGF address short file", ngfHead, kFormatUnrecognised},
        {"NGF address at position 0", padded(std::string(formats::kNgfWebAddress), 120), kFormatUnrecognised},
        {"index file", padded(std::string(kIndexFileSignature), 120), kFormatIndexFile},
        {"index file short", padded(std::string(kIndexFileSignature), 60), kFormatUnrecognised},
        {"text diagram", "Diagram\r\n\xA9\xB0\xA9\xD0\r\n\xA9\xC0\xA9\xE0\r\n", kFormatTextDiagram},
        {"corners only", "Diagram\r\n\xA9\xB0\xA9\xD0\r\n", kFormatUnrecognised},
        {"black stone", "xx\xA1\xF1", kFormatTextDiagram},
        {"plain text", padded("hello"), kFormatUnrecognised},
    };
    for (const DetectCase& c : cases) EXPECT_EQ(detectFormat(c.bytes), c.code) << c.name;
}

TEST(FormatDetect, NgfOfOtherProgramsByLayout) {
    std::string file = test::crlfLines({"Title", "19", "White", "Black", "http://www.example.org",
                                        "0", "0", "6", "20260101", "10", "B+R", "2",
                                        "PMABBEEEE", "PMACWQQQQ"});
    EXPECT_TRUE(formats::hasNgfLayout(file));
    EXPECT_EQ(detectFormat(file), kFormatNgf);

    std::string notAnAddress = test::crlfLines({"Title", "19", "White", "Black", "nothing here",
                                                "0", "0", "6", "20260101", "10", "B+R", "1", "PMABBEEEE"});
    EXPECT_EQ(detectFormat(notAnAddress), kFormatUnrecognised);
    std::string badMove = test::crlfLines({"Title", "19", "White", "Black", "www.example.org",
                                           "0", "0", "6", "20260101", "10", "B+R", "1", "move one"});
    EXPECT_EQ(detectFormat(badMove), kFormatUnrecognised);
}

TEST(FormatDetect, NamesAndFlatFormats) {
    EXPECT_EQ(formatName(kFormatSgf), "SGF");
    EXPECT_EQ(formatName(kFormatVlo), "VLO");
    EXPECT_EQ(formatName(kFormatNgf), "NGF");
    EXPECT_EQ(formatName(999), "unrecognised");
    EXPECT_TRUE(isFlatFormat(kFormatGl));
    EXPECT_TRUE(isFlatFormat(kFormatNgf));
    EXPECT_FALSE(isFlatFormat(kFormatSgf));
    EXPECT_FALSE(isFlatFormat(kFormatVlo));
    EXPECT_FALSE(isFlatFormat(kFormatIndexFile));
    EXPECT_FALSE(isFlatFormat(kFormatUnrecognised));
}

}  // namespace
}  // namespace vanto
