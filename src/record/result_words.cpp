#include "record/result_words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "base/text_util.h"

namespace vanto {

namespace {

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

struct Reason {
    const char* code;
    const char* words;
};

constexpr std::array<Reason, 8> kReasons{{
    {"R", "by resignation"}, {"Resign", "by resignation"}, {"T", "on time"},
    {"Time", "on time"},     {"F", "by forfeit"},         {"Forfeit", "by forfeit"},
    {"", ""},                {"?", ""},
}};

}  // namespace

std::string resultInWords(std::string_view result) {
    const std::string text(trimmed(result));
    if (text == "0" || equalsNoCase(text, "Draw") || equalsNoCase(text, "Jigo")) return "Draw";
    if (equalsNoCase(text, "Void")) return "No result";
    if (text == "?") return "Unknown result";
    if (text.size() < 2 || text[1] != '+') return text;
    const char colour = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (colour != 'B' && colour != 'W') return text;
    const std::string winner = colour == 'B' ? "Black wins" : "White wins";
    const std::string how = text.substr(2);
    if (isNumber(how)) {
        return winner + " by " + how + (std::strtod(how.c_str(), nullptr) == 1.0 ? " point" : " points");
    }
    for (const auto& reason : kReasons) {
        if (equalsNoCase(how, reason.code)) {
            return *reason.words ? winner + " " + reason.words : winner;
        }
    }
    return text;
}

}  // namespace vanto
