/*
 * Turns chosen rows of the game list into export items and writes them. exportPlan reads each
 * row's name, record id and file path while the list is at hand. exportPlanned then picks a free
 * path for each item and either copies the row's file or writes the stored library record. The set
 * of paths taken is shared across one run, so two rows with the same name never aim at the same
 * file. A failed item is reported by its row and the run goes on.
 */
#include "library/game_list_export.h"

#include <system_error>

#include "library/library_records.h"

namespace vanto::library {

namespace fs = std::filesystem;

std::string exportName(const GameList& list, size_t row, const ExportNaming& naming) {
    const std::string index = list.cellText(row, kColIndex);
    std::string name;
    switch (naming.source) {
        case ExportNaming::Source::Event: {
            name = list.cellText(row, kColEvent);
            if (name.empty()) name = index;
            break;
        }
        case ExportNaming::Source::BlackVsWhite: {
            const std::string black = list.cellText(row, kColBlack);
            const std::string white = list.cellText(row, kColWhite);
            // Either player missing falls back to the index cell's text; for row number 12, black
            // "Lee" and an empty white give "00012".
            name = black.empty() || white.empty() ? index : black + "vs" + white;
            break;
        }
        case ExportNaming::Source::Index: name = index; break;
    }
    std::string out = naming.prefix + name + naming.postfix;
    // A slash would write into another folder; the name stays one file.
    for (char& c : out)
        if (c == '/' || c == '\0') c = '_';
    return out;
}

fs::path freeExportPath(const fs::path& folder, const std::string& name, std::set<fs::path>& taken) {
    // Tries name.sgf, then name (2).sgf, (3) and so on. With "Game.sgf" on disk and "Game (2).sgf"
    // taken earlier in this run, the result is "Game (3).sgf".
    for (int n = 1;; ++n) {
        const std::string file = n == 1 ? name + ".sgf" : name + " (" + std::to_string(n) + ").sgf";
        fs::path path = folder / file;
        std::error_code ec;
        // symlink_status counts a link as an existing name, even one that points nowhere.
        if (taken.count(path) || fs::exists(fs::symlink_status(path, ec))) continue;
        taken.insert(path);
        return path;
    }
}

std::vector<ExportItem> exportPlan(const GameList& list, const std::vector<size_t>& rows,
                                   const ExportNaming& naming) {
    std::vector<ExportItem> items;
    items.reserve(rows.size());
    for (size_t row : rows) {
        // Rows past the end are dropped without a failure entry.
        if (row >= list.rowCount()) continue;
        const GameSlot& slot = list.rowSlot(row);
        items.push_back({row, exportName(list, row, naming), slot.id, std::string(slot.filePath())});
    }
    return items;
}

ExportReport exportPlanned(const LibraryFiles& files, const std::vector<ExportItem>& items,
                           const fs::path& folder, const std::function<bool(size_t)>& progress) {
    ExportReport report;
    std::set<fs::path> taken;
    size_t done = 0;
    for (const ExportItem& item : items) {
        const fs::path path = freeExportPath(folder, item.name, taken);
        bool ok = false;
        if (!item.filePath.empty()) {
            std::error_code ec;
            // copy_options::none makes the copy fail rather than overwrite. Success needs a true
            // return and no error code.
            ok = fs::copy_file(item.filePath, path, fs::copy_options::none, ec) && !ec;
        } else {
            ok = bool(exportRecord(files, LibraryKind::Game, item.id, path.string()));
        }
        if (ok) report.written.push_back(path);
        else report.failedRows.push_back(item.row);
        // Progress counts every item handled, failed or not. A false return stops before the next
        // item, and the report keeps what was done.
        if (progress && !progress(++done)) break;
    }
    return report;
}

ExportReport exportGameRows(const LibraryFiles& files, const GameList& list, const std::vector<size_t>& rows,
                            const fs::path& folder, const ExportNaming& naming,
                            const std::function<bool(size_t)>& progress) {
    return exportPlanned(files, exportPlan(list, rows, naming), folder, progress);
}

}  // namespace vanto::library
