// The reader of each recognised format, keyed by the code detectFormat
// gives. A format's reader is added here with its code.
#include <array>

#include "record/format_detect.h"
#include "record/game_record.h"

namespace vanto {

namespace {

constexpr std::array<FormatReaderEntry, 1> kReaders{{
    {kFormatSgf, &readSgfRecord},
}};

}  // namespace

const FormatReaderEntry* formatReaderFor(int code) {
    for (const auto& entry : kReaders) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

}  // namespace vanto
