// The binary format starting with 03 "man" 03 "Lee" 00 00: from offset 10
// three length-prefixed texts (black player, white player, result), eight
// bytes skipped, then byte pairs (x', y') with the point (x' + 1, y' + 1);
// colours alternate from black over the stored moves.
#include "record/formats/byte_text.h"
#include "record/formats/flat_readers.h"

namespace vanto::formats {
namespace {

// A text of one length byte and that many bytes; advances at.
std::string lengthPrefixed(std::string_view bytes, size_t& at) {
    int length = byteAt(bytes, at);
    if (length < 0) return {};
    std::string text(bytesAt(bytes, at + 1, static_cast<size_t>(length)));
    at += 1 + static_cast<size_t>(length);
    return text;
}

}  // namespace

void readManBinary(std::string_view bytes, MoveList& list) {
    size_t at = 10;
    list.info.blackPlayer = lengthPrefixed(bytes, at);
    list.info.whitePlayer = lengthPrefixed(bytes, at);
    list.info.result = lengthPrefixed(bytes, at);
    at += 8;
    bool black = true;
    for (; at + 2 <= bytes.size(); at += 2) {
        int x = byteAt(bytes, at), y = byteAt(bytes, at + 1);
        if (x > 18 || y > 18) continue;
        list.add(x + 1, y + 1, black ? PointType::BlackMove : PointType::WhiteMove);
        black = !black;
    }
}

}  // namespace vanto::formats
