// Detection and every record reader over arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "record/format_detect.h"
#include "record/formats/flat_readers.h"
#include "record/formats/vlo_format.h"
#include "record/move_list.h"
#include "tools/user_prompt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vanto::SilentPrompt prompt;
    const int detected = vanto::detectFormat(bytes);
    // Every flat reader sees every input, not only the one detection picks.
    for (int code : {detected, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 23}) {
        vanto::MoveList list;
        vanto::formats::readFlatFormat(code, bytes, list, &prompt);
        if (list.count() > vanto::MoveList::kCapacity) __builtin_trap();
        vanto::CVariationTree tree;
        vanto::buildTreeFromMoveList(list, tree);
    }
    vanto::GameInfo info;
    size_t body = vanto::formats::readVloHeader(bytes, info);
    if (body > bytes.size()) __builtin_trap();
    std::string text = vanto::formats::unscrambleVloBody(bytes.substr(body));
    if (vanto::formats::unscrambleVloBody(vanto::formats::scrambleVloBody(text)) != text) __builtin_trap();
    return 0;
}
