/*
 * Edits AddFilesList's two lists by row number. cleaned() sorts the rows, drops duplicates and
 * drops rows out of range first, so a batch operation handles each valid row once.
 */
#include "library/add_files_list.h"

#include <algorithm>
#include <utility>

namespace vanto::library {

namespace {

// The rows in range, ascending, each once.
std::vector<size_t> cleaned(std::vector<size_t> rows, size_t size) {
    std::erase_if(rows, [size](size_t r) { return r >= size; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

}  // namespace

void AddFilesList::remove(bool right, std::vector<size_t> rows) {
    std::vector<std::string>& from = list(right);
    rows = cleaned(std::move(rows), from.size());
    // Erasing from the highest row down keeps the lower row numbers pointing at the same entries.
    for (auto r = rows.rbegin(); r != rows.rend(); ++r)
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(*r));
}

size_t AddFilesList::move(bool right, size_t row, bool up) {
    std::vector<std::string>& in = list(right);
    if (row >= in.size()) return row;
    // The top row cannot go up and the bottom row cannot go down; the same row is returned.
    if (up ? row == 0 : row + 1 >= in.size()) return row;
    const size_t other = up ? row - 1 : row + 1;
    std::swap(in[row], in[other]);
    return other;
}

void AddFilesList::moveAcross(bool fromRight, std::vector<size_t> rows) {
    std::vector<std::string>& from = list(fromRight);
    std::vector<std::string>& to = list(!fromRight);
    rows = cleaned(std::move(rows), from.size());
    // Copies go out before the removal; the rows are already cleaned, so remove's own cleaning
    // changes nothing.
    for (size_t r : rows) to.push_back(from[r]);
    remove(fromRight, rows);
}

}  // namespace vanto::library
