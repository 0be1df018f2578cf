#pragma once
// Export All and Export Selection of the game list: each row's record is
// written to a folder under a name made from the row (its event, its
// players or its index) with a prefix and a postfix. A name is made safe
// for the file system and never replaces a file: a second record with the
// same name becomes "name (2).sgf", then "name (3).sgf". Library rows write
// their stored bytes; rows that show a file copy that file.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "library/game_list.h"
#include "library/library_files.h"

namespace vanto::library {

struct ExportNaming {
    enum class Source { Event, BlackVsWhite, Index };
    Source source = Source::Event;
    std::string prefix, postfix;
};

// prefix + the row's name + postfix, without the ".sgf": Event is column 2
// (column 1 when empty), Black vs White is column 4 + "vs" + column 5
// (column 1 when either is empty), Index is column 1. A '/' or a NUL,
// which a file name cannot hold, becomes '_'.
std::string exportName(const GameList& list, size_t row, const ExportNaming& naming);

// folder/name.sgf, or name (2).sgf, (3) ... when that file exists or an
// earlier record of the same run took it; the path taken joins `taken`.
std::filesystem::path freeExportPath(const std::filesystem::path& folder, const std::string& name,
                                     std::set<std::filesystem::path>& taken);

struct ExportReport {
    std::vector<std::filesystem::path> written;
    std::vector<size_t> failedRows;  // rows whose record or file could not be written
};

// What one row exports: its name and its record or file, taken from the
// list so the writing can run where the list is not at hand.
struct ExportItem {
    size_t row = 0;
    std::string name;
    int32_t id = 0;
    std::string filePath;  // rows that show a file
};
std::vector<ExportItem> exportPlan(const GameList& list, const std::vector<size_t>& rows,
                                   const ExportNaming& naming);
// Writes the items in order; a failure goes on with the next one.
// `progress` gets the items done; returning false stops.
ExportReport exportPlanned(const LibraryFiles& files, const std::vector<ExportItem>& items,
                           const std::filesystem::path& folder,
                           const std::function<bool(size_t done)>& progress = {});

// Both in one: the rows in the order given.
ExportReport exportGameRows(const LibraryFiles& files, const GameList& list, const std::vector<size_t>& rows,
                            const std::filesystem::path& folder, const ExportNaming& naming,
                            const std::function<bool(size_t done)>& progress = {});

}  // namespace vanto::library
