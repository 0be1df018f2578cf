/*
 * Checks the wire format and the code that turns bytes into messages: the 16-byte command layout
 * and which byte patterns count as commands, the 36-character markers, the framer, the binary
 * block of moves, and the phrase list parser. The framer is driven by calling feed with bytes and
 * a time, then take with a later time. A valid command comes out at once. Text is released only
 * when the clock has moved kQuietMs past the last bytes. After a record marker the next bytes form
 * one block, whatever they hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "network/net_framer.h"
#include "network/net_wire.h"
#include "network/phrase_list.h"
#include "network/record_block.h"

namespace vanto::net {
namespace {

// Builds a 16-byte frame by hand: the word from byte 0 in a zero-filled string, so a 7-character
// word is followed by a NUL at byte 7, then bytes 8 to 12 from the arguments, with 13 to 15 left
// zero. Example: bytes16("netplay", 1, 4, 16) is "netplay", NUL, 1, 4, 16, 0, 0, 0, 0, 0.
std::string bytes16(std::string_view head, int b8 = 0, int b9 = 0, int b10 = 0, int b11 = 0, int b12 = 0) {
    std::string out(16, '\0');
    out.replace(0, head.size(), head);
    out[8] = static_cast<char>(b8);
    out[9] = static_cast<char>(b9);
    out[10] = static_cast<char>(b10);
    out[11] = static_cast<char>(b11);
    out[12] = static_cast<char>(b12);
    return out;
}

// The layout byte by byte: word, NUL, the argument at byte 8, then the point's x and y at bytes 9
// and 10.
TEST(NetWire, CommandLayoutIsWordNulArgumentPoint) {
    const std::string c = buildCommand(Word::NetPlay, 1, 4, 16);
    ASSERT_EQ(c.size(), 16u);
    EXPECT_EQ(c, bytes16("netplay", 1, 4, 16));
    EXPECT_EQ(buildCommand(Word::UndoYes, 2), bytes16("go__yes", 2));
    EXPECT_EQ(buildCommand(Word::ResumeCancel), bytes16("_cancel"));
    // Round trip for every word; only NetPlay gets a point, since other words are refused when
    // byte 9 or 12 is set (see the go__end cases below).
    for (size_t w = 0; w < kWordCount; ++w) {
        const Command sent{static_cast<Word>(w), 1,
                           static_cast<Word>(w) == Word::NetPlay ? uint8_t{3} : uint8_t{0},
                           static_cast<Word>(w) == Word::NetPlay ? uint8_t{5} : uint8_t{0}};
        EXPECT_EQ(parseCommand(buildCommand(sent)), sent) << wordText(sent.word);
    }
}

// Each case pairs a byte string with whether parseCommand must accept it, and why is printed on
// failure. netplay needs nonzero x and y (19,19 is accepted); other words take any argument byte
// but need zero at bytes 9 and 12; the frame must be exactly 16 bytes, with a full word followed
// by NUL.
TEST(NetWire, AcceptanceRules) {
    struct Case {
        std::string bytes;
        bool command;
        const char* why;
    } cases[] = {
        {bytes16("netplay", 1, 0, 5), false, "netplay with x = 0 is chat"},
        {bytes16("netplay", 1, 5, 0), false, "netplay with y = 0 is chat"},
        {bytes16("netplay", 0, 19, 19), true, "netplay on the board"},
        {bytes16("go__end", 0, 1), false, "go__end with byte 9"},
        {bytes16("go__end", 0, 0, 0, 0, 7), false, "go__end with byte 12"},
        {bytes16("go__end", 9), true, "any argument byte"},
        {bytes16("go_pass") + "x", false, "17 bytes"},
        {std::string("go_pass\0", 8), false, "8 bytes"},
        {bytes16("go_pas"), false, "short word"},
        {"abcdefghijklmnop", false, "16 characters of chat"},
        {std::string("go_passX") + std::string(8, '\0'), false, "no NUL after the word"},
    };
    for (const Case& c : cases) EXPECT_EQ(parseCommand(c.bytes).has_value(), c.command) << c.why;
    // parseCommand does not check bytes 13 to 15, so filling them still gives a command.
    std::string reserved = bytes16("go_pass");
    reserved[13] = reserved[14] = reserved[15] = 'z';
    EXPECT_TRUE(parseCommand(reserved)) << "bytes 13 to 15 are ignored";
}

// buildMarker puts the payload straight after the 36 marker characters, and a 35-character prefix
// is not a marker.
TEST(NetWire, MarkersAreThirtySixCharacters) {
    EXPECT_EQ(kHelloMarker.size(), 36u);
    EXPECT_EQ(kHelloReplyMarker.size(), 36u);
    EXPECT_EQ(kRecordMarker.size(), 36u);
    EXPECT_EQ(buildMarker(Marker::Hello, "Ann"), std::string(kHelloMarker) + "Ann");
    EXPECT_EQ(markerAt(std::string(kRecordMarker)), Marker::RecordTransfer);
    EXPECT_FALSE(markerAt(kHelloMarker.substr(0, 35)));
}

// --- framing ---------------------------------------------------------------

std::vector<Message> feedInPieces(NetFramer& f, const std::string& stream, size_t piece, int64_t& now) {
    // One clock unit passes between reads, which is less than the pause, so no text is cut early;
    // the final step of kQuietMs releases the text still held.
    std::vector<Message> all;
    for (size_t at = 0; at < stream.size(); at += piece) {
        f.feed(std::string_view(stream).substr(at, piece), now);
        now += 1;
        for (Message& m : f.take(now)) all.push_back(std::move(m));
    }
    now += kQuietMs;
    for (Message& m : f.take(now)) all.push_back(std::move(m));
    return all;
}

TEST(NetFramer, SplitAndMergedReadsGiveTheMessagesAsWritten) {
    // Commands and a marker sent back to back; chat between commands.
    const std::string stream = buildMarker(Marker::Hello, "Ann") + buildCommand(Word::NetPlay, 1, 4, 4) +
                               "good move" + buildCommand(Word::Pass) +
                               buildCommand(Word::NetPlay, 0, 16, 3) + "abcdefghijklmnop";
    // Piece sizes below, at and just over a command's 16 bytes, and the whole stream in one read,
    // so commands are split across reads and merged with their neighbours. Chat such as "good
    // move" ends where a valid command begins, with no pause needed. The final 16 letters fail
    // parseCommand and so are chat.
    for (size_t piece : {size_t{1}, size_t{3}, size_t{16}, size_t{17}, stream.size()}) {
        NetFramer f;
        int64_t now = 0;
        const std::vector<Message> got = feedInPieces(f, stream, piece, now);
        ASSERT_EQ(got.size(), 6u) << "pieces of " << piece;
        EXPECT_EQ(got[0].kind, Message::Kind::Marker);
        EXPECT_EQ(got[0].text, "Ann");
        EXPECT_EQ(got[1].command, (Command{Word::NetPlay, 1, 4, 4}));
        EXPECT_EQ(got[2].kind, Message::Kind::Chat);
        EXPECT_EQ(got[2].text, "good move");
        EXPECT_EQ(got[3].command.word, Word::Pass);
        EXPECT_EQ(got[4].command, (Command{Word::NetPlay, 0, 16, 3}));
        EXPECT_EQ(got[5].kind, Message::Kind::Chat) << "16 characters that are no command";
        EXPECT_EQ(got[5].text, "abcdefghijklmnop");
        // Nothing stays buffered once the last pause has passed.
        EXPECT_EQ(f.pending(), 0u);
    }
}

// "lo" arriving at 20 restarts the wait, so the deadline is 20 + kQuietMs and not kQuietMs. One
// take at that time gives the two reads as the single chat message "hello".
TEST(NetFramer, TextWaitsForAPauseAndACommandIsTakenAtOnce) {
    NetFramer f;
    f.feed("hel", 0);
    EXPECT_TRUE(f.take(10).empty());
    f.feed("lo", 20);
    EXPECT_TRUE(f.take(20 + kQuietMs - 1).empty());
    EXPECT_EQ(f.deadline(), 20 + kQuietMs);
    const auto chat = f.take(20 + kQuietMs);
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0].text, "hello");
    f.feed(buildCommand(Word::UndoRequest), 1000);
    ASSERT_EQ(f.take(1000).size(), 1u) << "no pause needed";
    // A lone "go" may become a command: it waits, then is chat.
    f.feed("go", 2000);
    EXPECT_TRUE(f.take(2000).empty());
    EXPECT_EQ(f.take(2000 + kQuietMs).at(0).text, "go");
}

// Byte 9 makes the frame fail parseCommand, so it is chat cut at the NUL after the word, and the
// zero bytes after it give no further message.
TEST(NetFramer, InvalidCommandBytesAreChatEndedAtTheirNul) {
    NetFramer f;
    f.feed(bytes16("go__end", 0, 1), 0);
    const auto got = f.take(kQuietMs);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, Message::Kind::Chat);
    EXPECT_EQ(got[0].text, "go__end");
}

// Once the record marker is taken, expectingBlock is set. The next bytes are the block even though
// a Pass command sits at offset 20. Two reads at 1000 and 1001 give one block, released only at
// 1001 + kQuietMs, and the flag is then cleared.
TEST(NetFramer, RecordBlockFollowsItsMarkerWhateverItHolds) {
    NetFramer f;
    f.feed(std::string(kRecordMarker), 0);
    auto got = f.take(kQuietMs);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].marker, Marker::RecordTransfer);
    EXPECT_TRUE(f.expectingBlock());
    // The block looks like a command in part; it is still the block.
    std::string block(60, '\0');
    block.replace(20, 16, buildCommand(Word::Pass));
    f.feed(block.substr(0, 7), 1000);
    f.feed(block.substr(7), 1001);
    EXPECT_TRUE(f.take(1001).empty());
    got = f.take(1001 + kQuietMs);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, Message::Kind::RecordBlock);
    EXPECT_EQ(got[0].block, block);
    EXPECT_FALSE(f.expectingBlock());
}

// 50000 bytes arrive for a block: the buffer stays at most kMaxBlockBytes, and the block is cut to
// that size, while blockBytes still counts all 50000 received.
TEST(NetFramer, OversizedInputIsBounded) {
    NetFramer f;
    f.feed(std::string(kRecordMarker), 0);
    (void)f.take(kQuietMs);
    const std::string chunk(5000, 'x');
    for (int i = 0; i < 10; ++i) f.feed(chunk, 1000 + i);
    EXPECT_LE(f.pending(), kMaxBlockBytes);
    auto got = f.take(2000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].block.size(), kMaxBlockBytes);
    EXPECT_EQ(got[0].blockBytes, 50000u);
    // A long chat comes out in pieces of at most kMaxTextBytes.
    f.feed(std::string(3000, 'y'), 3000);
    got = f.take(3000 + kQuietMs);
    ASSERT_EQ(got.size(), 3u);
    for (const Message& m : got) EXPECT_LE(m.text.size(), kMaxTextBytes);
}

// --- record block -------------------------------------------------------------

TEST(RecordBlock, RoundTripSkipsTheLeadingSlot) {
    // With three moves the block is 80 bytes. The first move's x is at byte 20, just after the
    // leading slot, and is stored low byte first. Reading back gives the three moves, with the
    // number field 0 whatever was written (7 for the first).
    const std::vector<ElementRecord> moves = {{4, 4, 7, 1, 1}, {16, 16, 0, 2, 0}, {3, 17, 0, 3, 3}};
    const std::optional<std::string> block = writeRecordBlock(moves);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->size(), 80u);
    EXPECT_EQ(static_cast<uint8_t>((*block)[20]), 4u) << "little-endian x";
    // The 19 bounds the coordinates: x of 0 or 20 is refused in the next test.
    const auto read = readRecordBlock(*block, block->size(), 19);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 3u);
    EXPECT_EQ((*read)[1].x, 16);
    EXPECT_EQ((*read)[0].number, 0) << "number is written as 0";
    EXPECT_EQ((*read)[2].type, 3);
}

// 1000 moves is the most writeRecordBlock takes; with 1001 it returns nullopt. On reading, a size
// of kMaxBlockBytes + 20 counts as over 1000 records and is refused.
TEST(RecordBlock, RefusesTooManyMovesAndPointsOffTheBoard) {
    std::vector<ElementRecord> moves(1000, ElementRecord{1, 1, 0, 0, 1});
    ASSERT_TRUE(writeRecordBlock(moves));
    moves.push_back(moves.back());
    EXPECT_FALSE(writeRecordBlock(moves)) << "1001 moves do not fit";
    const std::string ok = *writeRecordBlock({{1, 1, 0, 0, 1}});
    EXPECT_FALSE(readRecordBlock(ok, kMaxBlockBytes + 20, 19)) << "over 1000 records";
    for (ElementRecord bad : {ElementRecord{0, 1, 0, 0, 1}, ElementRecord{20, 1, 0, 0, 1},
                              ElementRecord{1, -5, 0, 0, 1}, ElementRecord{1, 1, 0, 0, 77}}) {
        // One bad record (x 0 or 20, y -5, type 77) after a good one makes the whole read fail.
        const std::string block = *writeRecordBlock({{1, 1, 0, 0, 1}, bad});
        EXPECT_FALSE(readRecordBlock(block, block.size(), 19)) << bad.x << "," << bad.y << " " << bad.type;
    }
}

// collectBlockRecords walks the game's points and keeps only those on the board, so the (50,50)
// point is dropped. last is the item of the final point, 16,4.
TEST(RecordBlock, CollectsOnlyPointsOnTheBoardInWalkOrder) {
    CVariationTree tree;
    tree.addRoot();
    const ItemHandle game = tree.addGame("Game Record");
    tree.appendPoint(4, 4, PointType::BlackMove, game);
    tree.appendPoint(50, 50, PointType::WhiteMove, game);  // a pass is not sent
    const ItemHandle last = tree.appendPoint(16, 4, PointType::BlackMove, game);
    const BlockSource source = collectBlockRecords(tree);
    ASSERT_EQ(source.records.size(), 2u);
    EXPECT_EQ(source.records[1].x, 16);
    EXPECT_EQ(source.last, last);
}

// Each phrase ends at a semicolon, CR LF inside a phrase is removed, and text after the last
// semicolon is dropped, so input with no semicolon gives an empty list. A phrase longer than
// kMaxPhraseBytes is cut to that length.
TEST(PhraseList, SemicolonsEndPhrasesAndTheTailIsDropped) {
    EXPECT_EQ(parsePhrases("Hi;Well\r\n played;\blast"), (std::vector<std::string>{"Hi", "Well played"}));
    EXPECT_TRUE(parsePhrases("no final semicolon").empty());
    const auto longOne = parsePhrases(std::string(300, 'a') + ";");
    ASSERT_EQ(longOne.size(), 1u);
    EXPECT_EQ(longOne[0].size(), kMaxPhraseBytes);
    EXPECT_EQ(builtinPhrases(true).front(), "I think you are better resign!");
    EXPECT_EQ(builtinPhrases(false).back(), "Bad Move!");
}

}  // namespace
}  // namespace vanto::net
