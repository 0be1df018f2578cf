#include "record/formats/ngf_format.h"

#include <algorithm>
#include <cctype>

#include "base/atomic_file.h"
#include "base/text_util.h"
#include "record/formats/byte_text.h"
#include "record/formats/flat_readers.h"
#include "record/sgf_writer.h"

namespace vanto::formats {
namespace {

constexpr size_t kHeaderLines = 12;

bool isWebAddress(std::string_view line) {
    const std::string lower = toLowerAscii(line.substr(0, 8));
    return startsWith(lower, "http://") || startsWith(lower, "https://") || startsWith(lower, "www.");
}

// A count is one to six digits with trailing spaces ignored: "12 " counts, but "-3" or "1234567"
// does not.
bool isCount(std::string_view line) {
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    if (line.empty() || line.size() > 6) return false;
    for (char c : line) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool hasMoveLineShape(std::string_view line) { return line.size() == 9 && startsWith(line, "PM"); }

bool validLetter(char c) { return c >= 'B' && c <= 'T'; }

// A move line: "PMA", the move number's letter, the colour, then X Y Y X
// with 'A' + x and 'A' + y; "AAAA" is a pass.
void readMoveLine(std::string_view line, MoveList& list) {
    // The layout is 'PMA' at 0 to 2, the move letter at 3, the colour at 4 and X Y Y X at 5 to 8;
    // only 5 and 6 are used for the point.
    if (line.size() != 9 || (line[4] != 'B' && line[4] != 'W')) return;
    const PointType type = line[4] == 'B' ? PointType::BlackMove : PointType::WhiteMove;
    if (line.substr(5) == "AAAA") {
        list.add(kPass, kPass, type);
        return;
    }
    // B to T give 1 to 19 once 'A' is subtracted: "PMABBDPPD" is black at (3, 15). 'A' would give
    // 0, so it is accepted only as the "AAAA" pass.
    if (!validLetter(line[5]) || !validLetter(line[6])) return;
    list.add(line[5] - 'A', line[6] - 'A', type);
}

// Digits mixed with '.', '-' or '+' in any order, with at least one digit: "6.5" and "-0.5" pass,
// while "" and "." fail.
bool isNumber(std::string_view text) {
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c != '.' && c != '-' && c != '+') return false;
    }
    return digit;
}

std::string orUnknown(const std::string& text) {
    return text.empty() ? std::string(kNgfUnknown) : text;
}

}  // namespace

bool hasNgfLayout(std::string_view bytes) {
    // Only the head of the file is looked at; a line cut by its end is not
    // judged.
    constexpr size_t kHead = 8192, kMovesChecked = 20;
    // When the file is longer than the head, the head's last line may be cut short, so it is
    // dropped and not judged.
    const bool cut = bytes.size() > kHead;
    std::vector<std::string_view> lines = splitLines(bytes.substr(0, kHead));
    if (cut && !lines.empty()) lines.pop_back();
    if (lines.size() < kHeaderLines) return false;
    if (!isWebAddress(lines[4]) || !isCount(lines[11])) return false;
    // At most 20 move lines are checked, and only those the head holds; a count of 0 checks none.
    const size_t n = std::min<size_t>(static_cast<size_t>(leadingInt(lines[11])), kMovesChecked);
    for (size_t i = kHeaderLines; i < lines.size() && i < kHeaderLines + n; ++i) {
        if (!hasMoveLineShape(lines[i])) return false;
    }
    return true;
}

void readNgf(std::string_view bytes, MoveList& list) {
    std::vector<std::string_view> lines = splitLines(bytes);
    auto line = [&](size_t number) {
        // Line numbers are one-based, and past the end the result is empty, so a short file leaves
        // fields empty.
        return number <= lines.size() ? std::string(lines[number - 1]) : std::string();
    };
    GameInfo& info = list.info;
    info.event = line(1);
    info.whitePlayer = line(3);
    info.blackPlayer = line(4);
    // Event and players are set before this check, so a rejected file keeps them but gets no
    // entries.
    if (line(5) != kNgfWebAddress && !hasNgfLayout(bytes)) return;
    // Line 2 holds the board size; the move letters reach 19 lines at most.
    if (const int size = leadingInt(line(2)); size >= 2 && size <= 19) info.boardSize = size;
    addHandicapStones(list, leadingInt(line(6)));
    // Line 8 is the komi.
    if (const std::string komi = std::string(trimmed(line(8))); isNumber(komi)) info.komi = komi;
    info.date = line(9);
    info.result = line(11);
    // Line 12 counts the move lines; no more are read than the file holds.
    const size_t n = static_cast<size_t>(std::max(leadingInt(line(12)), 0));
    const size_t end = std::min(lines.size(), kHeaderLines + n);
    for (size_t i = kHeaderLines; i < end; ++i) readMoveLine(lines[i], list);
}

std::string ngfText(const CVariationTree& tree) {
    const GameInfo& info = tree.gameInfo();
    std::string moves;
    int handicap = 0, number = 0;
    ItemHandle game = tree.firstGame();
    for (ItemHandle item = game ? tree.firstChild(game) : kNoItem; item; item = tree.nextSibling(item)) {
        if (!tree.isPointItem(item)) continue;
        ElementRecord e = tree.decode(item);
        // Only black setup stones before the first move count as handicap.
        if (e.pointType() == PointType::AddBlack && number == 0) ++handicap;
        if (!e.isMove() || e.x <= 0 || e.y <= 0) continue;
        ++number;
        const bool pass = e.x == kPass && e.y == kPass;
        char x = pass ? 'A' : static_cast<char>('A' + e.x), y = pass ? 'A' : static_cast<char>('A' + e.y);
        moves += "PMA";
        // The letter wraps every 26 moves: move 1 is 'B', move 25 'Z', move 26 'A', move 27 'B'.
        moves += static_cast<char>('A' + number % 26);
        moves += e.pointType() == PointType::BlackMove ? 'B' : 'W';
        // The reader uses only the first two letters; the Y X copy completes the nine-character
        // line shape.
        moves += {x, y, y, x};
        moves += "\r\n";
    }
    std::string text;
    auto put = [&](std::string_view line) {
        text += line;
        text += "\r\n";
    };
    put(orUnknown(info.event));
    put(std::to_string(info.boardSize));
    // White on line 3 and black on line 4, as NGF files are read.
    put(orUnknown(info.whitePlayer));
    put(orUnknown(info.blackPlayer));
    put(kNgfWebAddress);
    put(std::to_string(handicap));
    put("0");
    put(info.komi.empty() ? std::string("0") : info.komi);
    put(orUnknown(info.date));
    put(handicap == 0 ? "10" : "0");
    put(orUnknown(info.result));
    put(std::to_string(number));
    return text + moves;
}

Status writeNgf(const CVariationTree& tree, const std::string& path) {
    return writeFileAtomically(path, ngfText(tree));
}

}  // namespace vanto::formats
