#pragma once
// The record operations of both libraries: load a record's bytes, save a
// record back, delete, export, edit one index text, load and save a
// directory, and list index rows. Each opens its own connection and closes
// it at the end; failures come back with the reason and change nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "library/library_directory.h"
#include "library/library_files.h"
#include "library/library_table.h"

namespace vanto {
class CVariationTree;
}

namespace vanto::library {

// The bytes of a record as stored (handed to the loader as "LibFile" or
// "TeachFile").
Result<std::string> loadRecord(const LibraryFiles& files, LibraryKind kind, int32_t id);

// Puts new record bytes into the row of the record: SgfData.Data and
// nSize, then SgfLib.nSize (one transaction), or Teach.GoData and
// nDataLength. Fails, changing nothing, when the record's row is gone.
Status saveBackRecord(const LibraryFiles& files, LibraryKind kind, int32_t id, std::string_view bytes);
// The same with the record written as SGF in memory, as Save writes it.
Status saveBackRecord(const LibraryFiles& files, LibraryKind kind, int32_t id, const CVariationTree& tree);

// Deletes the index and data rows of a game record together, or a teaching
// row. Fails when there was no such record.
Status deleteRecord(const LibraryFiles& files, LibraryKind kind, int32_t id);

// Writes the stored bytes to path (replacing a file there only when whole).
Status exportRecord(const LibraryFiles& files, LibraryKind kind, int32_t id, const std::string& path);

enum class IndexColumn { Event, Date, Place, Black, White, Result };
// The kept bytes of an index text: 50 for event, place and players, 30 for
// date and result.
size_t keptBytes(IndexColumn column);
// Sets one index text of a game record, cut at its kept bytes without
// splitting a character.
Status editIndexText(const LibraryFiles& files, int32_t id, IndexColumn column, std::string_view text);

// A library's directory from its first ItemDir row.
Result<LibraryDirectory> loadDirectory(const LibraryFiles& files, LibraryKind kind);
// Rewrites the first ItemDir row; never adds one.
Status saveDirectory(const LibraryFiles& files, LibraryKind kind, const LibraryDirectory& directory);

// What a list of game rows asks for; empty fields ask nothing. Players and
// the black and white names match whole, also without their spaces
// (ASCII and ideographic); event, date and place match as a part.
struct GameRowFilter {
    std::optional<int32_t> item;
    std::string player, black, white, event, date, place;
};
TableQuery gameRowQuery(const GameRowFilter& filter);

// Index rows in id order; the callback returns false to stop.
Status forEachGameRow(const LibraryFiles& files, const GameRowFilter& filter,
                      const std::function<bool(const SgfLibRow&)>& row);
// The same for any query on SgfLib (item criteria, the search pane).
Status forEachGameRowOf(const LibraryFiles& files, const TableQuery& query,
                        const std::function<bool(const SgfLibRow&)>& row);
// Teaching rows (without their record bytes), of one item by nIndex or all
// by id.
Status forEachTeachRow(const LibraryFiles& files, std::optional<int32_t> item,
                       const std::function<bool(const TeachRow&)>& row);

// The text without ideographic spaces (U+3000) and then without ASCII spaces.
std::string withoutSpaces(std::string_view text);
// A LIKE pattern that finds the text as a part, with %, _ and the escape
// character taken literally (ESCAPE '\').
std::string containsPattern(std::string_view text);

}  // namespace vanto::library
