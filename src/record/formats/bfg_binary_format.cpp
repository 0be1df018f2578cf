// The "BF_G" binary format: from offset 160 three-byte records
// (e, c, d) with the point (e + 1, c + 1); d = 1 is black. Two valid records
// of the same colour in a row are both black setup stones.
#include "record/formats/byte_text.h"
#include "record/formats/flat_readers.h"

namespace vanto::formats {

void readBfgBinary(std::string_view bytes, MoveList& list) {
    if (bytes.size() < 161) return;
    int previousColour = -1;
    for (size_t at = 160; at + 3 <= bytes.size(); at += 3) {
        int e = byteAt(bytes, at), c = byteAt(bytes, at + 1), d = byteAt(bytes, at + 2);
        if (e > 18 || c > 18) continue;
        bool black = d == 1;
        int colour = black ? 1 : 0;
        if (colour == previousColour) {
            list.at(list.count()).type = typeValue(PointType::AddBlack);
            list.add(e + 1, c + 1, PointType::AddBlack);
        } else {
            list.add(e + 1, c + 1, black ? PointType::BlackMove : PointType::WhiteMove);
        }
        previousColour = colour;
    }
}

}  // namespace vanto::formats
