#pragma once
// NetFramer: cuts the byte stream from the peer into the messages the peer
// wrote, whatever pieces TCP delivers them in. The wire has no lengths and
// no terminators, so the messages are recognised by their shape:
//   - a command is 16 bytes that start with a command word and a NUL and
//     pass the command's checks; it is taken as soon as its 16 bytes are in;
//   - a marker message starts with one of the three markers; its text and
//     chat text run up to the next command or marker in the stream, or to
//     a pause of the stream (quietMs without bytes); a text is at most
//     kMaxTextBytes long (the rest starts the next message);
//   - after a record-transfer marker the bytes up to the next pause are the
//     record block; what goes past 1001 records is counted, not kept.
// Bytes that could still become a command or a marker wait for the rest
// until the pause. Time is given by the caller, so tests feed it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "network/net_wire.h"

namespace vanto::net {

constexpr int kQuietMs = 250;
constexpr size_t kMaxTextBytes = 1024;

struct Message {
    enum class Kind { Command, Marker, Chat, RecordBlock };
    Kind kind = Kind::Chat;
    Command command;                // Kind::Command
    Marker marker = Marker::Hello;  // Kind::Marker
    std::string text;               // a marker's text or the chat text, ended at its first NUL
    std::string block;              // Kind::RecordBlock: the bytes, at most kMaxBlockBytes
    size_t blockBytes = 0;          // Kind::RecordBlock: every byte the block had
};

class NetFramer {
public:
    explicit NetFramer(int quietMs = kQuietMs) : quietMs_(quietMs) {}

    void feed(std::string_view bytes, int64_t nowMs);
    // The messages complete at nowMs, in order.
    std::vector<Message> take(int64_t nowMs);
    // When take() should be called again for bytes that wait for a pause;
    // -1 when nothing waits.
    int64_t deadline() const;
    // Bytes held for messages not yet complete.
    size_t pending() const { return buffer_.size(); }
    bool expectingBlock() const { return blockMode_; }
    void reset();

private:
    bool quiet(int64_t nowMs) const { return nowMs - lastFeedMs_ >= quietMs_; }
    // Where the next command or marker starts after a text that begins at
    // 0; npos when none is complete yet.
    size_t nextMessageStart();
    bool couldBecomeMessage() const;
    void emitText(size_t length, std::vector<Message>& out);

    int quietMs_;
    std::string buffer_;
    size_t scanned_ = 0;  // text positions known to start no message
    int64_t lastFeedMs_ = 0;
    bool blockMode_ = false;
    size_t blockBytes_ = 0;  // bytes of the block seen, kept or not
};

}  // namespace vanto::net
