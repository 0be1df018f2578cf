/*
 * Turns an SGF RE value into a translated sentence. The special values for a draw, no result and
 * an unknown result are matched first. After that, a "B+" or "W+" prefix picks the winner, and the
 * rest is read either as a score, formatted with a singular or plural pattern, or as a reason code
 * looked up in a table. Text that fits none of these comes back trimmed but otherwise unchanged.
 */
#include "record/result_words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "base/text_util.h"
#include "base/ui_text.h"

namespace vanto {

namespace {

// Needs at least one digit and at most one dot, with nothing else. "3.5", "12" and ".5" pass,
// while "." and "3.5.1" fail. A sign or blank also fails, so "B+-2" goes on to the reason table
// and, matching no code, is returned as it is.
bool isNumber(std::string_view text) {
    if (text.empty()) return false;
    bool digit = false;
    int dots = 0;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
        else if (c == '.') ++dots;
        else return false;
    }
    return digit && dots <= 1;
}

// The whole sentence for each winner, so a translation can word it freely.
struct Reason {
    const char* code;
    const char* black;
    const char* white;
};

// Codes are compared with equalsNoCase. The empty code catches a bare "B+" with nothing after the
// plus, and "?" catches "W+?".
constexpr std::array<Reason, 8> kReasons{{
    {"R", VANTO_TEXT_NOOP("Record", "Black wins by resignation"),
     VANTO_TEXT_NOOP("Record", "White wins by resignation")},
    {"Resign", VANTO_TEXT_NOOP("Record", "Black wins by resignation"),
     VANTO_TEXT_NOOP("Record", "White wins by resignation")},
    {"T", VANTO_TEXT_NOOP("Record", "Black wins on time"), VANTO_TEXT_NOOP("Record", "White wins on time")},
    {"Time", VANTO_TEXT_NOOP("Record", "Black wins on time"),
     VANTO_TEXT_NOOP("Record", "White wins on time")},
    {"F", VANTO_TEXT_NOOP("Record", "Black wins by forfeit"),
     VANTO_TEXT_NOOP("Record", "White wins by forfeit")},
    {"Forfeit", VANTO_TEXT_NOOP("Record", "Black wins by forfeit"),
     VANTO_TEXT_NOOP("Record", "White wins by forfeit")},
    {"", VANTO_TEXT_NOOP("Record", "Black wins"), VANTO_TEXT_NOOP("Record", "White wins")},
    {"?", VANTO_TEXT_NOOP("Record", "Black wins"), VANTO_TEXT_NOOP("Record", "White wins")},
}};

}  // namespace

std::string resultInWords(std::string_view result) {
    // Every comparison below works on the trimmed text, so " B+R " reads the same as "B+R".
    const std::string text(trimmed(result));
    if (text == "0" || equalsNoCase(text, "Draw") || equalsNoCase(text, "Jigo"))
        return uiText("Record", "Draw");
    if (equalsNoCase(text, "Void")) return uiText("Record", "No result");
    if (text == "?") return uiText("Record", "Unknown result");
    // A '+' must stand second, so "B" alone or "Black" is returned unchanged.
    if (text.size() < 2 || text[1] != '+') return text;
    // Lower-case "b+r" and "w+3" are accepted too.
    const char colour = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (colour != 'B' && colour != 'W') return text;
    const bool black = colour == 'B';
    const std::string how = text.substr(2);
    if (isNumber(how)) {
        // Only a value equal to 1 takes the singular, so "1", "1.0" and "01" give "point" while
        // "0.5" and "1.5" give "points". The number is passed on as written, so "W+3.50" keeps
        // "3.50".
        const bool one = std::strtod(how.c_str(), nullptr) == 1.0;
        const char* pattern = black ? (one ? VANTO_TEXT_NOOP("Record", "Black wins by %1 point")
                                           : VANTO_TEXT_NOOP("Record", "Black wins by %1 points"))
                                    : (one ? VANTO_TEXT_NOOP("Record", "White wins by %1 point")
                                           : VANTO_TEXT_NOOP("Record", "White wins by %1 points"));
        return formatText(uiText("Record", pattern), {how});
    }
    for (const auto& reason : kReasons) {
        if (equalsNoCase(how, reason.code)) return uiText("Record", black ? reason.black : reason.white);
    }
    // An unknown reason such as "B+X" comes back as the trimmed text.
    return text;
}

}  // namespace vanto
