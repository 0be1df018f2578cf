/*
 * Gives each test its own folder under a scratch root, holding freshly created empty game index,
 * game data and teaching files, along with helpers that write record files and import them. The
 * constructor creates the data folder before createEmpty, because the library files are made
 * inside it. templates() builds a resources folder of empty files the first time it is asked, for
 * compaction to copy from. write() places bytes under root/records and returns the path, which
 * import() then hands to importGameRecords along with the options.
 */
#pragma once
// A fresh data folder with empty libraries, and record files written for
// one test.

#include <filesystem>
#include <string>
#include <vector>

#include "library/library_files.h"
#include "library/library_import.h"
#include "library/library_schema.h"
#include "support/test_paths.h"

namespace vanto::test {

struct LibraryFixture {
    std::filesystem::path root;
    library::LibraryFiles files;

    explicit LibraryFixture(const std::string& name) : root(scratchDir(name)) {
        files = library::LibraryFiles::inDataDir(root / "data");
        std::filesystem::create_directories(files.folder);
        createEmpty(files);
    }

    // The results are dropped, so a failed creation shows up only when a later step uses the file.
    static void createEmpty(const library::LibraryFiles& files) {
        using library::LibraryFileKind;
        (void)library::createLibraryFile(files.gameIndex(), LibraryFileKind::GameIndex);
        (void)library::createLibraryFile(files.gameData(), LibraryFileKind::GameData);
        (void)library::createLibraryFile(files.teach(), LibraryFileKind::Teach);
    }

    // The empty templates, as the resource folder holds them.
    std::filesystem::path templates() const {
        const auto dir = root / "resources";
        // Only the empty game index is tested for, so a folder that already has it is returned as
        // it stands, and repeated calls do not recreate it.
        if (!std::filesystem::exists(dir / library::kEmptyGameIndex)) {
            std::filesystem::create_directories(dir);
            using library::LibraryFileKind;
            (void)library::createLibraryFile(dir / library::kEmptyGameIndex, LibraryFileKind::GameIndex);
            (void)library::createLibraryFile(dir / library::kEmptyGameData, LibraryFileKind::GameData);
            (void)library::createLibraryFile(dir / library::kEmptyTeach, LibraryFileKind::Teach);
        }
        return dir;
    }

    std::string write(const std::string& relative, const std::string& bytes) const {
        const auto path = root / "records" / relative;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode writes the bytes exactly, and the byte-for-byte record comparisons in the
        // tests depend on that.
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path.string();
    }

    library::ImportReport import(const std::vector<std::string>& paths,
                                 library::ImportOptions options = {}) const {
        Result<library::ImportReport> report = library::importGameRecords(files, paths, options);
        // A failed import throws, so tests can use the report as a plain value and stop there
        // instead of going on with a partial one.
        if (!report) throw std::runtime_error(report.reason());
        return *report;
    }
};

// Import options that file the records under an item.
inline library::ImportOptions inItem(int32_t item) {
    // Every option except the item keeps its default.
    library::ImportOptions options;
    options.item = item;
    return options;
}

// A small SGF game with the given players, event and date.
inline std::string sgfGame(const std::string& black, const std::string& white,
                           const std::string& event = "Cup", const std::string& date = "2024-01-01",
                           const std::string& moves = ";B[pd];W[dp]") {
    // The values are pasted between the brackets as given, with no escaping; the tests pass names
    // with apostrophes and percent signs straight through.
    return "(;GM[1]FF[4]SZ[19]EV[" + event + "]DT[" + date + "]PB[" + black + "]PW[" + white + "]RE[B+R]" +
           moves + ")";
}

}  // namespace vanto::test
