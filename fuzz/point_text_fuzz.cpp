/*
 * For board sizes 9, 19 and 29, any text that decodes to a point other than none or a pass must
 * encode and decode back to that same point.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "record/point_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int boardSize : {9, 19, 29}) {
        vanto::Point p = vanto::decodePointText(text, boardSize);
        if (p != vanto::kNoPoint && !vanto::isPass(p)) {
            if (vanto::decodePointText(vanto::pointText(p, boardSize), boardSize) != p) __builtin_trap();
        }
    }
    return 0;
}
