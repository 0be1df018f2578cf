/*
 * Keeps an item's search criteria as nine text lines in the item string table and turns them into
 * a query over the game index. The query holds placeholder clauses and a value list, and the value
 * order must match the placeholders one for one, with the item id bound last. Besides loading,
 * saving and deleting criteria, it moves records under an item in one transaction and deletes an
 * item's records. It also builds the event search and the other-information search.
 */
#include "library/item_criteria.h"

#include <vector>

#include "library/library_connection.h"
#include "library/library_records.h"

namespace vanto::library {

namespace {

constexpr size_t kCriteriaBytes = 1023;

// The value itself, plus its form without spaces when that differs: "Go Seigen" gives "Go Seigen"
// and "GoSeigen", while "Lee" gives just "Lee".
std::vector<std::string> namesOf(const std::string& value) {
    std::vector<std::string> names{value};
    if (std::string plain = withoutSpaces(value); plain != value) names.push_back(plain);
    return names;
}

}  // namespace

ItemCriteria ItemCriteria::parse(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // At most nine lines are taken. A text ending in a line break gives a final empty line, and an
    // empty text gives one empty line.
    while (start <= text.size() && lines.size() < 9) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    // Missing lines are padded as empty strings, so a short text leaves the later criteria empty.
    lines.resize(9);
    ItemCriteria c;
    // Only the exact " AND " line picks AND; anything else, an empty first line included, means
    // OR.
    c.orConnector = lines[0] != " AND ";
    c.player = lines[1];
    c.black = lines[2];
    c.white = lines[3];
    c.pairFirst = lines[4];
    c.pairSecond = lines[5];
    c.event = lines[6];
    c.date = lines[7];
    c.place = lines[8];
    return c;
}

std::string ItemCriteria::text() const {
    // Writes the connector line and then the eight criteria in the order parse reads them, each
    // ended by CR LF.
    std::string out = orConnector ? " OR " : " AND ";
    out += "\r\n";
    for (const std::string* line : {&player, &black, &white, &pairFirst, &pairSecond, &event, &date, &place})
        out += *line + "\r\n";
    return out;
}

bool ItemCriteria::empty() const {
    return player.empty() && black.empty() && white.empty() && pairFirst.empty() && pairSecond.empty() &&
           event.empty() && date.empty() && place.empty();
}

TableQuery itemQuery(const ItemCriteria& c, int32_t item) {
    TableQuery query;
    std::vector<std::string> clauses;
    // Each spelling of the value is tried against each column. Player "Go Seigen" yields four
    // equality tests on chWhite and chBlack, with four values pushed in the same order.
    const auto equalAny = [&](const std::vector<const char*>& columns, const std::string& value) {
        std::string clause;
        for (const std::string& name : namesOf(value)) {
            for (const char* column : columns) {
                clause += std::string(clause.empty() ? "" : " OR ") + column + "=?";
                query.values.emplace_back(name);
            }
        }
        clauses.push_back("(" + clause + ")");
    };
    const auto containsAny = [&](const char* column, const std::vector<std::string>& values) {
        std::string clause;
        for (const std::string& value : values) {
            clause += std::string(clause.empty() ? "" : " OR ") + column + " LIKE ? ESCAPE '\\'";
            query.values.emplace_back(containsPattern(value));
        }
        clauses.push_back("(" + clause + ")");
    };
    // Clauses and their values are added in one fixed order (player, black, white, pair, event,
    // place, date), which keeps placeholders and values aligned.
    if (!c.player.empty()) equalAny({"chWhite", "chBlack"}, c.player);
    if (!c.black.empty()) equalAny({"chBlack"}, c.black);
    if (!c.white.empty()) equalAny({"chWhite"}, c.white);
    // A pair needs both names and matches them with either colour. The spaceless spelling adds two
    // more alternatives, so a pair gives up to four tests and eight values.
    if (!c.pairFirst.empty() && !c.pairSecond.empty()) {
        std::vector<std::pair<std::string, std::string>> pairs{{c.pairFirst, c.pairSecond}};
        const std::string x = withoutSpaces(c.pairFirst), y = withoutSpaces(c.pairSecond);
        if (x + y != c.pairFirst + c.pairSecond) pairs.emplace_back(x, y);
        std::string clause;
        for (const auto& [first, second] : pairs) {
            for (const auto& [w, b] : {std::pair{&first, &second}, std::pair{&second, &first}}) {
                clause += std::string(clause.empty() ? "" : " OR ") + "(chWhite=? AND chBlack=?)";
                query.values.emplace_back(*w);
                query.values.emplace_back(*b);
            }
        }
        clauses.push_back("(" + clause + ")");
    }
    // Event and date are matched only as typed, while place also tries its spaceless spelling.
    if (!c.event.empty()) containsAny("chEvent", {c.event});
    if (!c.place.empty()) containsAny("chPlace", namesOf(c.place));
    if (!c.date.empty()) containsAny("chDate", {c.date});
    std::string where;
    for (const std::string& clause : clauses)
        where += (where.empty() ? "" : (c.orConnector ? " OR " : " AND ")) + clause;
    // AND binds closer than OR: the item's own records are always in.
    query.clause = (where.empty() ? "WHERE nClass=?" : "WHERE " + where + " OR (nClass=?)") +
                   std::string(" ORDER BY nId");
    // The item id binds the nClass placeholder, which is the last one in the clause.
    query.values.emplace_back(int64_t{item});
    return query;
}

Result<ItemCriteria> loadItemCriteria(const LibraryFiles& files, int32_t item) {
    CItemStringTable table(files.gameIndex());
    table.setCommand({"WHERE nId=?", {int64_t{item}}});
    if (Status s = table.open(); !s) return fail(s.reason());
    // An item without a stored row yields default criteria rather than a failure.
    if (!table.moveNext()) return ItemCriteria{};
    return ItemCriteria::parse(table.row().chSql);
}

Status saveItemCriteria(const LibraryFiles& files, int32_t item, const ItemCriteria& criteria) {
    std::string text = criteria.text();
    // The stored text is cut to 1023 bytes, which can drop later lines; parse then pads them as
    // empty.
    if (text.size() > kCriteriaBytes) text.resize(kCriteriaBytes);
    CItemStringTable table(files.gameIndex());
    table.setCommand({"WHERE nId=?", {int64_t{item}}});
    if (Status s = table.open(); !s) return s;
    const bool exists = table.moveNext();
    table.row().nId = item;
    table.row().chSql = std::move(text);
    // The row is updated when the item already has one and inserted otherwise.
    return exists ? table.update() : table.insert();
}

Status deleteItemCriteria(const LibraryFiles& files, int32_t item) {
    CItemStringTable table(files.gameIndex());
    table.setCommand({"WHERE nId=?", {int64_t{item}}});
    if (Status s = table.open(); !s) return s;
    // Nothing to delete counts as success.
    if (!table.moveNext()) return {};
    return table.remove();
}

TableQuery itemQueryOf(const LibraryFiles& files, int32_t item) {
    Result<ItemCriteria> criteria = loadItemCriteria(files, item);
    // When the criteria cannot be loaded, default criteria are used, and the query still covers
    // the item's own records.
    return itemQuery(criteria ? *criteria : ItemCriteria{}, item);
}

Status fileRecordsUnder(const LibraryFiles& files, const std::vector<int32_t>& ids, int32_t item) {
    Result<SqliteDb> db = openGameLibrary(files);
    if (!db) return fail(db.reason());
    // All moves share one transaction, so the first failing update rolls back every earlier one.
    if (Status s = db->exec("BEGIN"); !s) return s;
    SqliteStatement update = db->prepare("UPDATE main.SgfLib SET nClass=? WHERE nId=?");
    for (int32_t id : ids) {
        update.bind(1, item).bind(2, id);
        if (Status s = update.run(); !s) {
            (void)db->exec("ROLLBACK");
            return s;
        }
    }
    return db->exec("COMMIT");
}

Result<size_t> deleteItemRecords(const LibraryFiles& files, int32_t item) {
    // All ids are gathered before any delete, so no record is removed while the query is still
    // reading.
    std::vector<int32_t> ids;
    if (Status s = forEachGameRowOf(files, itemQueryOf(files, item),
                                    [&](const SgfLibRow& row) {
                                        ids.push_back(row.nId);
                                        return true;
                                    });
        !s)
        return fail(s.reason());
    size_t deleted = 0;
    for (int32_t id : ids)
        if (deleteRecord(files, LibraryKind::Game, id)) ++deleted;
    return deleted;
}

TableQuery eventSearchQuery(std::string_view text, bool exactMatch) {
    // Exact match compares the whole event. Otherwise it is a LIKE containment test with '\' as
    // the escape character.
    if (exactMatch) return {"WHERE chEvent=? ORDER BY nId", {std::string(text)}};
    return {"WHERE chEvent LIKE ? ESCAPE '\\' ORDER BY nId", {containsPattern(text)}};
}

TableQuery otherInfoSearchQuery(std::string_view text) {
    TableQuery query;
    std::string where;
    // One pattern per column, joined by OR, so the text may appear in any of the five columns.
    for (const char* column : {"chBlack", "chWhite", "chDate", "chPlace", "chRecult"}) {
        where += std::string(where.empty() ? "" : " OR ") + column + " LIKE ? ESCAPE '\\'";
        query.values.emplace_back(containsPattern(text));
    }
    query.clause = "WHERE " + where + " ORDER BY nId";
    return query;
}

}  // namespace vanto::library
