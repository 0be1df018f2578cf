#pragma once
// The search criteria of a game-library item (ItemString.chSql): nine
// lines ended by CR LF — the connector (" AND " or " OR "), player, black,
// white, the two players of a pairing, event, date and place — and the
// query they make: the clauses of the filled lines joined by the
// connector, then " OR (nClass=item)", so the records filed under the item
// are always listed. Values are bound, never pasted into the SQL; names
// also match without their spaces (ideographic U+3000 and ASCII); event,
// date and place match as a part with % and _ taken literally.
//
// The search pane's queries live here too.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "library/library_files.h"
#include "library/library_table.h"

namespace vanto::library {

struct ItemCriteria {
    bool orConnector = false;
    std::string player, black, white, pairFirst, pairSecond, event, date, place;

    // Line 1 other than exactly " AND " reads as Or; missing lines are empty.
    static ItemCriteria parse(std::string_view text);
    std::string text() const;
    bool empty() const;
};

TableQuery itemQuery(const ItemCriteria& criteria, int32_t item);

// The item's row, or empty criteria when it has none.
Result<ItemCriteria> loadItemCriteria(const LibraryFiles& files, int32_t item);
// Updates the item's row or inserts one; the text is cut to 1023 bytes.
Status saveItemCriteria(const LibraryFiles& files, int32_t item, const ItemCriteria& criteria);
// Removes the item's row when there is one.
Status deleteItemCriteria(const LibraryFiles& files, int32_t item);
// The item's query from its stored criteria (only its own records when it
// has none or they cannot be read).
TableQuery itemQueryOf(const LibraryFiles& files, int32_t item);

// Files game records under an item (SgfLib.nClass), in one transaction;
// ids without a row are passed over.
Status fileRecordsUnder(const LibraryFiles& files, const std::vector<int32_t>& ids, int32_t item);
// Deletes every record the item's query lists (its criteria matches
// included), index and data rows together; the count deleted.
Result<size_t> deleteItemRecords(const LibraryFiles& files, int32_t item);

// Event search: the whole event, or a part of it.
TableQuery eventSearchQuery(std::string_view text, bool exactMatch);
// Other-information search: black, white, date, place or result holds the
// text; each record once, in id order.
TableQuery otherInfoSearchQuery(std::string_view text);

}  // namespace vanto::library
