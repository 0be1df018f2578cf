#pragma once
// Index files (".igo"): text lines joined by CR LF, no line end after the
// last. Line 1 is "VanteloKifuStudio"; line 2 the folder's absolute path
// ending in a separator; line 3 the folder's own name and a separator;
// every further line a record file's path relative to that folder.

#include <string>
#include <vector>

#include "base/result.h"

namespace vanto::library {

// The files an index file lists (folder + line). Fails when the file cannot
// be read or its first line is not exactly the product name. Backslashes
// of index files made on Windows read as '/'.
Result<std::vector<std::string>> readIndexFileList(const std::string& path);

// The index file of a folder: every file of the folder tree (in
// listFolderTree's order) whose extension equals `extension` ("sgf" or
// ".sgf"), compared without regard to ASCII case.
Result<std::string> indexFileText(const std::string& folder, const std::string& extension);
Status writeIndexFile(const std::string& folder, const std::string& extension, const std::string& path);

}  // namespace vanto::library
