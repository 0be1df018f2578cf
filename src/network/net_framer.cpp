/*
 * Splits a byte stream into messages: fixed-size commands, marker-led texts, plain chat and, after
 * a RecordTransfer marker, one raw record block. feed appends bytes and stamps the time; take
 * drains whatever can be decided at the given time; deadline says when take should run again.
 * scanned_ caches how far the text has been searched for the next message start. Block mode
 * collects all later bytes until quiet(nowMs) holds.
 */
#include "network/net_framer.h"

#include <algorithm>

namespace vanto::net {

namespace {

// True when the bytes can still grow into a command's first 8 bytes.
bool commandPrefix(std::string_view bytes) {
    // Each word gets a NUL appended, because a command's eighth byte is NUL; with three bytes
    // buffered, only the first three bytes of each word are compared.
    const size_t n = std::min<size_t>(bytes.size(), 8);
    for (size_t w = 0; w < kWordCount; ++w) {
        std::string word(wordText(static_cast<Word>(w)));
        word.push_back('\0');
        if (bytes.substr(0, n) == std::string_view(word).substr(0, n)) return true;
    }
    return false;
}

bool markerPrefix(std::string_view bytes) {
    // kMarkerSize or more bytes can no longer be a partial marker.
    if (bytes.size() >= kMarkerSize) return false;
    for (Marker m : {Marker::Hello, Marker::HelloReply, Marker::RecordTransfer}) {
        if (markerText(m).substr(0, bytes.size()) == bytes) return true;
    }
    return false;
}

// The text stops at the first NUL, or takes every byte if there is none.
std::string untilNul(std::string_view bytes) { return std::string(bytes.substr(0, bytes.find('\0'))); }

}  // namespace

void NetFramer::reset() {
    buffer_.clear();
    scanned_ = 0;
    blockMode_ = false;
    blockBytes_ = 0;
}

// Empty input leaves lastFeedMs_ alone, so the deadline is not pushed back.
void NetFramer::feed(std::string_view bytes, int64_t nowMs) {
    if (bytes.empty()) return;
    lastFeedMs_ = nowMs;
    if (blockMode_) {
        // blockBytes_ counts every byte received for the block, while the buffer stops at
        // kMaxBlockBytes, so the count can exceed what is kept.
        blockBytes_ += bytes.size();
        const size_t room = kMaxBlockBytes > buffer_.size() ? kMaxBlockBytes - buffer_.size() : 0;
        buffer_.append(bytes.substr(0, room));
        return;
    }
    buffer_.append(bytes);
}

int64_t NetFramer::deadline() const {
    // -1 means nothing is pending; a block with no bytes yet is not waited on.
    if (buffer_.empty() && !(blockMode_ && blockBytes_ > 0)) return -1;
    return lastFeedMs_ + quietMs_;
}

size_t NetFramer::nextMessageStart() {
    const std::string_view all(buffer_);
    const size_t limit = std::min(all.size(), kMaxTextBytes);
    // Positions checked before with all the bytes a message needs are not
    // looked at again.
    for (size_t p = std::max<size_t>(scanned_, 1); p < limit; ++p) {
        const bool complete = p + kMarkerSize <= all.size();
        // The NUL check on the eighth byte is tried first, so parseCommand runs only on likely
        // commands.
        if (p + kCommandSize <= all.size() && all[p + 7] == '\0' &&
            parseCommand(all.substr(p, kCommandSize))) {
            return p;
        }
        if (all[p] == 'E' && markerAt(all.substr(p))) return p;
        // Only positions with kMarkerSize bytes after them count as done; shorter tails are
        // checked again once more bytes arrive.
        if (complete) scanned_ = p + 1;
    }
    return std::string::npos;
}

bool NetFramer::couldBecomeMessage() const {
    const std::string_view all(buffer_);
    return (all.size() < kCommandSize && commandPrefix(all)) || markerPrefix(all);
}

void NetFramer::emitText(size_t length, std::vector<Message>& out) {
    const std::string_view all(buffer_);
    Message m;
    if (const std::optional<Marker> marker = markerAt(all.substr(0, length))) {
        m.kind = Message::Kind::Marker;
        m.marker = *marker;
        m.text = untilNul(all.substr(kMarkerSize, length - kMarkerSize));
        if (*marker == Marker::RecordTransfer) {
            blockMode_ = true;
            blockBytes_ = 0;
        }
    } else {
        m.kind = Message::Kind::Chat;
        m.text = untilNul(all.substr(0, length));
    }
    buffer_.erase(0, length);
    // Erasing shifts every position, so the cached scan point no longer holds.
    scanned_ = 0;
    // Bytes already in that belong to the block that follows the marker.
    if (blockMode_ && !buffer_.empty()) {
        blockBytes_ = buffer_.size();
        if (buffer_.size() > kMaxBlockBytes) buffer_.resize(kMaxBlockBytes);
    }
    out.push_back(std::move(m));
}

std::vector<Message> NetFramer::take(int64_t nowMs) {
    std::vector<Message> out;
    while (true) {
        if (blockMode_) {
            // A block goes out only after some bytes arrived and the line is quiet; the loop then
            // goes on in text mode.
            if (blockBytes_ == 0 || !quiet(nowMs)) break;
            Message m;
            m.kind = Message::Kind::RecordBlock;
            m.block = std::move(buffer_);
            m.blockBytes = blockBytes_;
            buffer_.clear();
            scanned_ = 0;
            blockMode_ = false;
            blockBytes_ = 0;
            out.push_back(std::move(m));
            continue;
        }
        if (buffer_.empty()) break;
        const std::string_view all(buffer_);
        // A whole command at the front is taken at once, with no wait for quiet.
        if (all.size() >= kCommandSize) {
            if (const std::optional<Command> c = parseCommand(all.substr(0, kCommandSize))) {
                Message m;
                m.kind = Message::Kind::Command;
                m.command = *c;
                buffer_.erase(0, kCommandSize);
                scanned_ = 0;
                out.push_back(std::move(m));
                continue;
            }
        }
        const bool isQuiet = quiet(nowMs);
        // Before quiet, a buffer that could still grow into a command or marker waits for more
        // bytes.
        if (!isQuiet && couldBecomeMessage()) break;
        const size_t next = nextMessageStart();
        if (next != std::string::npos) {
            emitText(next, out);
            continue;
        }
        // With no next start found, text is cut at kMaxTextBytes even before quiet.
        if (all.size() >= kMaxTextBytes) {
            emitText(kMaxTextBytes, out);
            continue;
        }
        if (!isQuiet) break;
        emitText(all.size(), out);
    }
    return out;
}

}  // namespace vanto::net
