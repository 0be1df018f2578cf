// The reader of each recognised format, keyed by the code detectFormat
// gives. A format's reader is added here with its code.
#include <array>

#include "record/format_detect.h"
#include "record/formats/vlo_record.h"
#include "record/game_record.h"

namespace vanto {

namespace {

// Maps each code to its reader: SGF, VLO and the index file have their own functions, and every
// code that isFlatFormat accepts goes to readFlatRecord. Unrecognised has no entry.
constexpr std::array kReaders{
    FormatReaderEntry{FormatCode::Sgf, &readSgfRecord},
    FormatReaderEntry{FormatCode::Vlo, &formats::readVloRecord},
    FormatReaderEntry{FormatCode::HsText, &readFlatRecord},
    FormatReaderEntry{FormatCode::Go2Binary, &readFlatRecord},
    FormatReaderEntry{FormatCode::EventText, &readFlatRecord},
    FormatReaderEntry{FormatCode::Gl, &readFlatRecord},
    FormatReaderEntry{FormatCode::Header14Binary, &readFlatRecord},
    FormatReaderEntry{FormatCode::BfgBinary, &readFlatRecord},
    FormatReaderEntry{FormatCode::Ngf, &readFlatRecord},
    FormatReaderEntry{FormatCode::IndexFile, &readIndexFileRecord},
    FormatReaderEntry{FormatCode::KoreanKeys, &readFlatRecord},
    FormatReaderEntry{FormatCode::CountedBinary, &readFlatRecord},
    FormatReaderEntry{FormatCode::HeaderText, &readFlatRecord},
    FormatReaderEntry{FormatCode::ManBinary, &readFlatRecord},
    FormatReaderEntry{FormatCode::TextDiagram, &readFlatRecord},
};

}  // namespace

// A linear search that returns null for Unrecognised or for any code not in kReaders, so callers
// must check the result before using it.
const FormatReaderEntry* formatReaderFor(FormatCode code) {
    for (const auto& entry : kReaders) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

}  // namespace vanto
