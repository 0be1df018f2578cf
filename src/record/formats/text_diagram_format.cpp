// A part of a 19 board drawn with two-byte GBK characters, one per point:
// ● (A1 F1) a black stone, ○ (A1 F0) a white one, box-drawing characters
// empty points. The first drawing character found tells the corner the
// drawing lies in; its line gives the number of columns, the lines up to the
// first empty one the number of rows. Later rows are read from the same
// byte column as the first and are taken to be as long as the first; a
// shorter row has empty points at its end.
#include <algorithm>
#include <array>

#include "record/formats/byte_text.h"
#include "record/formats/flat_readers.h"

namespace vanto::formats {
namespace {

using namespace std::string_view_literals;

struct Anchor {
    std::string_view character;
    bool right;
    bool bottom;
};

constexpr std::array kAnchors = {
    Anchor{"\xA9\xB0"sv, false, false}, Anchor{"\xA9\xB3"sv, false, false},
    Anchor{"\xA9\xD0"sv, true, false},  Anchor{"\xA9\xD3"sv, true, false},
    Anchor{"\xA9\xC0"sv, false, true},  Anchor{"\xA9\xB8"sv, false, true},
    Anchor{"\xA9\xC4"sv, false, true},  Anchor{"\xA9\xBB"sv, false, true},
    Anchor{"\xA9\xD8"sv, true, true},   Anchor{"\xA9\xE0"sv, true, true},
    Anchor{"\xA9\xDB"sv, true, true},   Anchor{"\xA9\xEF"sv, true, true},
    Anchor{"\xA1\xF1"sv, true, true},   Anchor{"\xA1\xF0"sv, true, true},
};

constexpr std::string_view kBlackStone = "\xA1\xF1"sv;
constexpr std::string_view kWhiteStone = "\xA1\xF0"sv;

}  // namespace

void readTextDiagram(std::string_view bytes, MoveList& list) {
    size_t start = std::string_view::npos;
    const Anchor* anchor = nullptr;
    for (const Anchor& a : kAnchors) {
        size_t at = bytes.find(a.character);
        if (at < start) {
            start = at;
            anchor = &a;
        }
    }
    if (!anchor) return;
    size_t lineStart = bytes.rfind('\n', start);
    const size_t column0 = start - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
    // The whole lines from the anchor's line on, up to the first empty one.
    std::vector<std::string_view> rows;
    for (std::string_view line : splitLines(bytes.substr(start - column0))) {
        if (line.empty() || rows.size() == 19) break;
        rows.push_back(line);
    }
    if (rows.empty()) return;
    const int columns = std::min<int>(19, static_cast<int>((rows[0].size() - column0) / 2));
    const int rowCount = static_cast<int>(rows.size());
    const int left = anchor->right ? 20 - columns : 1;
    const int top = anchor->bottom ? 20 - rowCount : 1;
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columns; ++c) {
            std::string_view cell = bytesAt(rows[static_cast<size_t>(r)], column0 + 2 * static_cast<size_t>(c), 2);
            if (cell == kBlackStone) list.add(left + c, top + r, PointType::AddBlack);
            else if (cell == kWhiteStone) list.add(left + c, top + r, PointType::AddWhite);
        }
    }
}

}  // namespace vanto::formats
