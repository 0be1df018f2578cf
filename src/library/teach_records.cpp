/*
 * Implements the operations on single teaching records through CTeachTable. Each call opens its
 * own connection with openTeachLibrary. Reading one row goes through fetch. Field changes go
 * through updateTeachRow, which reads the row, applies a change and writes it back. The order swap
 * uses one transaction over two fetched rows, and exchangeTeachPlaces may first run a separate
 * update to make equal indexes distinct. moveTeachRecord finds the neighbour by reloading the
 * item's rows in list order.
 */
#include "library/teach_records.h"

#include <algorithm>

#include "base/ui_text.h"
#include "library/library_connection.h"
#include "library/library_records.h"
#include "record/record_charset.h"

namespace vanto::library {

namespace {

std::string noRecord(int32_t id) {
    return formatText(uiText("Library", "the teaching library holds no record %1"), {std::to_string(id)});
}

// Reads the row of id on the connection into the table's buffer.
Status fetch(SqliteDb& db, CTeachTable& table, int32_t id) {
    // Binds the table to this connection, so several tables can share one transaction.
    table.useConnection(db);
    table.setCommand({"WHERE nId=?", {int64_t{id}}});
    if (Status s = table.open(); !s) return s;
    // No row means either a read error or no record with that id; the two get different reasons.
    if (!table.moveNext()) return fail(table.failed() ? db.error() : noRecord(id));
    return {};
}

}  // namespace

Result<TeachRow> loadTeachRow(const LibraryFiles& files, int32_t id) {
    Result<SqliteDb> db = openTeachLibrary(files);
    if (!db) return fail(db.reason());
    CTeachTable table("");
    if (Status s = fetch(*db, table, id); !s) return fail(s.reason());
    return table.row();
}

Result<TeachRow> updateTeachRow(const LibraryFiles& files, int32_t id,
                                const std::function<void(TeachRow&)>& change) {
    Result<SqliteDb> db = openTeachLibrary(files);
    if (!db) return fail(db.reason());
    CTeachTable table("");
    if (Status s = fetch(*db, table, id); !s) return fail(s.reason());
    // The row as read is passed to change, and only the fields it sets differ when the row is
    // written back.
    change(table.row());
    table.row().nId = id;  // the key stays
    if (Status s = table.update(); !s) return fail(s.reason());
    return table.row();
}

Result<TeachRow> setTeachMark(const LibraryFiles& files, int32_t id, TeachMark mark, std::optional<bool> on) {
    return updateTeachRow(files, id, [&](TeachRow& row) {
        int16_t& field = mark == TeachMark::Read ? row.Readed : row.BookMark;
        // With on empty the mark toggles: a stored 0 becomes 1, and any other value becomes 0.
        const bool now = on ? *on : field == 0;
        field = now ? 1 : 0;
    });
}

Result<TeachRow> setTeachTitle(const LibraryFiles& files, int32_t id, std::string_view title) {
    // The text is made valid UTF-8 and then cut to at most 200 bytes.
    const std::string kept(cutUtf8(validUtf8(title), kTeachTitleBytes));
    return updateTeachRow(files, id, [&](TeachRow& row) { row.chTitle = kept; });
}

Result<TeachRow> setTeachRemark(const LibraryFiles& files, int32_t id, std::string_view remark) {
    const std::string kept(cutUtf8(validUtf8(remark), kTeachRemarkBytes));
    return updateTeachRow(files, id, [&](TeachRow& row) { row.chRemark = kept; });
}

Result<TeachRow> setTeachItem(const LibraryFiles& files, int32_t id, int32_t item) {
    return updateTeachRow(files, id, [&](TeachRow& row) { row.nClassId = item; });
}

Result<std::pair<TeachRow, TeachRow>> swapTeachOrder(const LibraryFiles& files, int32_t a, int32_t b) {
    Result<SqliteDb> db = openTeachLibrary(files);
    if (!db) return fail(db.reason());
    // An early return from any step below leaves the transaction uncommitted, and its destructor
    // rolls both updates back.
    SqliteTransaction tx(*db);
    if (!tx.begun()) return fail(tx.begun().reason());
    CTeachTable first("");
    CTeachTable second("");
    if (Status s = fetch(*db, first, a); !s) return fail(s.reason());
    if (Status s = fetch(*db, second, b); !s) return fail(s.reason());
    // Only nIndex changes hands; everything else of both rows is written back as read.
    std::swap(first.row().nIndex, second.row().nIndex);
    if (Status s = first.update(); !s) return fail(s.reason());
    if (Status s = second.update(); !s) return fail(s.reason());
    if (Status s = tx.commit(); !s) return fail(s.reason());
    return std::pair{first.row(), second.row()};
}

Result<std::vector<TeachRow>> teachRowsOfItem(const LibraryFiles& files, int32_t item) {
    return teachRowsOf(files, {"WHERE nClassId=? ORDER BY nIndex, nId", {int64_t{item}}});
}

Result<std::vector<TeachRow>> teachRowsOf(const LibraryFiles& files, const TableQuery& query) {
    Result<SqliteDb> db = openTeachLibrary(files);
    if (!db) return fail(db.reason());
    CTeachTable table("");
    table.useConnection(*db);
    table.setCommand(query);
    if (Status s = table.open(); !s) return fail(s.reason());
    std::vector<TeachRow> rows;
    while (table.moveNext()) rows.push_back(table.row());
    // moveNext returning false can mean the end or an error; failed() tells which.
    if (table.failed()) return fail(db->error());
    return rows;
}

Result<std::pair<TeachRow, TeachRow>> exchangeTeachPlaces(const LibraryFiles& files, const TeachRow& moving,
                                                          const TeachRow& neighbour, bool up) {
    if (neighbour.nIndex == moving.nIndex) {
        // Equal indexes list by id: give the two distinct places first.
        Result<TeachRow> placed = updateTeachRow(files, neighbour.nId, [&](TeachRow& r) {
            // For example, both at nIndex 5 and moving up: the neighbour gets 4, so after the swap
            // the moving record has 4 and the neighbour 5.
            r.nIndex = up ? moving.nIndex - 1 : moving.nIndex + 1;
        });
        // This update commits on its own before the swap, so a failed swap leaves the neighbour at
        // its new index.
        if (!placed) return fail(placed.reason());
    }
    return swapTeachOrder(files, moving.nId, neighbour.nId);
}

TableQuery teachTitleQuery(std::string_view text, bool exact) {
    if (exact) return {"WHERE chTitle=? ORDER BY nId", {std::string(text)}};
    // The ESCAPE clause lets the pattern from containsPattern mark characters that must match
    // literally with a backslash.
    return {"WHERE chTitle LIKE ? ESCAPE '\\' ORDER BY nId", {containsPattern(text)}};
}

TableQuery teachKeyWordsQuery(std::string_view text) {
    return {"WHERE chRemark LIKE ? ESCAPE '\\' ORDER BY nId", {containsPattern(text)}};
}

Result<size_t> deleteTeachItemRecords(const LibraryFiles& files, int32_t item) {
    Result<SqliteDb> db = openTeachLibrary(files);
    if (!db) return fail(db.reason());
    SqliteStatement st = db->prepare("DELETE FROM Teach WHERE nClassId=?");
    if (!st.valid()) return fail(db->prepareError());
    st.bind(1, item);
    if (Status s = st.run(); !s) return fail(s.reason());
    // Counts the rows this DELETE removed, 0 when the item had none.
    return static_cast<size_t>(db->changes());
}

Result<std::pair<TeachRow, TeachRow>> moveTeachRecord(const LibraryFiles& files, int32_t id, bool up) {
    Result<TeachRow> row = loadTeachRow(files, id);
    if (!row) return fail(row.reason());
    // Reloads the item's rows from the library, so the neighbour is found in the stored order, not
    // the window's.
    Result<std::vector<TeachRow>> rows = teachRowsOfItem(files, row->nClassId);
    if (!rows) return fail(rows.reason());
    const auto at = std::find_if(rows->begin(), rows->end(), [id](const TeachRow& r) { return r.nId == id; });
    if (at == rows->end()) return fail(noRecord(id));
    if (up && at == rows->begin())
        return fail(
            formatText(uiText("Library", "record %1 is the first of its item"), {std::to_string(id)}));
    if (!up && at + 1 == rows->end())
        return fail(formatText(uiText("Library", "record %1 is the last of its item"), {std::to_string(id)}));
    // The neighbour is the row just before the record in nIndex, nId order when moving up, and the
    // row just after it when moving down.
    return exchangeTeachPlaces(files, *at, up ? *(at - 1) : *(at + 1), up);
}

}  // namespace vanto::library
