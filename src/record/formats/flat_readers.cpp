#include "record/formats/flat_readers.h"

#include <array>

#include "record/format_detect.h"

namespace vanto::formats {
namespace {

struct Reader {
    int code;
    void (*read)(std::string_view, MoveList&, UserPrompt*);
};

template <void (*R)(std::string_view, MoveList&)>
void withoutPrompt(std::string_view bytes, MoveList& list, UserPrompt*) {
    R(bytes, list);
}

constexpr std::array kReaders = {
    Reader{kFormatHeaderText, readHeaderText},
    Reader{kFormatEventText, withoutPrompt<readEventText>},
    Reader{kFormatHsText, withoutPrompt<readHsText>},
    Reader{kFormatGl, withoutPrompt<readGl>},
    Reader{kFormatBinaryA, withoutPrompt<readBinaryA>},
    Reader{kFormatBinaryB, withoutPrompt<readBinaryB>},
    Reader{kFormatBinaryC, withoutPrompt<readBinaryC>},
    Reader{kFormatBinaryD, withoutPrompt<readBinaryD>},
    Reader{kFormatBinaryE, withoutPrompt<readBinaryE>},
    Reader{kFormatKoreanKeys, withoutPrompt<readKoreanKeyText>},
    Reader{kFormatTextDiagram, withoutPrompt<readTextDiagram>},
    Reader{kFormatNgf, withoutPrompt<readNgf>},
};

}  // namespace

bool readFlatFormat(int code, std::string_view bytes, MoveList& list, UserPrompt* prompt) {
    for (const Reader& r : kReaders) {
        if (r.code == code) {
            r.read(bytes, list, prompt);
            return true;
        }
    }
    return false;
}

}  // namespace vanto::formats
