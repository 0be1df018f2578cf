// The \HS text format: three lines skipped, then fixed header lines whose
// values sit between a fixed-width label and two closing characters:
//   4 event (from 11)   5 date (11)   6 place (12)   7 game rule (16)
//   8 time (11), joined with line 9 unless that starts with '\'
//   then white player (16), black player (16), result (13)
// Eight lines are skipped; then "STO" lines, each a word and five integers
// whose fourth item is the colour (1 black) and fifth and sixth x and y
// from 0. A line of four characters or fewer ends the moves. The handicap is
// the digit at position 2 of the game rule.
#include "record/formats/byte_text.h"
#include "record/formats/flat_readers.h"

#include <sstream>

namespace vanto::formats {
namespace {

class LineCursor {
public:
    explicit LineCursor(std::string_view bytes) : lines_(splitLines(bytes)) {}
    bool atEnd() const { return next_ >= lines_.size(); }
    std::string_view peek() const { return atEnd() ? std::string_view{} : lines_[next_]; }
    std::string_view take() { return atEnd() ? std::string_view{} : lines_[next_++]; }
    void skip(size_t n) { next_ += n; }

private:
    std::vector<std::string_view> lines_;
    size_t next_ = 0;
};

std::string value(std::string_view line, size_t from) { return std::string(middle(line, from, 2)); }

void readMoveLine(std::string_view line, MoveList& list) {
    if (!startsWith(line, "STO")) return;
    std::istringstream in{std::string(line)};
    std::string word;
    long numbers[5] = {};
    in >> word;
    for (long& n : numbers) {
        if (!(in >> n)) return;
    }
    long colour = numbers[2], x = numbers[3], y = numbers[4];
    if (x < 0 || x > 18 || y < 0 || y > 18) return;
    list.add(static_cast<int>(x) + 1, static_cast<int>(y) + 1,
             colour == 1 ? PointType::BlackMove : PointType::WhiteMove);
}

}  // namespace

void readHsText(std::string_view bytes, MoveList& list) {
    LineCursor lines(bytes);
    GameInfo& info = list.info;
    lines.skip(3);
    info.event = value(lines.take(), 11);
    info.date = value(lines.take(), 11);
    info.place = value(lines.take(), 12);
    info.gameRule = value(lines.take(), 16);
    std::string time(lines.take());
    if (!lines.atEnd() && !startsWith(lines.peek(), "\\")) time += lines.take();
    info.time = value(time, 11);
    info.whitePlayer = value(lines.take(), 16);
    info.blackPlayer = value(lines.take(), 16);
    info.result = value(lines.take(), 13);
    lines.skip(8);
    int handicap = info.gameRule.size() > 2 ? leadingInt(info.gameRule.substr(2, 1), 0) : 0;
    addHandicapStones(list, handicap, HandicapLayout::HsText);
    while (!lines.atEnd()) {
        std::string_view line = lines.take();
        if (line.size() <= 4) break;
        readMoveLine(line, list);
    }
}

}  // namespace vanto::formats
