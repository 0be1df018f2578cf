// The "[Header]" text format: a header of "Key=value" lines up to a line
// starting with "[Data", then one data line per stone:
//   "DC?B??0..."  column D, row C (A = 1), colour B or W at the fourth
//                 character; '0' at the seventh makes it a setup stone.
// Four data lines of another shape are tolerated; the fifth ends the read.
#include <array>

#include "base/ui_text.h"
#include "base/user_prompt.h"
#include "record/formats/byte_text.h"
#include "record/formats/flat_readers.h"

namespace vanto::formats {
namespace {

struct HeaderKey {
    std::string_view start;   // the first five characters of the line
    size_t skip;              // characters before the value
    size_t dropTail;          // characters after it
    std::string GameInfo::*field;
};

constexpr std::array kKeys = {
    HeaderKey{"Title", 7, 1, &GameInfo::event},
    HeaderKey{"BMemb", 7, 0, &GameInfo::blackPlayer},
    HeaderKey{"WMemb", 7, 0, &GameInfo::whitePlayer},
    HeaderKey{"Date=", 5, 0, &GameInfo::date},
    HeaderKey{"Write", 7, 0, &GameInfo::recordedBy},
    HeaderKey{"Copyr", 10, 0, &GameInfo::copyright},
    HeaderKey{"Place", 6, 0, &GameInfo::place},
    HeaderKey{"Winne", 7, 0, &GameInfo::result},
    HeaderKey{"Comme", 8, 0, &GameInfo::background},
    HeaderKey{"Rule=", 5, 0, &GameInfo::gameRule},
};

void readHeaderLine(std::string_view line, GameInfo& info) {
    for (const HeaderKey& key : kKeys) {
        if (startsWith(line, key.start)) {
            info.*key.field = std::string(middle(line, key.skip, key.dropTail));
            return;
        }
    }
}

bool isRowOrColumn(char c) { return c >= 'A' && c <= 'S'; }

// False when the line is not a stone.
bool readDataLine(std::string_view line, MoveList& list) {
    if (!isRowOrColumn(line[0]) || !isRowOrColumn(line[1])) return false;
    char colour = line[3];
    if (colour != 'B' && colour != 'W') return false;
    bool setup = line[6] == '0';
    bool black = colour == 'B';
    const PointType type = setup ? (black ? PointType::AddBlack : PointType::AddWhite)
                                 : (black ? PointType::BlackMove : PointType::WhiteMove);
    list.add(line[0] - 'A' + 1, line[1] - 'A' + 1, type);
    return true;
}

}  // namespace

void readHeaderText(std::string_view bytes, MoveList& list, UserPrompt* prompt) {
    std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.empty() || lines[0] != "[Header]") return;
    size_t i = 1;
    for (; i < lines.size() && !startsWith(lines[i], "[Data"); ++i) readHeaderLine(lines[i], list.info);
    int misfits = 0;
    for (++i; i < lines.size(); ++i) {
        if (lines[i].size() < 9) continue;
        if (readDataLine(lines[i], list)) continue;
        if (++misfits == 5) {
            if (prompt) prompt->message("", uiText("Record", "Failed to read the file"));
            list.dropEntries();
            return;
        }
    }
}

}  // namespace vanto::formats
