/*
 * Encodes and decodes the wire messages. A marker is a fixed 36-byte text matched at the start of
 * a message and followed by its payload. A command is a 16-byte record: a seven-letter word from
 * kWords, a NUL, then argument, x and y bytes. Word values index kWords directly, so the enum
 * order and the table order must stay the same. parseCommand refuses any message that does not fit
 * the command byte pattern.
 */
#include "network/net_wire.h"

namespace vanto::net {

namespace {

// Indexed by the underlying value of Word. Each entry has seven characters, so a word and its NUL
// fill bytes 0 to 7 of a command.
constexpr std::array<std::string_view, kWordCount> kWords = {
    "netplay", "go_pass", "go_back", "go__yes", "go___no", "go_give", "goclose", "go__end",
    "go__new", "go_cont", "cancont", "no_cont", "_cancel", "ch_firs", "chstone",
};

}  // namespace

std::string_view markerText(Marker marker) {
    switch (marker) {
        case Marker::Hello: return kHelloMarker;
        case Marker::HelloReply: return kHelloReplyMarker;
        case Marker::RecordTransfer: return kRecordMarker;
    }
    // Reached only for a value outside the enum, which falls back to the hello marker.
    return kHelloMarker;
}

std::optional<Marker> markerAt(std::string_view bytes) {
    if (bytes.size() < kMarkerSize) return std::nullopt;
    // Only the first 36 bytes are compared; whatever follows them is the payload.
    const std::string_view head = bytes.substr(0, kMarkerSize);
    for (Marker m : {Marker::Hello, Marker::HelloReply, Marker::RecordTransfer}) {
        if (head == markerText(m)) return m;
    }
    return std::nullopt;
}

std::string buildMarker(Marker marker, std::string_view payload) {
    std::string out(markerText(marker));
    out += payload;
    return out;
}

std::string_view wordText(Word word) { return kWords[static_cast<size_t>(word)]; }

std::optional<Word> wordOf(std::string_view text) {
    if (text.size() != 7) return std::nullopt;  // every word has seven letters
    for (size_t i = 0; i < kWords.size(); ++i) {
        if (kWords[i] == text) return static_cast<Word>(i);
    }
    return std::nullopt;
}

std::string buildCommand(const Command& command) {
    // The buffer starts zero-filled, so byte 7 is the NUL after the seven-letter word and bytes 11
    // to 15 stay zero.
    std::string out(kCommandSize, '\0');
    const std::string_view word = wordText(command.word);
    out.replace(0, word.size(), word);
    out[8] = static_cast<char>(command.arg);
    out[9] = static_cast<char>(command.x);
    out[10] = static_cast<char>(command.y);
    return out;
}

std::optional<Command> parseCommand(std::string_view bytes) {
    if (bytes.size() != kCommandSize) return std::nullopt;
    // When there is no NUL, find returns npos and substr takes all 16 bytes. That length is not
    // seven, so wordOf refuses it.
    const size_t nul = bytes.find('\0');
    const std::optional<Word> word = wordOf(bytes.substr(0, nul));
    if (!word) return std::nullopt;
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
    // A placed stone needs both coordinates non-zero, and its bytes 11 and 12 are not checked.
    // Every other word needs bytes 9 to 12 zero.
    if (*word == Word::NetPlay) {
        if (byte(9) == 0 || byte(10) == 0) return std::nullopt;
    } else if (byte(9) != 0 || byte(10) != 0 || byte(11) != 0 || byte(12) != 0) {
        return std::nullopt;
    }
    // Bytes 13 to 15 are never checked, and byte 8 is kept for any word.
    return Command{*word, byte(8), byte(9), byte(10)};
}

std::string describe(const Command& command) { return std::string(wordText(command.word)); }

}  // namespace vanto::net
