/*
 * Sends a flat format code to its reader. Only the HeaderText reader takes the user prompt.
 * withoutPrompt wraps every other two-argument reader in the three-argument signature, so that all
 * of them fit one table.
 */
#include "record/formats/flat_readers.h"

#include <array>

#include "record/format_detect.h"

namespace vanto::formats {
namespace {

struct Reader {
    FormatCode code;
    void (*read)(std::string_view, MoveList&, UserPrompt*);
};

template <void (*R)(std::string_view, MoveList&)>
void withoutPrompt(std::string_view bytes, MoveList& list, UserPrompt*) {
    R(bytes, list);
}

constexpr std::array kReaders = {
    Reader{FormatCode::HeaderText, readHeaderText},
    Reader{FormatCode::EventText, withoutPrompt<readEventText>},
    Reader{FormatCode::HsText, withoutPrompt<readHsText>},
    Reader{FormatCode::Gl, withoutPrompt<readGl>},
    Reader{FormatCode::Go2Binary, withoutPrompt<readGo2Binary>},
    Reader{FormatCode::Header14Binary, withoutPrompt<readHeader14Binary>},
    Reader{FormatCode::BfgBinary, withoutPrompt<readBfgBinary>},
    Reader{FormatCode::ManBinary, withoutPrompt<readManBinary>},
    Reader{FormatCode::CountedBinary, withoutPrompt<readCountedBinary>},
    Reader{FormatCode::KoreanKeys, withoutPrompt<readKoreanKeyText>},
    Reader{FormatCode::TextDiagram, withoutPrompt<readTextDiagram>},
    Reader{FormatCode::Ngf, withoutPrompt<readNgf>},
};

}  // namespace

bool readFlatFormat(FormatCode code, std::string_view bytes, MoveList& list, UserPrompt* prompt) {
    for (const Reader& r : kReaders) {
        if (r.code == code) {
            r.read(bytes, list, prompt);
            // true means a reader ran, not that it found any moves. Codes with no entry, such as
            // Sgf, Vlo, IndexFile and Unrecognised, give false and leave list as it was.
            return true;
        }
    }
    return false;
}

}  // namespace vanto::formats
