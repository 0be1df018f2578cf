#pragma once
// Where the libraries live: "GoDb.db" (game index and directory),
// "GoData.db" (game record data) and "GoTeach.db" (teaching library) in
// "MyGoDb/" under the per-user data folder; the seed copies and the empty
// templates sit read-only in the resource folder.

#include <filesystem>
#include <string>

namespace vanto::library {

enum class LibraryKind { Game, Teach };

// The name a library gives itself in messages ("game library").
const char* libraryName(LibraryKind kind);

struct LibraryFiles {
    std::filesystem::path folder;  // <data>/MyGoDb

    static LibraryFiles inDataDir(const std::filesystem::path& dataDir);

    std::filesystem::path gameIndex() const { return folder / "GoDb.db"; }
    std::filesystem::path gameData() const { return folder / "GoData.db"; }
    std::filesystem::path teach() const { return folder / "GoTeach.db"; }
    // The file holding a library's directory (ItemDir).
    std::filesystem::path directoryFile(LibraryKind kind) const {
        return kind == LibraryKind::Game ? gameIndex() : teach();
    }
};

// The read-only files of the resource folder.
inline constexpr const char* kSeedGameIndex = "GoDb1.db";
inline constexpr const char* kSeedGameData = "GoData1.db";
inline constexpr const char* kSeedTeach = "GoTeach1.db";
inline constexpr const char* kEmptyGameIndex = "InitDb.db";
inline constexpr const char* kEmptyGameData = "InitData.db";
inline constexpr const char* kEmptyTeach = "InitTeach.db";

}  // namespace vanto::library
