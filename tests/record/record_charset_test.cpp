// Record charsets in the core: the set a record's bytes are in (CA[] or
// detection) and their decoding to UTF-8, which the library's index texts
// and the window share.
#include <gtest/gtest.h>

#include "record/record_charset.h"

namespace vanto {
namespace {

// "黑棋这手棋是好手，白棋应该脱先。" in GB2312, long enough for detection.
const std::string kGb =
    "\xBA\xDA\xC6\xE5\xD5\xE2\xCA\xD6\xC6\xE5\xCA\xC7\xBA\xC3\xCA\xD6\xA3\xAC\xB0\xD7\xC6\xE5"
    "\xD3\xA6\xB8\xC3\xCD\xD1\xCF\xC8\xA1\xA3";
const std::string kGbText = "黑棋这手棋是好手，白棋应该脱先。";

TEST(RecordCharset, RecordsInEachSetDecodeToUtf8AndEncodeBack) {
    struct Case {
        std::string record;
        std::string bytes;
        std::string text;
        std::string set;
    };
    const Case cases[] = {
        {"(;C[" + kGb + "])", kGb, kGbText, "GB18030"},
        {"(;CA[gb2312]C[" + kGb + "])", kGb, kGbText, "GB18030"},
        {"(;CA[Shift_JIS]PB[\x8D\x95])", "\x8D\x95", "黒", "CP932"},
        {"(;CA[EUC-KR]PB[\xC0\xCC])", "\xC0\xCC", "이", "CP949"},
        {"(;PB[黑棋])", "黑棋", "黑棋", "UTF-8"},
        {"(;CA[ISO-8859-1]PB[Caf\xE9])", "Caf\xE9", "Café", "ISO-8859-1"},
        {"(;CA[x-unknown]C[" + kGb + "])", kGb, kGbText, "GB18030"},
    };
    for (const Case& c : cases) {
        const RecordCharset set = RecordCharset::forRecord(c.record);
        EXPECT_EQ(set.name(), c.set) << c.record;
        EXPECT_EQ(set.decode(c.bytes), c.text) << c.record;
        EXPECT_EQ(set.encode(c.text), c.bytes) << c.record;
    }
}

TEST(RecordCharset, BrokenBytesBecomeReplacementCharacters) {
    EXPECT_EQ(RecordCharset().decode("a\xFF"
                                     "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(validUtf8("\xE9\xBB"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_TRUE(isValidUtf8(RecordCharset::named("GB2312").decode("\xBA\xDA\xFF\xBA")));
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));  // a surrogate
    EXPECT_EQ(RecordCharset::named("latin1").encode("黑a"), "?a");
}

}  // namespace
}  // namespace vanto
