// The "go2" binary format: black player at 40 and white player
// at 72 (zero-ended), handicap count at 116, and from 141 three-byte move
// records (colour, f, h) with the point (19 - f, 19 - h); colour 0 is black.
#include "record/formats/byte_text.h"
#include "record/formats/flat_readers.h"

namespace vanto::formats {

void readGo2Binary(std::string_view bytes, MoveList& list) {
    list.info.blackPlayer = zeroEndedText(bytes, 40);
    list.info.whitePlayer = zeroEndedText(bytes, 72);
    addHandicapStones(list, byteAt(bytes, 116));
    for (size_t at = 141; at + 3 <= bytes.size(); at += 3) {
        int colour = byteAt(bytes, at), f = byteAt(bytes, at + 1), h = byteAt(bytes, at + 2);
        if (f > 18 || h > 18) continue;
        list.add(19 - f, 19 - h, colour == 0 ? PointType::BlackMove : PointType::WhiteMove);
    }
}

}  // namespace vanto::formats
