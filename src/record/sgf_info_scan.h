#pragma once
// The game-information scan: indexes an SGF file without building a tree.
// Reads GN, EV, DT, RE, PC, PB and PW (a later value replaces an earlier
// one, empty values are ignored) and notes whether any comment occurs. When
// none of the seven is found, the long names "Gamename[", "EVent[",
// "Date[", "Result[" and "Place[" of the earliest files are searched
// case-insensitively.

#include <string_view>

#include "record/game_info.h"

namespace vanto {

// Fills info; true when record name, event, date, result or place is set.
bool scanSgfGameInfo(std::string_view text, GameInfo& info);

}  // namespace vanto
