/*
 * Names each library for messages and places its files in "MyGoDb" under a data folder.
 */
#include "library/library_files.h"

namespace vanto::library {

const char* libraryName(LibraryKind kind) {
    return kind == LibraryKind::Game ? "game library" : "teaching library";
}

LibraryFiles LibraryFiles::inDataDir(const std::filesystem::path& dataDir) {
    return LibraryFiles{dataDir / "MyGoDb"};
}

}  // namespace vanto::library
