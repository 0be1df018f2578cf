// GL binary format, at least 228 bytes:
//   12  date (20 bytes)        36  event (63 bytes)
//   100 black player (19)      140 white player (19)   texts end at a zero
//   184 handicap count h
//   228 two-byte little-endian values v, one per move: x = v mod 20 + 1,
//       y = v div 20 + 1; a part above 18 is a pass (the colour still
//       changes). The first h values are black setup stones; then colours
//       alternate, black first without handicap, white first with one.
#include "record/formats/byte_text.h"
#include "record/formats/flat_readers.h"

namespace vanto::formats {

void readGl(std::string_view bytes, MoveList& list) {
    if (bytes.size() < 228) return;
    const size_t handicap = static_cast<size_t>(byteAt(bytes, 184));
    bool black = handicap == 0;
    size_t index = 0;
    for (size_t at = 228; at + 2 <= bytes.size(); at += 2, ++index) {
        int v = byteAt(bytes, at) + 256 * byteAt(bytes, at + 1);
        int xPart = v % 20, yPart = v / 20;
        bool pass = xPart > 18 || yPart > 18;
        if (index < handicap) {
            if (!pass) list.add(xPart + 1, yPart + 1, PointType::AddBlack);
            continue;
        }
        if (!pass) list.add(xPart + 1, yPart + 1, black ? PointType::BlackMove : PointType::WhiteMove);
        black = !black;
    }
    if (!list.readOk()) return;
    list.info.date = zeroEndedText(bytes, 12, 20);
    list.info.event = zeroEndedText(bytes, 36, 63);
    list.info.blackPlayer = zeroEndedText(bytes, 100, 19);
    list.info.whitePlayer = zeroEndedText(bytes, 140, 19);
}

}  // namespace vanto::formats
