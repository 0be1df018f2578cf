/*
 * Converts board points to texts such as D16 and back, counting rows from the bottom and skipping
 * the letter I.
 */
#include "record/point_text.h"

namespace vanto {

char columnLetter(int x) {
    // Columns from 9 on move one letter up. Example: x = 9 gives 'A' + 8 + 1 = 'J'.
    return static_cast<char>('A' + x - 1 + (x > 8 ? 1 : 0));
}

// Writes without a terminating zero and returns the length. The row is boardSize - y + 1, so (4,
// 4) on 19 gives 16. A y beyond the board gives 0 or a negative row written with '-': y = 21 on 19
// gives "-1".
size_t formatPointText(Point p, int boardSize, char* out) {
    if (isPass(p)) {
        out[0] = 'p', out[1] = 'a', out[2] = 's', out[3] = 's';
        return 4;
    }
    size_t length = 0;
    out[length++] = columnLetter(p.x);
    int row = boardSize - p.y + 1;
    if (row < 0) {
        out[length++] = '-';
        row = -row;
    }
    char digits[12];
    size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + row % 10);
        row /= 10;
    } while (row > 0);
    while (count > 0) out[length++] = digits[--count];
    return length;
}

std::string pointText(Point p, int boardSize) {
    char text[kPointTextMax];
    return std::string(text, formatPointText(p, boardSize, text));
}

Point decodePointText(std::string_view text, int boardSize) {
    if (text.substr(0, 4) == "pass") return kPassPoint;
    if (text.empty()) return kNoPoint;
    const auto letter = static_cast<unsigned char>(text[0]);
    // Columns past Z (26 to 29 on the largest boards) continue with the
    // characters that follow Z.
    if (letter < 'A' || letter > 'A' + kMaxBoardSize) return kNoPoint;
    // Letters below 'I' give 'A' = 1; later letters give 'J' = 9.
    const int x = letter < 'I' ? letter - 64 : letter - 65;
    int number = 0;
    size_t i = 1;
    // Digits stop being read once the number reaches 1000, which keeps it bounded. Anything after
    // the digits, such as ":name", is ignored.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && number < 1000; ++i) {
        number = number * 10 + (text[i] - '0');
    }
    // A letter with no digits after it is no point.
    if (i == 1) return kNoPoint;
    const int y = boardSize - number + 1;
    if (y > boardSize || y < 1 || x < 1 || x > boardSize) return kNoPoint;
    return {x, y};
}

}  // namespace vanto
