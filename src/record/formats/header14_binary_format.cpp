// The binary format with the 14 00 00 header: handicap count at 4, and from 20
// three-byte move records (colour, f, g) with the point (f + 1, g + 1);
// colour 0 is black.
#include "record/formats/byte_text.h"
#include "record/formats/flat_readers.h"

namespace vanto::formats {

void readHeader14Binary(std::string_view bytes, MoveList& list) {
    addHandicapStones(list, byteAt(bytes, 4));
    for (size_t at = 20; at + 3 <= bytes.size(); at += 3) {
        int colour = byteAt(bytes, at), f = byteAt(bytes, at + 1), g = byteAt(bytes, at + 2);
        if (f > 18 || g > 18) continue;
        list.add(f + 1, g + 1, colour == 0 ? PointType::BlackMove : PointType::WhiteMove);
    }
}

}  // namespace vanto::formats
