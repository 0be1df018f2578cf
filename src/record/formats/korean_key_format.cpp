// The Korean key text format, starting with "[MAIN]": stones are written as
// "=C,x,y," with the colour code C ('1' black, '2' white, '0' erase) and x, y
// from 0 to 18. The game information follows EUC-KR keys:
//   date "B4EB B1B9 C0CF =", result "B4EB B1B9 B0E1 B0FA =" (up to CR)
//   black "C8E6 B9F8 =", white "B9E9 B9F8 =" (up to '[')
#include "record/formats/byte_text.h"
#include "record/formats/flat_readers.h"

namespace vanto::formats {
namespace {

using namespace std::string_view_literals;

// Reads decimal digits at `at` followed by `end`; advances past the end.
bool numberThen(std::string_view text, size_t& at, char end, int& value) {
    size_t start = at;
    value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 4) {
        value = value * 10 + (text[at] - '0');
        ++at;
    }
    if (at == start || at >= text.size() || text[at] != end) return false;
    ++at;
    return true;
}

// "=C,x,y," starting at the '='.
bool readStone(std::string_view text, size_t at, MoveList& list) {
    int colour = byteAt(text, at + 1);
    if (colour < '0' || colour > '2' || byteAt(text, at + 2) != ',') return false;
    at += 3;
    int x = 0, y = 0;
    if (!numberThen(text, at, ',', x) || !numberThen(text, at, ',', y)) return false;
    if (x > 18 || y > 18) return false;
    static constexpr PointType kTypes[] = {PointType::Erase, PointType::BlackMove, PointType::WhiteMove};
    list.add(x + 1, y + 1, kTypes[colour - '0']);
    return true;
}

bool ignoredWhileSearching(char c) { return c == '\r' || c == '\n' || c == ' '; }

// The position after the key, skipping CR, LF and spaces between the key's
// bytes; npos when absent.
size_t findKey(std::string_view text, std::string_view key) {
    for (size_t start = 0; start < text.size(); ++start) {
        if (text[start] != key[0]) continue;
        size_t at = start, k = 0;
        while (k < key.size() && at < text.size()) {
            if (text[at] == key[k]) {
                ++k;
                ++at;
            } else if (k > 0 && ignoredWhileSearching(text[at])) {
                ++at;
            } else {
                break;
            }
        }
        if (k == key.size()) return at;
    }
    return std::string_view::npos;
}

std::string valueAfter(std::string_view text, std::string_view key, char end) {
    size_t at = findKey(text, key);
    if (at == std::string_view::npos) return {};
    size_t stop = text.find(end, at);
    return std::string(text.substr(at, stop == std::string_view::npos ? stop : stop - at));
}

}  // namespace

void readKoreanKeyText(std::string_view bytes, MoveList& list) {
    for (size_t at = bytes.find('='); at != std::string_view::npos; at = bytes.find('=', at + 1)) {
        readStone(bytes, at, list);
    }
    if (!list.readOk()) return;
    list.info.date = valueAfter(bytes, "\xB4\xEB\xB1\xB9\xC0\xCF="sv, '\r');
    list.info.result = valueAfter(bytes, "\xB4\xEB\xB1\xB9\xB0\xE1\xB0\xFA="sv, '\r');
    list.info.blackPlayer = valueAfter(bytes, "\xC8\xE6\xB9\xF8="sv, '[');
    list.info.whitePlayer = valueAfter(bytes, "\xB9\xE9\xB9\xF8="sv, '[');
}

}  // namespace vanto::formats
