#include "record/format_detect.h"

#include <algorithm>
#include <array>

namespace vanto {

namespace {

struct Signature {
    int code;
    bool (*matches)(std::string_view bytes);
};

// First match wins. The other formats' rules take their places in this
// table in the order of their priority.
constexpr std::array<Signature, 1> kSignatures{{
    {kFormatSgf, &looksLikeSgf},
}};

}  // namespace

bool looksLikeSgf(std::string_view bytes) {
    const std::string_view head = bytes.substr(0, std::min<size_t>(bytes.size() - 1, 199));
    for (std::string_view marker : {"(;", "SZ[", "FF[", "EV[", "PW[", ";B[", ";W["}) {
        if (head.find(marker) != std::string_view::npos) return true;
    }
    return false;
}

int detectFormat(std::string_view bytes) {
    if (bytes.size() <= 2) return kFormatUnrecognised;
    for (const auto& s : kSignatures) {
        if (s.matches(bytes)) return s.code;
    }
    return kFormatUnrecognised;
}

}  // namespace vanto
