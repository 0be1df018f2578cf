// The EVENT text format:
//   EVENT                      first line
//   (two lines skipped)
//   >W: _White_ _Black_ ...    the players, each between " _" and "_ "
//   Event: ... / Date: ... / Venue: ... / Result: ...
//   ENDCO...                   end of the header
//   B  q16                     moves: colour, then after the first space
//                              at or after position 2 a column letter (no i)
//                              and a row counted from the bottom
#include "record/formats/byte_text.h"
#include "record/formats/flat_readers.h"

namespace vanto::formats {
namespace {

// The text between " _" and the next "_ " from `from`; advances from.
std::string underscoredName(std::string_view line, size_t& from) {
    size_t start = line.find(" _", from);
    if (start == std::string_view::npos) {
        from = line.size();
        return {};
    }
    start += 2;
    size_t end = line.find("_ ", start);
    if (end == std::string_view::npos) {
        from = line.size();
        return {};
    }
    from = end + 1;
    return std::string(line.substr(start, end - start));
}

void readHeaderLine(std::string_view line, GameInfo& info) {
    if (startsWith(line, ">W: _")) {
        size_t from = 0;
        info.whitePlayer = underscoredName(line, from);
        info.blackPlayer = underscoredName(line, from);
    } else if (startsWith(line, "Event")) {
        info.event = std::string(middle(line, 7));
    } else if (startsWith(line, "Date:")) {
        info.date = std::string(middle(line, 6));
    } else if (startsWith(line, "Venue")) {
        info.place = std::string(middle(line, 7));
    } else if (startsWith(line, "Resul")) {
        info.result = std::string(middle(line, 8));
    }
}

int columnOf(char letter) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    if (letter < 'a' || letter > 'z' || letter == 'i') return 0;
    return letter < 'i' ? letter - 'a' + 1 : letter - 'a';
}

void readMoveLine(std::string_view line, MoveList& list) {
    if (line.size() < 6 || (line[0] != 'W' && line[0] != 'B')) return;
    size_t space = line.find(' ', 2);
    if (space == std::string_view::npos || space + 1 >= line.size()) return;
    int column = columnOf(line[space + 1]);
    int row = leadingInt(line.substr(space + 2), 0);
    int y = 20 - row;
    if (column < 1 || column > 19 || row < 1 || row > 19) return;
    list.add(column, y, line[0] == 'B' ? PointType::BlackMove : PointType::WhiteMove);
}

}  // namespace

void readEventText(std::string_view bytes, MoveList& list) {
    std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.empty() || lines[0] != "EVENT") return;
    size_t i = 3;
    for (; i < lines.size() && !startsWith(lines[i], "ENDCO"); ++i) readHeaderLine(lines[i], list.info);
    for (++i; i < lines.size(); ++i) readMoveLine(lines[i], list);
}

}  // namespace vanto::formats
