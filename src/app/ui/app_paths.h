#pragma once
// Where the program keeps its files.
//
// dataDir(): the per-user data folder (libraries, GoSet.ini, autosaves):
//   $VANTO_DATA_DIR, else $XDG_DATA_HOME/vanto, else ~/.local/share/vanto.
// resourceDir(): the read-only folder beside the executable
//   (<exe dir>/resources: sounds, phrase lists, manual, seed libraries);
//   $VANTO_RESOURCE_DIR overrides it.

#include <QString>

namespace vanto::app_ui {

QString dataDir();          // created on first use
QString resourceDir();
QString resourcePath(const QString& relative);
QString dataPath(const QString& relative);
QString xdgDataHome();      // $XDG_DATA_HOME or ~/.local/share
QString goSetIniPath();     // <data dir>/GoSet.ini

}  // namespace vanto::app_ui
