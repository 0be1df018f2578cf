/*
 * Walks the SGF text once, keeping the last two non-blank characters. After ";B" or ";W" it reads
 * one [xy] value, and after "AB" or "AW" it reads every value that follows. Each point on the
 * board goes into the list in text order. CR, LF and spaces are skipped everywhere, even inside a
 * value, so "[ p d ]" reads as [pd].
 */
#include "record/formats/main_line_scan.h"

namespace vanto::formats {
namespace {

bool isBlank(char c) { return c == '\r' || c == '\n' || c == ' '; }

size_t skipBlanks(std::string_view text, size_t at) {
    while (at < text.size() && isBlank(text[at])) ++at;
    return at;
}

// Letters a to s give 1 to 19 and anything else gives 0, which scanMainLine drops, so a pass
// written "tt" is not stored.
int coordinate(char c) { return c >= 'a' && c <= 's' ? c - 'a' + 1 : 0; }

// One "[xy]" value from `at` (blanks skipped before it and inside it);
// returns the position after it, or npos when there is none.
size_t readValue(std::string_view text, size_t at, int& x, int& y) {
    at = skipBlanks(text, at);
    if (at >= text.size() || text[at] != '[') return std::string_view::npos;
    char parts[3];
    for (char& part : parts) {
        at = skipBlanks(text, at + 1);
        if (at >= text.size()) return std::string_view::npos;
        part = text[at];
    }
    if (parts[2] != ']') return std::string_view::npos;
    x = coordinate(parts[0]);
    y = coordinate(parts[1]);
    return at + 1;
}

}  // namespace

void scanMainLine(std::string_view text, MoveList& list) {
    char window[2] = {'.', '.'};
    for (size_t at = 0; at < text.size(); ++at) {
        char c = text[at];
        if (isBlank(c)) continue;
        window[0] = window[1];
        window[1] = c;
        std::optional<PointType> type;
        bool many = false;
        if (window[0] == ';' && (c == 'W' || c == 'B'))
            type = c == 'B' ? PointType::BlackMove : PointType::WhiteMove;
        if (window[0] == 'A' && (c == 'B' || c == 'W')) {
            type = c == 'B' ? PointType::AddBlack : PointType::AddWhite;
            many = true;
        }
        if (!type) continue;
        window[0] = window[1] = '.';
        int x = 0, y = 0;
        for (size_t next; (next = readValue(text, at + 1, x, y)) != std::string_view::npos;) {
            // at moves to the closing ']' because the loop's own ++at then steps past it.
            at = next - 1;
            if (x > 0 && y > 0) list.add(x, y, *type);
            // A move takes one value; setup stones keep reading values until one fails to parse.
            if (!many) break;
        }
    }
}

}  // namespace vanto::formats
