#pragma once
// The teaching result list: the rows of one item (or of a search) in list
// order, and the commands of its context menu over them: Move Selection
// Up and Down (the two records exchange nIndex and rows), Cut Record and
// Paste Record (records filed under another item), Export Record (the
// stored bytes into files named after the titles) and Delete. The list
// holds no record bytes; the rows are what the window shows.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "library/library_files.h"
#include "library/library_table.h"

namespace vanto::library {

// Called with the share done, 0..100.
using TeachProgress = std::function<void(int percent)>;

class TeachList {
public:
    const std::vector<TeachRow>& rows() const { return rows_; }
    size_t size() const { return rows_.size(); }
    const TeachRow& row(size_t r) const { return rows_[r]; }
    std::optional<size_t> rowOf(int32_t id) const;

    void assign(std::vector<TeachRow> rows) { rows_ = std::move(rows); }
    void append(TeachRow row) { rows_.push_back(std::move(row)); }
    void setRow(size_t r, TeachRow row) { rows_[r] = std::move(row); }
    void removeRow(size_t r) { rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(r)); }
    void clear() { rows_.clear(); }

    // Move Selection Up / Down: exactly one row selected, not the first
    // (up) or the last (down).
    bool canMove(const std::vector<size_t>& selection, bool up) const;
    // Exchanges the record of row r with its neighbour in the library
    // (nIndex) and in the list; the neighbour's row, where the record now
    // stands. Nothing changes when the library refuses.
    Result<size_t> move(const LibraryFiles& files, size_t r, bool up);

private:
    std::vector<TeachRow> rows_;
};

// Cut Record remembers the selected records; Paste Record files them under
// an item. A paste into the item a record already belongs to stops there
// and leaves the cut pending.
struct TeachCut {
    std::vector<int32_t> ids;  // top to bottom
    bool pending = false;
};
TeachCut cutRecords(const TeachList& list, const std::vector<size_t>& selection);

struct TeachPasteReport {
    std::vector<TeachRow> moved;  // as written, for the list
    bool stopped = false;         // a record was in the target already
};
Result<TeachPasteReport> pasteRecords(const LibraryFiles& files, TeachCut& cut, int32_t item,
                                      const TeachProgress& progress = {});

// The file name of an exported record: the title with \ / * < > ? : | and
// the double quote (and control characters) replaced by a space, then
// ".sgf"; a blank title gives the record id.
std::string teachExportName(std::string_view title, int32_t id);

struct TeachExportReport {
    std::vector<std::filesystem::path> written;
    std::vector<int32_t> skipped;  // rows gone or files that could not be written
};
// Writes each record's stored bytes into the folder. An existing file is
// never replaced: a second record with the same title is written as
// "title (2).sgf", and so on.
Result<TeachExportReport> exportTeachRecords(const LibraryFiles& files, const std::vector<int32_t>& ids,
                                             const std::filesystem::path& folder,
                                             const TeachProgress& progress = {});

}  // namespace vanto::library
