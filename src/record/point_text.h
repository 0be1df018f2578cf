#pragma once
// Board points and their text. A point is (x, y): x the column from the left,
// y the row from the top, both from 1; (50, 50) is a pass and (0, 0) means
// no point. The text of a point is the column letter ('A' + x - 1, skipping
// I) followed by the row counted from the bottom, as in D16.

#include <string>
#include <string_view>

namespace vanto {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

inline constexpr int kPass = 50;
inline constexpr int kMaxBoardSize = 29;
inline constexpr Point kPassPoint{kPass, kPass};
inline constexpr Point kNoPoint{0, 0};

inline bool isPass(Point p) { return p.x == kPass && p.y == kPass; }

// 'A' for 1, 'H' for 8, 'J' for 9 ... the letter I is skipped.
char columnLetter(int x);

// "D16" for (4, 4) on 19 lines; "pass" for a pass.
std::string pointText(Point p, int boardSize);
// The same into a buffer of at least kPointTextMax bytes; returns the length.
inline constexpr size_t kPointTextMax = 16;
size_t formatPointText(Point p, int boardSize, char* out);

// Reverses pointText with the given board size. The text may carry a node
// name after ':', which is ignored here. Rows beyond the board decode as
// (0, 0); "pass" decodes as (50, 50).
Point decodePointText(std::string_view text, int boardSize);

}  // namespace vanto
