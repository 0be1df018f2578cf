// The binary format with a move count, starting with 00 00 00 01:
//   5          length byte L, then L bytes: the result
//   6 + L      two bytes skipped
//   8 + L      record count n, 16-bit big-endian
//   10 + L     n five-byte records (x - 1, y - 1, colour, a, b); a record
//              with a other than 0 ends the list, unless a and b are both
//              255; colour 1 is black
//   n*5 + L + 47   a length-prefixed name; 11 bytes after its end a second one
//   size - 69  non-zero: the first name is black, otherwise white
#include "record/formats/byte_text.h"
#include "record/formats/flat_readers.h"

namespace vanto::formats {
namespace {

std::string lengthPrefixed(std::string_view bytes, size_t at, size_t* end) {
    int length = byteAt(bytes, at);
    if (length < 0) {
        *end = bytes.size();
        return {};
    }
    *end = at + 1 + static_cast<size_t>(length);
    return std::string(bytesAt(bytes, at + 1, static_cast<size_t>(length)));
}

}  // namespace

void readCountedBinary(std::string_view bytes, MoveList& list) {
    size_t at = 5;
    std::string result = lengthPrefixed(bytes, at, &at);
    at += 2;
    int high = byteAt(bytes, at), low = byteAt(bytes, at + 1);
    if (high < 0 || low < 0) return;
    const size_t count = static_cast<size_t>(high * 256 + low);
    at += 2;
    for (size_t i = 0; i < count && at + 5 <= bytes.size(); ++i, at += 5) {
        int x = byteAt(bytes, at) + 1, y = byteAt(bytes, at + 1) + 1;
        int colour = byteAt(bytes, at + 2), a = byteAt(bytes, at + 3), b = byteAt(bytes, at + 4);
        if (a != 0 && !(a == 255 && b == 255)) break;
        if (x < 1 || x > 19 || y < 1 || y > 19) continue;
        list.add(x, y, colour == 1 ? PointType::BlackMove : PointType::WhiteMove);
    }
    list.info.result = std::move(result);
    if (bytes.size() < 69) return;
    const bool firstIsBlack = byteAt(bytes, bytes.size() - 69) != 0;
    size_t nameEnd = 0;
    std::string first = lengthPrefixed(bytes, count * 5 + list.info.result.size() + 47, &nameEnd);
    std::string second = lengthPrefixed(bytes, nameEnd + 11, &nameEnd);
    list.info.blackPlayer = firstIsBlack ? first : second;
    list.info.whitePlayer = firstIsBlack ? second : first;
}

}  // namespace vanto::formats
