// vanto-make-library-files OUT_DIR SEED_RECORD_DIR: run by the build. Writes
// the empty library templates ("InitDb.db", "InitData.db", "InitTeach.db")
// and the seed libraries ("GoDb1.db", "GoData1.db", "GoTeach1.db") that
// the first start copies into the data folder. The seed records are the
// small games and problems of resources/library-seed, one folder per
// directory item.
#include <filesystem>
#include <iostream>

#include "library/library_directory.h"
#include "library/library_files.h"
#include "library/library_import.h"
#include "library/library_records.h"
#include "library/library_schema.h"

namespace fs = std::filesystem;
using namespace vanto::library;

namespace {

// The game library's folder tree as the directory text that LibraryDirectory::parse reads; the
// numbers under the folder names are the item numbers 10, 11 and 12 that kItems imports into, so
// each seed folder lands in a listed item.
constexpr const char* kGameDirectory =
    "(Go Library\r\n(Openings\r\nStar Point Games\r\n10\r\nKomoku Games\r\n11\r\n)\r\nRecent "
    "Games\r\n12\r\n)\r\n";
// The teaching library's tree in the same form; its items 10 and 11 match the Teach entries of
// kItems, and the numbers may repeat those of the game tree because the teaching library is a
// separate file.
constexpr const char* kTeachDirectory =
    "(Teach Library\r\n(Life and Death\r\nBeginner\r\n10\r\n)\r\nLessons\r\n11\r\n)\r\n";

// One seed folder under SEED_RECORD_DIR, the directory item its records go into, and which
// library, game or teaching, imports them.
struct SeedItem {
    const char* folder;
    int32_t item;
    LibraryKind kind;
};

constexpr SeedItem kItems[] = {
    {"star-point", 10, LibraryKind::Game},     {"komoku", 11, LibraryKind::Game},
    {"recent", 12, LibraryKind::Game},         {"teach-beginner", 10, LibraryKind::Teach},
    {"teach-lessons", 11, LibraryKind::Teach},
};

// Prints the failing step and its reason to stderr, then returns whether the status is ok, so
// callers can chain steps with || and stop at the first failure.
bool check(const vanto::Status& status, const std::string& what) {
    if (!status) std::cerr << "make_library_files: " << what << ": " << status.reason() << "\n";
    return status.ok();
}

// Builds the three seed libraries in a scratch folder under OUT_DIR, fills them, then moves them
// to their seed names; returns false at the first failed step, after its message is printed.
bool makeSeeds(const fs::path& out, const fs::path& records) {
    const fs::path work = out / "library-seed-work";
    std::error_code ec;
    // A scratch folder left by an earlier failed run is wiped so the new libraries start empty.
    fs::remove_all(work, ec);
    const LibraryFiles files = LibraryFiles::inDataDir(work);
    fs::create_directories(files.folder, ec);
    if (!check(createLibraryFile(files.gameIndex(), LibraryFileKind::GameIndex), "game index") ||
        !check(createLibraryFile(files.gameData(), LibraryFileKind::GameData), "game data") ||
        !check(createLibraryFile(files.teach(), LibraryFileKind::Teach), "teaching library")) {
        return false;
    }
    // The directories are stored before any import, so items 10 to 12 are listed when records are
    // imported into them.
    if (!check(saveDirectory(files, LibraryKind::Game, LibraryDirectory::parse(kGameDirectory)),
               "directory") ||
        !check(saveDirectory(files, LibraryKind::Teach, LibraryDirectory::parse(kTeachDirectory)),
               "directory")) {
        return false;
    }
    for (const SeedItem& item : kItems) {
        ImportOptions options;
        options.item = item.item;
        const auto list = listFolderTree((records / item.folder).string());
        auto report = item.kind == LibraryKind::Game ? importGameRecords(files, list, options)
                                                     : importTeachRecords(files, list, options);
        // Every record in the folder must import: a missing report, any skipped record, or fewer
        // ids than listed files stops the build. Example: five files with one skipped gives
        // skipped 1 and fails.
        if (!report || report->skipped > 0 || report->ids.size() != list.size()) {
            std::cerr << "make_library_files: the seed records of " << item.folder << " did not all import\n";
            return false;
        }
    }
    // The finished files leave the scratch folder under their seed names, and the scratch folder
    // is then removed.
    fs::rename(files.gameIndex(), out / kSeedGameIndex, ec);
    fs::rename(files.gameData(), out / kSeedGameData, ec);
    fs::rename(files.teach(), out / kSeedTeach, ec);
    fs::remove_all(work, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_library_files OUT_DIR SEED_RECORD_DIR\n";
        return 1;
    }
    const fs::path out = argv[1];
    std::error_code ec;
    fs::create_directories(out, ec);
    // Outputs of an earlier run were made read-only at its end; removing them first lets this run
    // write every file afresh.
    for (const char* name :
         {kEmptyGameIndex, kEmptyGameData, kEmptyTeach, kSeedGameIndex, kSeedGameData, kSeedTeach}) {
        fs::remove(out / name, ec);
    }
    // The three empty templates are created directly in OUT_DIR; the seed libraries are built only
    // when all three succeed.
    if (!check(createLibraryFile(out / kEmptyGameIndex, LibraryFileKind::GameIndex), kEmptyGameIndex) ||
        !check(createLibraryFile(out / kEmptyGameData, LibraryFileKind::GameData), kEmptyGameData) ||
        !check(createLibraryFile(out / kEmptyTeach, LibraryFileKind::Teach), kEmptyTeach)) {
        return 1;
    }
    if (!makeSeeds(out, argv[2])) return 1;
    // Read-only resources.
    for (const char* name :
         {kEmptyGameIndex, kEmptyGameData, kEmptyTeach, kSeedGameIndex, kSeedGameData, kSeedTeach}) {
        // Read for owner, group and others and no write bit, so the copied resources cannot be
        // changed in place.
        fs::permissions(out / name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                        ec);
    }
    return 0;
}
