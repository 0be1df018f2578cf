/*
 * Maps two-letter SGF identifiers to GameInfo's text fields and builds a readable summary of a
 * game's information. Both tables hold pointers to members, so one loop serves every field. The
 * header table lists fields in SGF header order; the summary table lists them in display order
 * with an untranslated label for each. Lookup scans the header table, and the summary walks its
 * own table, skipping empty values.
 */
#include "record/game_info.h"

#include <array>

#include "base/ui_text.h"

namespace vanto {

namespace {

// A field's position in this array is the index byte GameInfoTable packs, so packing and unpacking
// must use this same table. Board size is not here: gameInfoFieldFor('S','Z') returns nullptr.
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

// One summary line: the label is an untranslated key, translated when the text is built.
struct SummaryLine {
    const char* label;
    std::string GameInfo::*member;
    std::string GameInfo::*rank;      // shown after the value, or nullptr
};

// "Time" labels both date and time. "Result : " ends in a space, so no further ": " is added after
// it.
constexpr std::array<SummaryLine, 20> kSummary{{
    {VANTO_TEXT_NOOP("Record", "Event"), &GameInfo::event, nullptr},
    {VANTO_TEXT_NOOP("Record", "Game Round"), &GameInfo::round, nullptr},
    {VANTO_TEXT_NOOP("Record", "Time"), &GameInfo::date, nullptr},
    {VANTO_TEXT_NOOP("Record", "Place"), &GameInfo::place, nullptr},
    {VANTO_TEXT_NOOP("Record", "Black"), &GameInfo::blackPlayer, &GameInfo::blackRank},
    {VANTO_TEXT_NOOP("Record", "White"), &GameInfo::whitePlayer, &GameInfo::whiteRank},
    {VANTO_TEXT_NOOP("Record", "Result : "), &GameInfo::result, nullptr},
    {VANTO_TEXT_NOOP("Record", "Black Team"), &GameInfo::blackTeam, nullptr},
    {VANTO_TEXT_NOOP("Record", "White Team"), &GameInfo::whiteTeam, nullptr},
    {VANTO_TEXT_NOOP("Record", "Game Rule"), &GameInfo::gameRule, nullptr},
    {VANTO_TEXT_NOOP("Record", "Time Rule"), &GameInfo::timeRule, nullptr},
    {VANTO_TEXT_NOOP("Record", "Time"), &GameInfo::time, nullptr},
    {VANTO_TEXT_NOOP("Record", "Komi"), &GameInfo::komi, nullptr},
    {VANTO_TEXT_NOOP("Record", "Handicap"), &GameInfo::handicap, nullptr},
    {VANTO_TEXT_NOOP("Record", "Record Name"), &GameInfo::recordName, nullptr},
    {VANTO_TEXT_NOOP("Record", "Record Source"), &GameInfo::recordSource, nullptr},
    {VANTO_TEXT_NOOP("Record", "Commented By"), &GameInfo::commentedBy, nullptr},
    {VANTO_TEXT_NOOP("Record", "Record By"), &GameInfo::recordedBy, nullptr},
    {VANTO_TEXT_NOOP("Record", "Copyright"), &GameInfo::copyright, nullptr},
    {VANTO_TEXT_NOOP("Record", "Backgound Information"), &GameInfo::background, nullptr},
}};

}  // namespace

std::span<const GameInfoField> gameInfoHeaderFields() { return kHeaderFields; }

// A linear scan over the 22 entries, comparing both characters.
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
        text += uiText("Record", line.label);
        const std::string_view label(line.label);
        // "Black" with "Name" and rank "5d" gives "Black: Name  5d"; "Result : " with "W+R" gives
        // "Result : W+R".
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
