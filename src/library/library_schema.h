#pragma once
// The tables of the three library files, their columns in the order every
// `SELECT *` returns them, and the creation of an empty file. A new game
// index or teaching file gets its first ItemDir row (the program only ever
// reads and rewrites that row) holding a root class without children.

#include <filesystem>
#include <string>

#include "base/result.h"

namespace vanto::library {

enum class LibraryFileKind { GameIndex, GameData, Teach };

// The tables a file of that kind must hold.
const char* const* tablesOf(LibraryFileKind kind);

// The CREATE statements of a file kind (tables and their indexes).
std::string schemaSql(LibraryFileKind kind);

// The root class line a new directory starts with.
std::string emptyDirectoryText(LibraryFileKind kind);

// Creates a new file with the kind's tables and, for the game index and the
// teaching file, the first ItemDir row. Fails when the file exists.
Status createLibraryFile(const std::filesystem::path& path, LibraryFileKind kind);

}  // namespace vanto::library
