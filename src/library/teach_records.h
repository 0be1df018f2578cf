#pragma once
// The teaching records' own operations on their Teach rows. Every change to
// one record goes through updateTeachRow: read the row, change one field,
// write it back. On top of it: the read mark and the bookmark, the title
// and key words (cut at 200 and 50 bytes), the item a record is filed
// under, and the order within an item (two records exchange nIndex).
// Each call opens its own connection; a record whose row is gone fails
// with the reason and changes nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"
#include "library/library_files.h"
#include "library/library_table.h"

namespace vanto::library {

constexpr size_t kTeachTitleBytes = 200;
constexpr size_t kTeachRemarkBytes = 50;

// The row of a teaching record without its record bytes.
Result<TeachRow> loadTeachRow(const LibraryFiles& files, int32_t id);

// The one row update: change is applied to the row as read (record bytes
// not loaded, and kept as they are); the row as written comes back.
Result<TeachRow> updateTeachRow(const LibraryFiles& files, int32_t id,
                                const std::function<void(TeachRow&)>& change);

enum class TeachMark { Read, BookMark };
// Sets a mark, or toggles it when on is nullopt.
Result<TeachRow> setTeachMark(const LibraryFiles& files, int32_t id, TeachMark mark, std::optional<bool> on);
Result<TeachRow> setTeachTitle(const LibraryFiles& files, int32_t id, std::string_view title);
Result<TeachRow> setTeachRemark(const LibraryFiles& files, int32_t id, std::string_view remark);
Result<TeachRow> setTeachItem(const LibraryFiles& files, int32_t id, int32_t item);

// Exchanges the nIndex of two records in one transaction; both rows come
// back as written (first a, then b).
Result<std::pair<TeachRow, TeachRow>> swapTeachOrder(const LibraryFiles& files, int32_t a, int32_t b);
// Move Selection Up / Down: the record changes places with its neighbour in
// the list (the one above when up). Two records with equal nIndex (which
// list by id) first get distinct indexes, so the new order holds.
Result<std::pair<TeachRow, TeachRow>> exchangeTeachPlaces(const LibraryFiles& files, const TeachRow& moving,
                                                          const TeachRow& neighbour, bool up);

// The records of one item in list order (nIndex, then nId), without bytes.
Result<std::vector<TeachRow>> teachRowsOfItem(const LibraryFiles& files, int32_t item);

// The records a query on Teach returns, without bytes.
Result<std::vector<TeachRow>> teachRowsOf(const LibraryFiles& files, const TableQuery& query);
// The search pane of the teaching side: titles equal to the text (exact)
// or holding it, and key words holding it (an empty text matches all).
// %, _ and apostrophes in the text are taken as they are.
TableQuery teachTitleQuery(std::string_view text, bool exact);
TableQuery teachKeyWordsQuery(std::string_view text);

// Deleting a teaching item deletes the records filed under it; how many.
Result<size_t> deleteTeachItemRecords(const LibraryFiles& files, int32_t item);

// Moves a record one place up or down among the records of its item; the
// two rows as written (the moved record first). Fails on the first or last
// record of its item.
Result<std::pair<TeachRow, TeachRow>> moveTeachRecord(const LibraryFiles& files, int32_t id, bool up);

}  // namespace vanto::library
