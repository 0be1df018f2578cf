/*
 * TeachList holds the window's rows and applies moves to them after the library has swapped
 * nIndex. The free functions work on record ids through the library. A cut only remembers ids, and
 * a paste later files them under another item. An export writes each record's bytes to a file
 * named after its title. Each returns a report for the caller to update the list.
 */
#include "library/teach_list.h"

#include <algorithm>
#include <system_error>

#include "base/ui_text.h"
#include "library/library_records.h"
#include "library/teach_records.h"

namespace vanto::library {

namespace {

// Integer percent: with 3 records, done 1 reports 33 and done 3 reports 100. Nothing is reported
// for an empty run or a missing callback.
void report(const TeachProgress& progress, size_t done, size_t total) {
    if (progress && total > 0) progress(static_cast<int>(done * 100 / total));
}

bool taken(const std::filesystem::path& path) {
    std::error_code ec;
    // symlink_status makes even a dangling link count as taken, so no existing name is ever
    // replaced.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// name.sgf, else "name (2).sgf", "name (3).sgf" ... whichever is free.
std::filesystem::path freePath(const std::filesystem::path& folder, const std::string& name) {
    // The name always comes from teachExportName and ends in ".sgf", four bytes that are cut off
    // here.
    const std::string stem = name.substr(0, name.size() - 4);  // without ".sgf"
    std::filesystem::path path = folder / name;
    // For "Joseki.sgf" it tries "Joseki (2).sgf", then "Joseki (3).sgf", and so on until one is
    // free.
    for (int n = 2; taken(path); ++n) path = folder / (stem + " (" + std::to_string(n) + ").sgf");
    return path;
}

}  // namespace

std::optional<size_t> TeachList::rowOf(int32_t id) const {
    // Linear search: the first row with that id, or nullopt.
    for (size_t r = 0; r < rows_.size(); ++r) {
        if (rows_[r].nId == id) return r;
    }
    return std::nullopt;
}

bool TeachList::canMove(const std::vector<size_t>& selection, bool up) const {
    // Exactly one row must be selected, and it must be inside the list.
    if (selection.size() != 1 || selection.front() >= rows_.size()) return false;
    return up ? selection.front() > 0 : selection.front() + 1 < rows_.size();
}

Result<size_t> TeachList::move(const LibraryFiles& files, size_t r, bool up) {
    if (!canMove({r}, up)) return fail(uiText("Library", "no row to exchange with"));
    const size_t other = up ? r - 1 : r + 1;
    // The library exchange is done first; the list changes only after it succeeded, so a refusal
    // leaves both as they were.
    Result<std::pair<TeachRow, TeachRow>> swapped = exchangeTeachPlaces(files, rows_[r], rows_[other], up);
    if (!swapped) return fail(swapped.reason());
    // Each record now shows in the other's row.
    rows_[other] = swapped->first;
    rows_[r] = swapped->second;
    return other;
}

TeachCut cutRecords(const TeachList& list, const std::vector<size_t>& selection) {
    std::vector<size_t> rows = selection;
    // Sorting turns the selection into top-to-bottom order whatever order the rows were clicked
    // in.
    std::sort(rows.begin(), rows.end());
    TeachCut cut;
    for (size_t r : rows) {
        // Rows outside the list are dropped; an empty cut is not pending.
        if (r < list.size()) cut.ids.push_back(list.row(r).nId);
    }
    cut.pending = !cut.ids.empty();
    return cut;
}

Result<TeachPasteReport> pasteRecords(const LibraryFiles& files, TeachCut& cut, int32_t item,
                                      const TeachProgress& progress) {
    TeachPasteReport result;
    // Without a pending cut the paste does nothing and reports nothing moved.
    if (!cut.pending) return result;
    size_t done = 0;
    for (int32_t id : cut.ids) {
        report(progress, done++, cut.ids.size());
        Result<TeachRow> row = loadTeachRow(files, id);
        // A record deleted since the cut is passed over without stopping the paste.
        if (!row) continue;  // gone since the cut
        if (row->nClassId == item) {
            result.stopped = true;
            // The records before this one are already moved, and the cut stays pending.
            return result;
        }
        Result<TeachRow> moved = setTeachItem(files, id, item);
        // A record whose update failed is left out of moved.
        if (moved) result.moved.push_back(*moved);
    }
    report(progress, done, cut.ids.size());
    // Only a paste that went through every id ends the cut.
    cut.pending = false;
    return result;
}

std::string teachExportName(std::string_view title, int32_t id) {
    std::string name(title);
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Only single bytes are replaced, so UTF-8 letters pass through. For example "A/B?"
        // becomes "A B .sgf".
        if (u < 0x20 || u == 0x7f || std::string_view("\\/*<>?:|\"").find(c) != std::string_view::npos)
            c = ' ';
    }
    // A title made only of spaces, or empty, becomes the id, such as "42.sgf".
    if (name.find_first_not_of(' ') == std::string::npos) name = std::to_string(id);
    return name + ".sgf";
}

Result<TeachExportReport> exportTeachRecords(const LibraryFiles& files, const std::vector<int32_t>& ids,
                                             const std::filesystem::path& folder,
                                             const TeachProgress& progress) {
    std::error_code ec;
    // The folder is checked once, before any record is read.
    if (!std::filesystem::is_directory(folder, ec))
        return fail(formatText(uiText("Library", "%1 is no folder"), {folder.string()}));
    TeachExportReport result;
    size_t done = 0;
    for (int32_t id : ids) {
        report(progress, done++, ids.size());
        Result<TeachRow> row = loadTeachRow(files, id);
        if (!row) {
            result.skipped.push_back(id);
            continue;
        }
        const std::filesystem::path path = freePath(folder, teachExportName(row->chTitle, id));
        // A record that cannot be written is reported as skipped, and the remaining ids are still
        // exported.
        if (exportRecord(files, LibraryKind::Teach, id, path.string())) {
            result.written.push_back(path);
        } else {
            result.skipped.push_back(id);
        }
    }
    report(progress, done, ids.size());
    return result;
}

}  // namespace vanto::library
