/*
 * Tests the own record format's header and body codec. vloHeaderText writes a "vloSgf" line, six
 * positional lines, a GC…EndGC block for the background, tagged lines and a closing End line.
 * readVloHeader parses that text back into a GameInfo and returns the offset where the body
 * starts. scrambleVloBody shortens move separators and XORs each byte with a key taken from its
 * position, and unscrambleVloBody undoes both steps. vloBodyText, vloBranchText, scanVloInfo and
 * vloFlatFileText each rely on the header reader and the body codec working together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/formats/vlo_format.h"

namespace vanto::formats {
namespace {

using namespace std::string_literals;

// Every field gets a distinct non-empty value and a board size other than 19, so a dropped or
// swapped field shows up in a round trip.
GameInfo fullInfo() {
    GameInfo info;
    info.event = "Cup";
    info.date = "2026-01-01";
    info.blackPlayer = "Lee";
    info.whitePlayer = "Cho";
    info.place = "Seoul";
    info.result = "B+R";
    // One background line reads "End"; inside the GC block it must not be taken for the header's
    // closing line.
    info.background = "first line\r\nEnd\r\nsecond line";
    info.boardSize = 13;
    info.round = "1";
    info.blackRank = "9d";
    info.blackTeam = "Red";
    info.whiteRank = "8d";
    info.whiteTeam = "Blue";
    info.time = "3h";
    info.timeRule = "byo-yomi";
    info.gameRule = "Japanese";
    info.komi = "6.5";
    info.handicap = "0";
    info.recordedBy = "Kim";
    info.recordSource = "paper";
    info.commentedBy = "Park";
    info.copyright = "none";
    return info;
}

TEST(VloHeader, WrittenLinesInOrder) {
    GameInfo info = fullInfo();
    EXPECT_EQ(vloHeaderText(info),
              "vloSgf\r\nCup\r\n2026-01-01\r\nLee\r\nCho\r\nSeoul\r\nB+R\r\n"
              "GCfirst line\r\nEnd\r\nsecond line\r\nEndGC\r\n"
              "SZ13\r\nRO1\r\nBR9d\r\nBTRed\r\nWR8d\r\nWTBlue\r\nTM3h\r\nOTbyo-yomi\r\nRUJapanese\r\n"
              "KM6.5\r\nHA0\r\nUSKim\r\nSOpaper\r\nANPark\r\nCPnone\r\nEnd\r\n");
    // Empty positional fields still take a line each, while an empty background writes no GC
    // block; of the tagged fields only SZ appears, with 19 as the default size.
    GameInfo bare;
    EXPECT_EQ(vloHeaderText(bare), "vloSgf\r\n\r\n\r\n\r\n\r\n\r\n\r\nSZ19\r\nEnd\r\n");
}

TEST(VloHeader, ReadsBackEveryFieldAndFindsTheBody) {
    GameInfo info = fullInfo();
    std::string file = vloHeaderText(info) + "BODY";
    GameInfo back;
    // The offset points just past the closing End line, which here is the length of
    // vloHeaderText(info).
    size_t body = readVloHeader(file, back);
    EXPECT_EQ(file.substr(body), "BODY");
    // GN is left out of this loop; its round trip has its own test.
    for (const GameInfoField& f : gameInfoHeaderFields()) {
        if (std::string_view(f.sgfId) != "GN") {
            EXPECT_EQ(back.*f.member, info.*f.member) << f.sgfId;
        }
    }
    // A value of 13 proves SZ was parsed rather than left at the default of 19.
    EXPECT_EQ(back.boardSize, 13);
}

TEST(VloHeader, PositionalEndAndRecordNameAndLineBreaks) {
    // An event "End" is positional, not the end of the header; GN is read;
    // LF-only lines are accepted.
    std::string file = "vloSgf\nEnd\n\n\n\n\n\nGNName\nSZ9\nxx\nEnd\nrest";
    GameInfo info;
    // The lines after the magic line are event "End", five empty positional lines, GN, SZ and an
    // unknown "xx", which is skipped. Only the second "End" closes the header.
    size_t body = readVloHeader(file, info);
    EXPECT_EQ(info.event, "End");
    EXPECT_EQ(info.recordName, "Name");
    EXPECT_EQ(info.boardSize, 9);
    EXPECT_EQ(file.substr(body), "rest");
}

TEST(VloHeader, RecordNameIsWrittenAfterTheOtherTags) {
    GameInfo info;
    info.recordName = "Final, game 3";
    info.komi = "6.5";
    // GN is written after KM, just before End, and its comma is written as it stands.
    EXPECT_EQ(vloHeaderText(info),
              "vloSgf\r\n\r\n\r\n\r\n\r\n\r\n\r\nSZ19\r\nKM6.5\r\nGNFinal, game 3\r\nEnd\r\n");
    GameInfo back;
    readVloHeader(vloHeaderText(info), back);
    EXPECT_EQ(back.recordName, "Final, game 3");
}

// A value with a line break anywhere escapes the whole header; everything
// else is written as earlier versions wrote it, backslashes included.
TEST(VloHeader, LineBreaksInAnyFieldComeBackExactly) {
    // Each case puts one value into a fullInfo record and says whether the writer must switch to
    // the escaped header.
    const struct {
        std::string GameInfo::*field;
        std::string value;
        bool escaped;
    } cases[] = {
        {&GameInfo::event, "two\r\nlines", true},
        {&GameInfo::blackPlayer, "Lee\nSedol", true},
        {&GameInfo::result, "B+R\r", true},
        {&GameInfo::round, "\n", true},
        {&GameInfo::recordName, "C:\\new\\ name\nand \\r\\n text", true},
        {&GameInfo::copyright, "back\\slash \\n", false},
        {&GameInfo::background, "two\r\nlines", false},
        {&GameInfo::background, "ends in a break\r\n", false},
        {&GameInfo::background, "LF only\nsecond\n", true},
        {&GameInfo::background, "first\r\nEndGC\r\nafter the marker", true},
        {&GameInfo::background, "a lone \r inside", false},
        {&GameInfo::background, "\\r and \\n as text\nand a break", true},
    };
    // For the background, a CRLF is the block's own line break and a lone CR passes as it is. An
    // LF without a CR, or a line reading "EndGC", forces escaping.
    for (const auto& c : cases) {
        GameInfo info = fullInfo();
        info.*c.field = c.value;
        const std::string file = vloHeaderText(info) + "BODY";
        // The escaped form is recognised only by a backslash right after "vloSgf" on the first
        // line.
        EXPECT_EQ(file.starts_with("vloSgf\\\r\n"), c.escaped) << c.value;
        GameInfo back;
        const size_t body = readVloHeader(file, back);
        EXPECT_EQ(file.substr(body), "BODY") << c.value;
        // Every field, GN included, must come back byte for byte in either form.
        for (const GameInfoField& f : gameInfoHeaderFields())
            EXPECT_EQ(back.*f.member, info.*f.member) << f.sgfId;
        EXPECT_EQ(back.boardSize, 13);
    }
}

// Files of earlier versions start with "vloSgf" alone: their values are
// taken as they stand, whatever backslashes they hold.
TEST(VloHeader, EarlierVersionsHeadersReadAsBefore) {
    const std::string file =
        "vloSgf\r\nCup \\n final\r\n2026\r\nLee\\r\r\nCho\\\\\r\nSeoul\r\nB+R\r\n"
        "GCfirst \\n\r\nsecond\r\nEndGC\r\nSZ13\r\nRO\\n1\r\nKM6.5\r\nEnd\r\nBODY";
    GameInfo info;
    // In this unescaped header, backslash pairs such as "\\n" stay as two literal characters in
    // every field.
    const size_t body = readVloHeader(file, info);
    EXPECT_EQ(file.substr(body), "BODY");
    EXPECT_EQ(info.event, "Cup \\n final");
    EXPECT_EQ(info.date, "2026");
    EXPECT_EQ(info.blackPlayer, "Lee\\r");
    EXPECT_EQ(info.whitePlayer, "Cho\\\\");
    // The GC block's lines are joined back with CRLF, and the closing EndGC is not part of the
    // value.
    EXPECT_EQ(info.background, "first \\n\r\nsecond");
    EXPECT_EQ(info.round, "\\n1");
    EXPECT_EQ(info.komi, "6.5");
    EXPECT_EQ(info.boardSize, 13);
}

// The GC line itself is empty here, so the reader must keep that empty first line and still find
// KM after the block.
TEST(VloHeader, BackgroundStartingWithALineBreakSurvives) {
    GameInfo info;
    info.background = "\r\nafter a break";
    info.komi = "5.5";
    GameInfo back;
    readVloHeader(vloHeaderText(info), back);
    EXPECT_EQ(back.background, info.background);
    EXPECT_EQ(back.komi, "5.5");
}

TEST(VloHeader, TruncatedHeaderHasNoBody) {
    std::string file = "vloSgf\r\nCup\r\nDate";
    GameInfo info;
    // Without an End line the whole input is header: the offset equals the input size, so the body
    // is empty, and fields read before the cut are kept.
    EXPECT_EQ(readVloHeader(file, info), file.size());
    EXPECT_EQ(info.event, "Cup");
}

TEST(VloBody, CompactsMovesAndScrambles) {
    std::string sgf = "(;B[aa];W[bb];B[cc])";
    std::string body = scrambleVloBody(sgf);
    // "];W[" and "];B[" take one byte each.
    EXPECT_EQ(body.size(), sgf.size() - 6);
    // Byte i is XORed with i + 7: position 0 uses 7 and position 1 uses 8.
    EXPECT_EQ(body[0], static_cast<char>('(' ^ 7));
    EXPECT_EQ(body[1], static_cast<char>(';' ^ 8));
    EXPECT_EQ(unscrambleVloBody(body), sgf);
    // Empty input gives empty output in both directions.
    EXPECT_EQ(scrambleVloBody(""), "");
    EXPECT_EQ(unscrambleVloBody(""), "");
}

TEST(VloBody, EveryByteValueSurvives) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // The texts hold byte values that collide with the codec's own markers: separators, runs of
    // 0x0E and 0x0F, and a lone 0x10. Each must pass through as data.
    const std::vector<std::string> texts = {
        all,
        "C[" + all + "]" + all + all,
        std::string(25, '\x0E') + "\x01" + std::string(10, '\x0F') + "\x02\x10\x10",
        "];W[];B[" + std::string(1, '\x01') + "];W[" + std::string(3, '\x02'),
        std::string(600, '\x01'),   // longer than the 256-byte scrambling period
    };
    for (const std::string& text : texts) EXPECT_EQ(unscrambleVloBody(scrambleVloBody(text)), text);
}

TEST(VloBody, DamagedBodyDoesNotOverrun) {
    // A lone literal prefix at the end, a short run of escapes.
    std::string raw = "\x10";
    std::string body;
    // The key is applied by hand, so the decoder sees a bare 0x10 with nothing after it. It must
    // stop with an empty result rather than read past the end.
    for (size_t i = 0; i < raw.size(); ++i) body += static_cast<char>(raw[i] ^ (i + 7));
    EXPECT_EQ(unscrambleVloBody(body), "");
    std::string shortRun = "\x0E\x0E\x0E";
    std::string scrambled;
    for (size_t i = 0; i < shortRun.size(); ++i) scrambled += static_cast<char>(shortRun[i] ^ (i + 7));
    // Three 0x0E are too few to form a group and come back unchanged.
    EXPECT_EQ(unscrambleVloBody(scrambled), shortRun);
}

TEST(VloBody, BodyTextOfAWholeFile) {
    GameInfo info;
    std::string file = vloHeaderText(info) + scrambleVloBody("(;B[dd]C[x];W[pp])");
    // vloBodyText skips the header and returns the body unscrambled.
    EXPECT_EQ(vloBodyText(file), "(;B[dd]C[x];W[pp])");
}

}  // namespace
}  // namespace vanto::formats

namespace vanto::formats {
namespace {

TEST(VloInfoScan, HeaderAndCommentsFlag) {
    GameInfo info;
    info.blackPlayer = "Lee";
    std::string withComment = vloHeaderText(info) + scrambleVloBody("(;B[aa]C[note])");
    GameInfo scanned;
    scanVloInfo(withComment, scanned);
    EXPECT_EQ(scanned.blackPlayer, "Lee");
    // A C property inside a game sets hasComments.
    EXPECT_TRUE(scanned.hasComments);

    GameInfo atStart;
    // A C property placed before the first game's parenthesis does not count.
    scanVloInfo(vloHeaderText(info) + scrambleVloBody("C[x](;B[aa])"), atStart);
    EXPECT_FALSE(atStart.hasComments);

    // A later game's place and background are no comments.
    GameInfo information;
    // PC and GC end in C but are not comments, even in a later game.
    scanVloInfo(vloHeaderText(info) + scrambleVloBody("(;B[aa])(;SZ[19]PC[Seoul]GC[about])"), information);
    EXPECT_FALSE(information.hasComments);
}

}  // namespace
}  // namespace vanto::formats

namespace vanto::formats {
namespace {

TEST(VloFlatFile, HeaderThenBody) {
    GameInfo info;
    info.blackPlayer = "Lee";
    std::string file = vloFlatFileText(info, "(;B[dd];W[pp])");
    // The flat file starts with exactly the bytes vloHeaderText writes.
    EXPECT_EQ(file.substr(0, vloHeaderText(info).size()), vloHeaderText(info));
    EXPECT_EQ(vloBodyText(file), "(;B[dd];W[pp])");
}

}  // namespace
}  // namespace vanto::formats

namespace vanto::formats {
namespace {

TEST(VloBranchText, OnlyForOwnFormatFiles) {
    GameInfo info;
    std::string file = vloHeaderText(info) + scrambleVloBody("(;B[dd];W[pp])");
    EXPECT_EQ(vloBranchText(file), "(;B[dd];W[pp])");
    // Plain SGF and a header with no End line both give nullopt, not an empty string.
    EXPECT_EQ(vloBranchText("(;B[dd];W[pp])"), std::nullopt);
    EXPECT_EQ(vloBranchText("vloSgf\r\n"), std::nullopt);
}

}  // namespace
}  // namespace vanto::formats

namespace vanto::formats {
namespace {

TEST(VloBody, LongRunsOfEscapesStayFast) {
    // Two megabytes of one escape byte: a quadratic scan would take minutes.
    std::string run(2'000'000, '\x0E');
    // Long runs must round-trip in linear time; the encoder must not emit a run the decoder would
    // read as groups.
    std::string body = scrambleVloBody(run);
    EXPECT_EQ(unscrambleVloBody(body), run);
    std::string raw(2'000'003, '\x0E');
    std::string scrambled = raw;
    // The key is masked to 0xFF because the index passes 255.
    for (size_t i = 0; i < scrambled.size(); ++i) scrambled[i] = static_cast<char>(raw[i] ^ ((i + 7) & 0xFF));
    std::string back = unscrambleVloBody(scrambled);
    // 2,000,003 bytes form 200,000 groups of ten that each decode to one 0x01, and the three left
    // over pass through as they are.
    EXPECT_EQ(back, std::string(200'000, '\x01') + "\x0E\x0E\x0E");
}

}  // namespace
}  // namespace vanto::formats
