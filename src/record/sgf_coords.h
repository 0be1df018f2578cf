#pragma once
// SGF point letters: 'a' to 'z' for lines 1 to 26, then 'A' to 'Z' for
// lines 27 to 52, so every supported board size has a letter per line.

namespace vanto {

// 1..52 for a point letter, 0 for anything else.
constexpr int sgfCoordinate(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 1;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 27;
    return 0;
}

// The letter of a line 1..52.
constexpr char sgfLetter(int line) {
    return static_cast<char>(line <= 26 ? 'a' + line - 1 : 'A' + line - 27);
}

}  // namespace vanto
