#pragma once
// Where BoardSettings live between runs: the value "BoardType" (the 824-byte
// block) in the group "Settings" of the settings of organisation "Go",
// application "VanteloKifuStudio 8.74".

#include "board/board_settings.h"

namespace vanto::board_ui {

// The stored settings; the defaults when the value is missing or damaged
// (*missing tells which, for the first-run work of the caller).
BoardSettings loadBoardSettings(bool* missing = nullptr);
void storeBoardSettings(const BoardSettings& settings);

}  // namespace vanto::board_ui
