#pragma once
// The line the record tools show for the files they could not read:
// "2 files could not be read: junk.txt, sub", in the current language.

#include <QString>
#include <string>
#include <vector>

namespace vanto::tools_ui {

// paths: the unread files; their names alone are listed. Empty when none.
QString skippedFilesText(const std::vector<std::string>& paths);

}  // namespace vanto::tools_ui
