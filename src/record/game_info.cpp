#include "record/game_info.h"

#include <array>

namespace vanto {

namespace {

constexpr std::array<GameInfoField, 22> kHeaderFields{{
    {"GN", &GameInfo::recordName},   {"GC", &GameInfo::background},
    {"EV", &GameInfo::event},        {"RO", &GameInfo::round},
    {"DT", &GameInfo::date},         {"PC", &GameInfo::place},
    {"PB", &GameInfo::blackPlayer},  {"BR", &GameInfo::blackRank},
    {"BT", &GameInfo::blackTeam},    {"PW", &GameInfo::whitePlayer},
    {"WR", &GameInfo::whiteRank},    {"WT", &GameInfo::whiteTeam},
    {"TM", &GameInfo::time},         {"OT", &GameInfo::timeRule},
    {"RU", &GameInfo::gameRule},     {"KM", &GameInfo::komi},
    {"HA", &GameInfo::handicap},     {"RE", &GameInfo::result},
    {"US", &GameInfo::recordedBy},   {"SO", &GameInfo::recordSource},
    {"AN", &GameInfo::commentedBy},  {"CP", &GameInfo::copyright},
}};

struct SummaryLine {
    const char* label;
    std::string GameInfo::*member;
    std::string GameInfo::*rank;      // shown after the value, or nullptr
};

constexpr std::array<SummaryLine, 20> kSummary{{
    {"Event", &GameInfo::event, nullptr},
    {"Game Round", &GameInfo::round, nullptr},
    {"Time", &GameInfo::date, nullptr},
    {"Place", &GameInfo::place, nullptr},
    {"Black", &GameInfo::blackPlayer, &GameInfo::blackRank},
    {"White", &GameInfo::whitePlayer, &GameInfo::whiteRank},
    {"Result : ", &GameInfo::result, nullptr},
    {"Black Team", &GameInfo::blackTeam, nullptr},
    {"White Team", &GameInfo::whiteTeam, nullptr},
    {"Game Rule", &GameInfo::gameRule, nullptr},
    {"Time Rule", &GameInfo::timeRule, nullptr},
    {"Time", &GameInfo::time, nullptr},
    {"Komi", &GameInfo::komi, nullptr},
    {"Handicap", &GameInfo::handicap, nullptr},
    {"Record Name", &GameInfo::recordName, nullptr},
    {"Record Source", &GameInfo::recordSource, nullptr},
    {"Commented By", &GameInfo::commentedBy, nullptr},
    {"Record By", &GameInfo::recordedBy, nullptr},
    {"Copyright", &GameInfo::copyright, nullptr},
    {"Backgound Information", &GameInfo::background, nullptr},
}};

}  // namespace

std::span<const GameInfoField> gameInfoHeaderFields() { return kHeaderFields; }

const GameInfoField* gameInfoFieldFor(char first, char second) {
    for (const auto& field : kHeaderFields) {
        if (field.sgfId[0] == first && field.sgfId[1] == second) return &field;
    }
    return nullptr;
}

std::string GameInfo::summaryText() const {
    std::string text;
    for (const auto& line : kSummary) {
        const std::string& value = this->*line.member;
        if (value.empty()) continue;
        text += line.label;
        const std::string_view label(line.label);
        if (!label.ends_with(' ')) text += ": ";
        text += value;
        if (line.rank && !(this->*line.rank).empty()) {
            text += "  ";
            text += this->*line.rank;
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace vanto
