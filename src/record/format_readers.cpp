// The reader of each recognised format, keyed by the code detectFormat
// gives. A format's reader is added here with its code.
#include <array>

#include "record/format_detect.h"
#include "record/formats/vlo_record.h"
#include "record/game_record.h"

namespace vanto {

namespace {

constexpr std::array kReaders{
    FormatReaderEntry{kFormatSgf, &readSgfRecord},
    FormatReaderEntry{kFormatVlo, &formats::readVloRecord},
    FormatReaderEntry{kFormatHsText, &readFlatRecord},
    FormatReaderEntry{kFormatBinaryA, &readFlatRecord},
    FormatReaderEntry{kFormatEventText, &readFlatRecord},
    FormatReaderEntry{kFormatGl, &readFlatRecord},
    FormatReaderEntry{kFormatBinaryB, &readFlatRecord},
    FormatReaderEntry{kFormatBinaryC, &readFlatRecord},
    FormatReaderEntry{kFormatNgf, &readFlatRecord},
    FormatReaderEntry{kFormatIndexFile, &readIndexFileRecord},
    FormatReaderEntry{kFormatKoreanKeys, &readFlatRecord},
    FormatReaderEntry{kFormatBinaryE, &readFlatRecord},
    FormatReaderEntry{kFormatHeaderText, &readFlatRecord},
    FormatReaderEntry{kFormatBinaryD, &readFlatRecord},
    FormatReaderEntry{kFormatTextDiagram, &readFlatRecord},
};

}  // namespace

const FormatReaderEntry* formatReaderFor(int code) {
    for (const auto& entry : kReaders) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

}  // namespace vanto
