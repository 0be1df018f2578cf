#pragma once
// "RegServer" / "UnregServer": installs or removes the per-user desktop
// entry and the record mime types, then refreshes the desktop's caches
// with update-mime-database and update-desktop-database when they exist.

#include "base/result.h"

namespace vanto::shell {

Status registerDesktopIntegration();
void unregisterDesktopIntegration();
// Runs update-mime-database and update-desktop-database on the user's folders.
void refreshDesktopCaches();

}  // namespace vanto::shell
