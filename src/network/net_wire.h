#pragma once
// The bytes two copies of the program exchange over TCP: 16-byte command
// messages, the three 36-character markers (hello, hello reply, record
// transfer) with a text after them, chat text, and the record block.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vanto::net {

constexpr uint16_t kDefaultPort = 5677;
constexpr int kListenBacklog = 5;
constexpr size_t kCommandSize = 16;
constexpr size_t kMarkerSize = 36;
constexpr size_t kRecordSize = 20;         // one ElementRecord: five little-endian int32
constexpr size_t kMaxBlockRecords = 1001;  // the leading slot and at most 1000 moves
constexpr size_t kMaxBlockBytes = kMaxBlockRecords * kRecordSize;  // 20020
constexpr int kBlockDelayMs = 1000;  // between the record-transfer marker and the block

enum class Marker { Hello, HelloReply, RecordTransfer };

constexpr std::string_view kHelloMarker = "E65BC0C9-8AF9-44cb-8057-8353ABEFIRST";
constexpr std::string_view kHelloReplyMarker = "E65BC0C9-8AF9-44cb-8057-8353ABEF9END";
constexpr std::string_view kRecordMarker = "E65BC0C9-8AF9-44cb-8057-8353ASendEND";

std::string_view markerText(Marker marker);
// The marker the text starts with (compared in the order hello, hello
// reply, record transfer); none when it starts with none of them.
std::optional<Marker> markerAt(std::string_view bytes);
// The marker followed by its text, as one message.
std::string buildMarker(Marker marker, std::string_view payload);

// The command words, in the order of the protocol's table.
enum class Word {
    NetPlay,       // "netplay": a stone was placed
    Pass,          // "go_pass"
    UndoRequest,   // "go_back"
    UndoYes,       // "go__yes": byte 8 = moves taken back
    UndoNo,        // "go___no"
    Resign,        // "go_give"
    Adjourn,       // "goclose"
    End,           // "go__end"
    NewGame,       // "go__new"
    Resume,        // "go_cont"
    ResumeYes,     // "cancont"
    ResumeNo,      // "no_cont"
    ResumeCancel,  // "_cancel"
    FirstColour,   // "ch_firs": byte 8 = the new first-move colour
    SwapColour,    // "chstone": byte 8 = the sender's new colour
};
constexpr size_t kWordCount = 15;

std::string_view wordText(Word word);
std::optional<Word> wordOf(std::string_view text);

struct Command {
    Word word = Word::Pass;
    uint8_t arg = 0;  // byte 8
    uint8_t x = 0;    // byte 9
    uint8_t y = 0;    // byte 10
    friend bool operator==(const Command&, const Command&) = default;
};

// The 16 bytes of a command: word, NUL, argument, x, y, then zeros.
std::string buildCommand(const Command& command);
inline std::string buildCommand(Word word, int arg = 0, int x = 0, int y = 0) {
    return buildCommand(
        Command{word, static_cast<uint8_t>(arg), static_cast<uint8_t>(x), static_cast<uint8_t>(y)});
}
// A 16-byte message taken as a command: the text up to the first NUL is a
// word; "netplay" needs x and y non-zero, every other word bytes 9 to 12
// zero. None for anything else (it is chat text then).
std::optional<Command> parseCommand(std::string_view bytes);

// Short names for JSON and logs ("netplay", "go_pass", ...).
std::string describe(const Command& command);

}  // namespace vanto::net
