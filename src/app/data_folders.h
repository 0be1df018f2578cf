#pragma once
// Where the program keeps its files, without Qt (vanto-cli and the core):
//
// dataFolder(): the per-user data folder (libraries, GoSet.ini, autosaves):
//   $VANTO_DATA_DIR, else $XDG_DATA_HOME/vanto, else ~/.local/share/vanto.
// resourceFolder(): the read-only folder beside the executable
//   (<exe dir>/resources); $VANTO_RESOURCE_DIR overrides it.
// The window's app_ui::dataDir() and resourceDir() follow the same rules.

#include <filesystem>

namespace vanto {

std::filesystem::path dataFolder();
std::filesystem::path resourceFolder();

}  // namespace vanto
