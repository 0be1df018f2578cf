#pragma once
// The game information of a record: players, ranks, teams, event, round,
// date, place, result, rules, time, komi, handicap, record name, source,
// annotator, recorder, copyright, background text, and the board size.
// Values are free text in the record's own bytes; nothing is parsed.

#include <cstdint>
#include <span>
#include <string>

namespace vanto {

struct GameInfo {
    bool hasComments = false;         // set by the information scan when it meets "C["
    int32_t reserved[2] = {0, 0};     // copied with the object
    std::string sourcePath;           // where the record was read from or written to

    std::string whitePlayer;          // PW
    std::string blackPlayer;          // PB
    std::string blackRank;            // BR
    std::string whiteRank;            // WR
    std::string blackTeam;            // BT
    std::string whiteTeam;            // WT
    std::string recordName;           // GN
    std::string recordSource;         // SO
    std::string recordedBy;           // US
    std::string commentedBy;          // AN
    std::string copyright;            // CP
    std::string background;           // GC
    std::string event;                // EV
    std::string result;               // RE
    std::string date;                 // DT
    std::string timeRule;             // OT
    std::string place;                // PC
    std::string round;                // RO
    std::string gameRule;             // RU
    std::string time;                 // TM
    std::string komi;                 // KM
    std::string handicap;             // HA
    int boardSize = 19;               // SZ

    void reset() { *this = GameInfo(); }
    void copyFrom(const GameInfo& other) { *this = other; }

    // The non-empty fields, one per line ending in CR LF, as "label: value"
    // in display order; a rank follows its player's name after two spaces.
    std::string summaryText() const;
};

// One text field with its SGF identifier.
struct GameInfoField {
    const char* sgfId;                // "PW"
    std::string GameInfo::*member;
};

// The text fields in the order the SGF header writes them:
// GN GC EV RO DT PC PB BR BT PW WR WT TM OT RU KM HA RE US SO AN CP.
std::span<const GameInfoField> gameInfoHeaderFields();

// The field for a two-letter SGF identifier, or nullptr.
const GameInfoField* gameInfoFieldFor(char first, char second);

}  // namespace vanto
