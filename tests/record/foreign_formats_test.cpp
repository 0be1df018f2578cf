// The readers of the foreign formats, each fed a small file assembled from
// its layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/formats/flat_readers.h"
#include "record/point_text.h"
#include "record_bytes.h"
#include "support/scripted_prompt.h"

namespace vanto::formats {
namespace {

using test::RecordBytes;
using namespace std::string_literals;
using Entries = std::vector<std::string>;

// "B Q16", "AB D4", "AW C3", "AE A1", "W pass"
Entries entriesOf(const MoveList& list) {
    // An entry's type code picks its label by position, so code 0 gives "W" and code 3 gives "AB";
    // the order must match the reader's type numbering.
    static const char* kTypes[] = {"W", "B", "AE", "AB", "AW"};
    Entries out;
    // The move list is numbered from 1, so the loop runs up to and including `count()`.
    for (int i = 1; i <= list.count(); ++i) {
        const ElementRecord& e = list.at(i);
        // Coordinates are rendered for a 19 board, with the row counted from the bottom and column
        // letters skipping I. Example: (3, 17) gives "C3", since row 20 - 17 = 3; (17, 3) gives
        // "R17".
        out.push_back(std::string(kTypes[e.type]) + " " + pointText({e.x, e.y}, 19));
    }
    return out;
}

using RecordingPrompt = test::ScriptedPrompt;

// ---------------------------------------------------------------- [Header]

TEST(HeaderText, ReadsHeaderAndStones) {
    // The data lines use two letters for column and row, counted from the top. "DD" is (4, 4),
    // which shows as D16 after the row flip in `entriesOf`.
    std::string file =
        "[Header]\r\n"
        "Title=[Final]\r\n"     // value from 7, last character dropped
        "BMemb1=Lee\r\n"    // value from 7
        "WMemb1=Cho\r\n"
        "Date=2026-01-02\r\n"
        "Writer=Kim\r\n"
        "Copyright=(c) me\r\n"
        "Place=Seoul\r\n"
        "Winner=B+R\r\n"
        "Comment=Good\r\n"
        "Rule=Korean\r\n"
        "[Data]\r\n"
        "DD B  0 xx\r\n"         // setup black at D4 (col 4, row 4 from the top)
        "PP W  0 xx\r\n"         // setup white
        "short\r\n"              // shorter than nine: skipped
        "CQ B  1 xx\r\n"         // black move at (3, 17)
        "QC W  2 xx\r\n";        // white move at (17, 3)
    MoveList list;
    RecordingPrompt prompt;
    readHeaderText(file, list, &prompt);
    EXPECT_EQ(entriesOf(list), (Entries{"AB D16", "AW Q4", "B C3", "W R17"}));
    EXPECT_EQ(list.info.event, "Final");
    EXPECT_EQ(list.info.blackPlayer, "Lee");
    EXPECT_EQ(list.info.whitePlayer, "Cho");
    EXPECT_EQ(list.info.date, "2026-01-02");
    EXPECT_EQ(list.info.recordedBy, "Kim");
    EXPECT_EQ(list.info.copyright, "(c) me");
    EXPECT_EQ(list.info.place, "Seoul");
    EXPECT_EQ(list.info.result, "B+R");
    EXPECT_EQ(list.info.background, "Good");
    EXPECT_EQ(list.info.gameRule, "Korean");
    // A read with no problem sends no message to the prompt.
    EXPECT_TRUE(prompt.messages.empty());
}

// Four unreadable data lines are tolerated; a fifth makes the whole read fail.
TEST(HeaderText, GivesUpAtTheFifthBadDataLine) {
    std::string data = "[Header]\n[Data]\nDD B  1 xx\n";
    // Exactly four bad lines follow the single good line, one short of the limit.
    for (int i = 0; i < 4; ++i) data += "nonsense line\n";
    MoveList tolerant;
    RecordingPrompt quiet;
    readHeaderText(data, tolerant, &quiet);
    // The good stone survives and the prompt stays silent.
    EXPECT_EQ(tolerant.count(), 1);
    EXPECT_TRUE(quiet.messages.empty());

    // The fifth bad line comes before a valid line, so the reader stops before ever reaching "EE
    // W".
    data += "nonsense line\nEE W  1 xx\n";
    MoveList list;
    RecordingPrompt prompt;
    readHeaderText(data, list, &prompt);
    // Giving up also drops the stone already read from "DD B", leaving an empty list that reports
    // not-ok.
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.readOk());
    EXPECT_EQ(prompt.messages, (std::vector<std::string>{"Failed to read the file"}));
}

// The first line must be exactly "[Header]"; "[Headers]" is refused before any data is read. A
// null prompt is accepted here.
TEST(HeaderText, FirstLineMustBeHeader) {
    MoveList list;
    readHeaderText("[Headers]\n[Data]\nDD B  1 xx\n", list, nullptr);
    EXPECT_EQ(list.count(), 0);
}

// ---------------------------------------------------------------- EVENT

TEST(EventText, ReadsPlayersHeaderAndMoves) {
    // The two lines after "EVENT" are ignored. The ">W:" line holds the names between underscores:
    // the first is white, the second black.
    std::string file =
        "EVENT\r\n"
        "skipped\r\n"
        "skipped\r\n"
        ">W: _Cho Hun_ _Lee Sedol_ rest\r\n"
        "Event: Cup\r\n"
        "Date: 2026\r\n"
        "Venue: Seoul\r\n"
        "Result: W+2\r\n"
        "ENDCOMMENTS\r\n"
        "B 1 q16\r\n"           // column q = 16 (i skipped), row 16 -> y = 4
        "W 12 d4\r\n"           // the first space at or after position 2
        "B 123 j10\r\n"         // j = 9
        "W 4 z30\r\n"           // off the board: skipped
        "X 5 c3\r\n";           // not a colour: skipped
    MoveList list;
    readEventText(file, list);
    EXPECT_EQ(entriesOf(list), (Entries{"B Q16", "W D4", "B J10"}));
    EXPECT_EQ(list.info.whitePlayer, "Cho Hun");
    EXPECT_EQ(list.info.blackPlayer, "Lee Sedol");
    EXPECT_EQ(list.info.event, "Cup");
    EXPECT_EQ(list.info.date, "2026");
    EXPECT_EQ(list.info.place, "Seoul");
    EXPECT_EQ(list.info.result, "W+2");
}

// ---------------------------------------------------------------- \HS

TEST(HsText, ReadsFixedLinesHandicapAndStoneLines) {
    // The three lines after "\HS" are skipped. Each key's value starts at character 11, and its
    // last two characters "]\" are dropped.
    std::string file =
        "\\HS\r\n"
        "line 2\r\n"
        "line 3\r\n"
        "\\[GAMENAME=Meijin]\\\r\n"       // event from 11 without the last two
        "\\[GAMEDATE=2026-03]\\\r\n"
        "\\[GAMEPLACE=Tokyo]\\\r\n"
        "\\[GAMECONDITION=HA3 rule]\\\r\n" // the digit at position 2: handicap 3
        "\\[GAMETIME=3 hours\r\n"
        " each]\\\r\n"                    // joined with the line before
        "\\[GAMEWHITENAME=Cho]\\\r\n"
        "\\[GAMEBLACKNAME=Lee]\\\r\n"
        "\\[GAMERESULT=B+R]\\\r\n"
        "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n"
        "STO 0 1 1 15 3\r\n"               // colour 1: black at (16, 4)
        "STO 0 2 2 3 3\r\n"                // white at (4, 4)
        "STO 0 3 1 19 3\r\n"               // off the board
        "END\r\n"                          // four characters or fewer: stop
        "STO 0 4 2 5 5\r\n";
    MoveList list;
    readHsText(file, list);
    // The handicap of 3 adds its stones first. Then the STO stones follow, taking colour from the
    // fourth field and zero-based x and y: "1 15 3" is black at (16, 4). The out-of-range 19 is
    // skipped, and "END" stops the scan, so the last STO line is never read.
    EXPECT_EQ(entriesOf(list), (Entries{"AB Q16", "AB D4", "AB Q4", "B Q16", "W D16"}));
    EXPECT_EQ(list.info.event, "Meijin");
    EXPECT_EQ(list.info.date, "2026-03");
    EXPECT_EQ(list.info.place, "Tokyo");
    EXPECT_EQ(list.info.gameRule, "HA3 rule");
    // The value split over two lines is joined without the line break, giving "3 hours each".
    EXPECT_EQ(list.info.time, "3 hours each");
    EXPECT_EQ(list.info.whitePlayer, "Cho");
    EXPECT_EQ(list.info.blackPlayer, "Lee");
    EXPECT_EQ(list.info.result, "B+R");
}

// Four lines and no line end after the last are enough for the event; no stone line exists, so no
// entry.
TEST(HsText, ShortFileKeepsWhatItHas) {
    MoveList list;
    readHsText("\\HS\r\nx\r\ny\r\n\\[GAMENAME=Meijin]\\", list);
    EXPECT_EQ(list.info.event, "Meijin");
    EXPECT_EQ(list.count(), 0);
}

// ---------------------------------------------------------------- GL

RecordBytes glFile(int handicap) {
    // The header is 228 bytes with fixed offsets: date 12, event 36, black 100, white 140,
    // handicap 184. The moves follow as two-byte values.
    RecordBytes file(228);
    file.put(0, "GL")
        .put(12, "2026-04-01")
        .put(36, "Honinbo")
        .put(100, "Lee")
        .put(140, "Cho")
        .put(184, {handicap});
    return file;
}

void glMove(RecordBytes& file, int x, int y) {
    // Each move is packed as (y - 1) * 20 + (x - 1), low byte first. Example: (16, 4) gives 3 * 20
    // + 15 = 75, written as {75, 0}.
    int v = (y - 1) * 20 + (x - 1);
    file.append({v & 0xFF, v >> 8});
}

// With handicap 2, the first two values become setup stones and white moves next. (3, 3) shows as
// C17 and (17, 17) as R3.
TEST(Gl, HandicapTwoStartsWithTwoSetupStonesThenWhite) {
    RecordBytes file = glFile(2);
    glMove(file, 16, 4);
    glMove(file, 4, 16);
    glMove(file, 3, 3);       // white
    glMove(file, 17, 17);     // black
    MoveList list;
    readGl(file, list);
    EXPECT_EQ(entriesOf(list), (Entries{"AB Q16", "AB D4", "W C17", "B R3"}));
    EXPECT_EQ(list.info.date, "2026-04-01");
    EXPECT_EQ(list.info.event, "Honinbo");
    EXPECT_EQ(list.info.blackPlayer, "Lee");
    EXPECT_EQ(list.info.whitePlayer, "Cho");
}

// With handicap 0, black moves first.
TEST(Gl, PassChangesTheColourAndNoMoveMeansNoInformation) {
    RecordBytes file = glFile(0);
    glMove(file, 4, 4);         // black
    // An x part of 19 is past the board, which uses 0-18 within a row of 20, so it is a pass. It
    // uses up white's turn and adds no entry.
    file.append({19, 0});       // x part 19: a pass by white
    glMove(file, 5, 5);         // black again
    // A lone trailing byte cannot form a value and is ignored.
    file.append({7});           // half a value at the end
    MoveList list;
    readGl(file, list);
    EXPECT_EQ(entriesOf(list), (Entries{"B D16", "B E15"}));

    // The header names "Lee" as black, yet a file with no move leaves all information empty.
    RecordBytes empty = glFile(0);
    MoveList none;
    readGl(empty, none);
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(none.info.blackPlayer, "");

    MoveList tooShort;
    // One byte short of the 228-byte header, nothing at all is read.
    readGl(std::string_view(glFile(0)).substr(0, 227), tooShort);
    EXPECT_EQ(tooShort.count(), 0);
}

// ---------------------------------------------------------------- go2, 14 00 00, BF_G

TEST(Go2Binary, PlayersHandicapAndMirroredRecords) {
    // The header is 141 bytes, with black's name at 40, white's at 72 and the handicap at 116.
    // Each record is three bytes: colour, f, g.
    RecordBytes file(141);
    file.put(0, "go2").put(40, "Lee").put(72, "Cho").put(116, {2});
    // Records are mirrored: (19 - f, 19 - g) gives (4, 16), shown as D4, and {1, 0, 0} gives white
    // at (19, 19), shown as T1.
    file.append({0, 15, 3});      // black at (19 - 15, 19 - 3) = (4, 16)
    file.append({1, 0, 0});       // white at (19, 19)
    file.append({0, 19, 0});      // f out of range: skipped
    file.append({1, 2});          // a partial record at the end
    MoveList list;
    readGo2Binary(file, list);
    // The two handicap stones come first; the record with f = 19 and the two-byte tail add
    // nothing.
    EXPECT_EQ(entriesOf(list), (Entries{"AB Q16", "AB D4", "B D4", "W T1"}));
    EXPECT_EQ(list.info.blackPlayer, "Lee");
    EXPECT_EQ(list.info.whitePlayer, "Cho");
}

// A file shorter than the header still yields a name at offset 40, taken up to the end of the
// data.
TEST(Go2Binary, NamesRunToTheEndOfAShortFile) {
    RecordBytes file;
    file.put(0, "go2").put(40, "Unended");
    MoveList list;
    readGo2Binary(file, list);
    EXPECT_EQ(list.info.blackPlayer, "Unended");
    EXPECT_EQ(list.count(), 0);
}

// A 20-byte header whose handicap byte at 4 asks for four stones. Records are a colour byte and
// zero-based x and y.
TEST(Header14Binary, HandicapAndRecords) {
    RecordBytes file(20);
    file.put(0, {0x14, 0, 0}).put(4, {4});
    file.append({0, 2, 2});       // black (3, 3)
    // A first byte of 5 counts as white here, and 18 becomes 19, so the stone shows as T1.
    file.append({5, 18, 18});     // white (19, 19)
    MoveList list;
    readHeader14Binary(file, list);
    EXPECT_EQ(entriesOf(list), (Entries{"AB D16", "AB Q16", "AB D4", "AB Q4", "B C17", "W T1"}));
}

// After a 160-byte header, records are x, y and colour, all zero-based apart from the colour, so
// {3, 3, 1} is black at (4, 4).
TEST(BfgBinary, SameColourTwiceMakesSetupStones) {
    RecordBytes file(160);
    file.put(0, "BF_G");
    file.append({3, 3, 1});       // black
    file.append({15, 15, 1});     // black again: both become setup
    file.append({15, 3, 2});      // white
    file.append({20, 3, 1});      // invalid: skipped, does not count as previous
    file.append({3, 15, 1});      // black
    MoveList list;
    readBfgBinary(file, list);
    // The two black records in a row turn into AB entries. The invalid x of 20 is skipped without
    // becoming the previous colour, so the final black counts as a move after white.
    EXPECT_EQ(entriesOf(list), (Entries{"AB D16", "AB Q4", "W Q16", "B D4"}));

    MoveList shortList;
    // Only the header is left, so no record is read.
    readBfgBinary(std::string_view(file).substr(0, 160), shortList);
    EXPECT_EQ(shortList.count(), 0);
}

// ---------------------------------------------------------------- 03 man 03 Lee

TEST(ManBinary, LengthPrefixedTextsThenAlternatingPairs) {
    // The file starts with length-prefixed "man" and "Lee" and two zero bytes. Then come black,
    // white and result as length-prefixed texts, eight ignored bytes, and zero-based (x, y) pairs
    // that alternate from black.
    RecordBytes file;
    file.put(0, {3, 'm', 'a', 'n', 3, 'L', 'e', 'e', 0, 0});
    file.append({3}).append("Lee").append({3}).append("Cho").append({3}).append("B+R");
    file.append({1, 2, 3, 4, 5, 6, 7, 8});   // skipped
    file.append({3, 3});                     // black (4, 4)
    file.append({30, 3});                    // invalid
    file.append({15, 15});                   // white (16, 16)
    MoveList list;
    readManBinary(file, list);
    // The invalid pair {30, 3} is skipped without taking a turn, so {15, 15} is still white: (16,
    // 16) shows as Q4.
    EXPECT_EQ(entriesOf(list), (Entries{"B D16", "W Q4"}));
    EXPECT_EQ(list.info.blackPlayer, "Lee");
    EXPECT_EQ(list.info.whitePlayer, "Cho");
    EXPECT_EQ(list.info.result, "B+R");
}

TEST(ManBinary, LengthBytePastTheEnd) {
    RecordBytes file;
    // A length of 200 runs past the end; the black name is still taken from the texts that are
    // present, and no move follows.
    file.put(0, {3, 'm', 'a', 'n', 3, 'L', 'e', 'e', 0, 0, 200}).append("Lee");
    MoveList list;
    readManBinary(file, list);
    EXPECT_EQ(list.info.blackPlayer, "Lee");
    EXPECT_EQ(list.count(), 0);
}

// ---------------------------------------------------------------- counted binary

// result "W+R"; records; names at count*5 + 3 + 47 and 11 bytes after the
// first one's end; the order byte 69 bytes before the end.
RecordBytes countedBinary(const std::vector<std::vector<int>>& records, int count, bool firstIsBlack) {
    // The five lead bytes, a length-prefixed result, two zero bytes and a two-byte big-endian
    // count come before the five-byte records.
    RecordBytes file;
    file.put(0, {0, 0, 0, 1, 0});
    file.append({3}).append("W+R");
    file.append({0, 0});
    file.append({count >> 8, count & 0xFF});
    for (const auto& r : records) {
        for (int b : r) file.append({b});
    }
    // Example with count 4: 4 * 5 + 3 + 47 = 70. Black's length byte goes at 70 and its text at
    // 71-73; white's length byte goes 11 bytes after that end, at 85.
    size_t nameAt = static_cast<size_t>(count) * 5 + 3 + 47;
    file.put(nameAt, {3}).put(nameAt + 1, "Lee");
    file.put(nameAt + 4 + 11, {3}).put(nameAt + 4 + 12, "Cho");
    file.put(file.size() + 100, {0});
    // The order byte sits 69 bytes before the end: 1 keeps "Lee" as black, 0 swaps the names.
    file.put(file.size() - 69, {firstIsBlack ? 1 : 0});
    return file;
}

TEST(CountedBinary, RecordWithFourthByteSevenEndsTheMoves) {
    // Records are x, y, colour and two more bytes; only a fourth byte of 7 stops the list, so 255
    // 255 is read as an ordinary move.
    RecordBytes file = countedBinary({{3, 3, 1, 0, 0},        // black (4, 4)
                                      {15, 15, 2, 255, 255},  // white (16, 16): 255 255 does not end
                                      {2, 2, 1, 7, 0},        // fourth byte 7: the end
                                      {5, 5, 2, 0, 0}},
                                     4, true);
    MoveList list;
    readCountedBinary(file, list);
    // {3, 3, 1} is black at (4, 4), shown as D16, and the record after the stop is never read.
    EXPECT_EQ(entriesOf(list), (Entries{"B D16", "W Q4"}));
    EXPECT_EQ(list.info.result, "W+R");
    EXPECT_EQ(list.info.blackPlayer, "Lee");
    EXPECT_EQ(list.info.whitePlayer, "Cho");
}

TEST(CountedBinary, OrderByteZeroSwapsThePlayersAndCountIsBounded) {
    RecordBytes file = countedBinary({{3, 3, 1, 0, 0}}, 1, false);
    MoveList list;
    readCountedBinary(file, list);
    EXPECT_EQ(list.info.blackPlayer, "Cho");
    EXPECT_EQ(list.info.whitePlayer, "Lee");

    RecordBytes lying;
    // The count claims 0xFFFF records, but only one full record and a stray byte follow, so
    // reading stops at the data's end.
    lying.put(0, {0, 0, 0, 1, 0, 3}).append("W+R").append({0, 0, 0xFF, 0xFF, 3, 3, 1, 0, 0, 4});
    MoveList bounded;
    readCountedBinary(lying, bounded);
    EXPECT_EQ(entriesOf(bounded), (Entries{"B D16"}));
}

// ---------------------------------------------------------------- Korean keys

TEST(KoreanKeys, StonesAndKeyedInformation) {
    // Under "[MOVES]", each "=c,x,y," line holds a colour code (1 black, 2 white, 0 erase) and
    // zero-based coordinates, so "=1,3,15," is black at (4, 16).
    std::string file =
        "[MAIN]\r\n"
        "\xB4\xEB\xB1\xB9\xC0\xCF=2026.05.05\r\n"                     // date
        "\xB4\xEB\xB1\xB9\xB0\xE1 \xB0\xFA=B+R\r\n"                   // result (a space inside the key)
        "\xC8\xE6\xB9\xF8=Lee[9d]\r\n"                                // black
        "\xB9\xE9\xB9\xF8=Cho[9d]\r\n"                                // white
        "[MOVES]\r\n"
        "=1,3,15,\r\n"                                                // black (4, 16)
        "=2,15,3,\r\n"                                                // white (16, 4)
        "=0,3,15,\r\n"                                                // erase
        "=1,19,3,\r\n"                                                // off the board
        "=3,1,1,\r\n"                                                 // no colour code
        "=1,4,\r\n";                                                  // incomplete
    MoveList list;
    readKoreanKeyText(file, list);
    // The erase line becomes AE at the same point. The out-of-range, colourless and incomplete
    // lines add nothing.
    EXPECT_EQ(entriesOf(list), (Entries{"B D4", "W Q16", "AE D4"}));
    EXPECT_EQ(list.info.date, "2026.05.05");
    EXPECT_EQ(list.info.result, "B+R");
    EXPECT_EQ(list.info.blackPlayer, "Lee");
    EXPECT_EQ(list.info.whitePlayer, "Cho");
}

// Without a stone line, the keyed name is not stored.
TEST(KoreanKeys, NoStoneNoInformation) {
    MoveList list;
    readKoreanKeyText("[MAIN]\r\n\xC8\xE6\xB9\xF8=Lee[", list);
    EXPECT_EQ(list.info.blackPlayer, "");
}

// ---------------------------------------------------------------- text diagram

// Box-drawing characters of GBK.
const std::string kTopLeft = "\xA9\xB0", kTop = "\xA9\xD0", kLeft = "\xA9\xC0", kCross = "\xA9\xE0",
                  kBlack = "\xA1\xF1", kWhite = "\xA1\xF0", kBottom = "\xA9\xD8", kBottomLeft = "\xA9\xB8";

// The row holding the first drawing character decides the anchor. The blank line ends the drawing,
// so the stone after it is not read.
TEST(TextDiagram, TopLeftCorner) {
    // ┌┬┬      the drawing's first character is a top-left corner, so the
    // ├●┼      3 x 3 cells lie at columns 1-3, rows 1-3
    // ├┼○
    std::string file = "Problem 1\r\n" + kTopLeft + kTop + kTop + "\r\n" + kLeft + kBlack + kCross + "\r\n" +
                       kLeft + kCross + kWhite + "\r\n\r\n" + kBlack + "\r\n";
    MoveList list;
    readTextDiagram(file, list);
    // Cell (2, 2) is the black stone, shown as B18 (row 20 - 2); cell (3, 3) is the white stone,
    // shown as C17.
    EXPECT_EQ(entriesOf(list), (Entries{"AB B18", "AW C17"}));
}

// The leading spaces are ignored, and the 2 x 2 fragment takes columns 18-19 and rows 18-19.
TEST(TextDiagram, FragmentLiesBottomRightAndShortRowsAreEmpty) {
    //   ┼●      a cross first: bottom right; 2 columns, 2 rows
    //   ○       (a short row: its missing cell is empty)
    std::string file = "  " + kCross + kBlack + "\n  " + kWhite + "\n";
    MoveList list;
    readTextDiagram(file, list);
    // Black at column 19, row 18 shows as T2; white at column 18, row 19 shows as S1.
    EXPECT_EQ(entriesOf(list), (Entries{"AB T2", "AW S1"}));
}

// A bottom-left corner on the last row places the 2 x 2 fragment at columns 1-2, rows 18-19, so
// black at (2, 18) shows as B2.
TEST(TextDiagram, BottomLeft) {
    // ├●
    // └┴     bottom left: columns 1-2, rows 18-19
    std::string file = kLeft + kBlack + "\r\n" + kBottomLeft + kBottom + "\r\n";
    MoveList list;
    readTextDiagram(file, list);
    EXPECT_EQ(entriesOf(list), (Entries{"AB B2"}));
}

// ---------------------------------------------------------------- dispatch

TEST(FlatReaders, DispatchByCode) {
    MoveList list;
    // SGF is not a flat format, so dispatch reports false; a single black-stone character is read
    // as a one-stone diagram.
    EXPECT_FALSE(readFlatFormat(FormatCode::Sgf, "(;B[aa])", list, nullptr));
    EXPECT_TRUE(readFlatFormat(FormatCode::TextDiagram, "\xA1\xF1", list, nullptr));
    EXPECT_EQ(list.count(), 1);
}

}  // namespace
}  // namespace vanto::formats
