#pragma once
// First-run library files: the seed copies "GoTeach1.db", "GoDb1.db" and
// "GoData1.db" from the read-only resource folder become "MyGoDb/GoTeach.db",
// "MyGoDb/GoDb.db" and "MyGoDb/GoData.db" in the data folder. Nothing is
// ever overwritten: the teaching library goes first, and only when that copy
// succeeds are the other two tried (and the run counts as a first run).

#include <filesystem>

namespace vanto {

// Returns true when this call copied the libraries (the first-run flag).
bool prepareLibraryFiles(const std::filesystem::path& resourceDir,
                         const std::filesystem::path& dataDir);

}  // namespace vanto
