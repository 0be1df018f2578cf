#pragma once
// Positions drawn as text for the board tests: one string per row from the
// top, 'X' black, 'O' white, '.' empty; spaces are ignored.

#include <string>
#include <vector>

#include "board/board_position.h"

namespace vanto::test {

inline std::string stripSpaces(const std::string& row) {
    std::string out;
    for (char c : row) {
        if (c != ' ') out += c;
    }
    return out;
}

// Sets the drawn stones up on a fresh board of the rows' size (setup stones,
// numbered -1, no captures).
inline void drawBoard(BoardPosition& position, const std::vector<std::string>& rows) {
    position.setSize(static_cast<int>(rows.size()));
    for (int y = 1; y <= static_cast<int>(rows.size()); ++y) {
        const std::string row = stripSpaces(rows[y - 1]);
        for (int x = 1; x <= static_cast<int>(row.size()); ++x) {
            if (row[x - 1] == 'X') position.place(x, y, -1, 0, PointType::AddBlack, true);
            if (row[x - 1] == 'O') position.place(x, y, -1, 0, PointType::AddWhite, true);
        }
    }
}

inline std::vector<std::string> asciiBoard(const BoardPosition& position) {
    std::vector<std::string> rows;
    for (int y = 1; y <= position.size(); ++y) {
        std::string row;
        for (int x = 1; x <= position.size(); ++x) {
            const int c = position.colourAt(x, y);
            row += c == kColourBlack ? 'X' : c == kColourWhite ? 'O' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

inline std::vector<std::string> stripped(const std::vector<std::string>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(stripSpaces(r));
    return out;
}

}  // namespace vanto::test
