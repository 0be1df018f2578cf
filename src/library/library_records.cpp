/*
 * Carries out single-record work on the game and teaching libraries: reading and rewriting a
 * record's bytes, deleting, exporting, editing one index text, and reading or rewriting the
 * ItemDir directory blob. Each public function opens its own connection and drops it on return.
 * Game record bytes are read from SgfData through the connection's "data" schema, while SgfLib
 * holds the index row. Listing turns a GameRowFilter into a TableQuery with gameRowQuery, or takes
 * one ready-made, and streams SgfLib or Teach rows to a callback until it returns false or the
 * rows run out.
 */
#include "library/library_records.h"
#include "library/record_deleter.h"

#include "base/atomic_file.h"
#include "base/ui_text.h"
#include "library/library_connection.h"
#include "library/library_replace.h"
#include "library/move_index_store.h"
#include "record/record_charset.h"
#include "record/sgf_writer.h"

namespace vanto::library {

namespace {

// Maps each IndexColumn to a fixed column name, so the SQL that editIndexText builds from it only
// ever holds one of these six literal names; chRecult is spelled as the schema spells it.
const char* columnName(IndexColumn column) {
    switch (column) {
        case IndexColumn::Event: return "chEvent";
        case IndexColumn::Date: return "chDate";
        case IndexColumn::Place: return "chPlace";
        case IndexColumn::Black: return "chBlack";
        case IndexColumn::White: return "chWhite";
        case IndexColumn::Result: return "chRecult";
    }
    return "chEvent";
}

Result<SqliteDb> openLibrary(const LibraryFiles& files, LibraryKind kind) {
    return kind == LibraryKind::Game ? openGameLibrary(files) : openTeachLibrary(files);
}

// Reason text for a missing row, filled with the id, e.g. id 42 gives the message with "42" in
// place of %1.
std::string noRecord(LibraryKind kind, int32_t id) {
    return formatText(kind == LibraryKind::Game
                          ? uiText("Library", "the game library holds no record %1")
                          : uiText("Library", "the teaching library holds no record %1"),
                      {std::to_string(id)});
}

}  // namespace

// Reads the game bytes from the SgfData table on the "data" schema, or the teaching bytes from
// Teach, picking the row by nId; no matching row fails with noRecord.
Result<std::string> loadRecord(const LibraryFiles& files, LibraryKind kind, int32_t id) {
    Result<SqliteDb> db = openLibrary(files, kind);
    if (!db) return fail(db.reason());
    const TableQuery byId{"WHERE nId=?", {int64_t{id}}};
    if (kind == LibraryKind::Game) {
        CSgfDataTable data("");
        data.useConnection(*db, "data");
        data.setCommand(byId);
        if (Status s = data.open(); !s) return fail(s.reason());
        if (!data.moveNext()) return fail(noRecord(kind, id));
        return data.readBlob();
    }
    CTeachTable teach("");
    teach.useConnection(*db);
    teach.setCommand(byId);
    if (Status s = teach.open(); !s) return fail(s.reason());
    if (!teach.moveNext()) return fail(noRecord(kind, id));
    return teach.readBlob();
}

Status saveBackRecord(const LibraryFiles& files, LibraryKind kind, int32_t id, std::string_view bytes) {
    Result<SqliteDb> db = openLibrary(files, kind);
    if (!db) return fail(db.reason());
    // One transaction covers the data row, the index size and the move-index drop; every early
    // return below leaves it uncommitted.
    SqliteTransaction tx(*db);
    if (!tx.begun()) return tx.begun();
    const TableQuery byId{"WHERE nId=?", {int64_t{id}}};
    if (kind == LibraryKind::Game) {
        CSgfDataTable data("");
        data.useConnection(*db, "data");
        data.setCommand(byId);
        if (Status s = data.open(); !s) return s;
        if (!data.moveNext()) return fail(noRecord(kind, id));
        data.setBlob(std::string(bytes));
        if (Status s = data.update(); !s) return s;
        CSgfLibTable index("");
        index.useConnection(*db);
        index.setCommand(byId);
        if (Status s = index.open(); !s) return s;
        // A game record whose SgfLib row is gone still gets its data saved; only the size update
        // is skipped.
        if (index.moveNext()) {
            index.row().nSize = static_cast<int32_t>(bytes.size());
            if (Status s = index.update(); !s) return s;
        }
        // The record's move index is built again from the new bytes.
        if (Status s = dropMoveIndex(*db, id); !s) return s;
    } else {
        CTeachTable teach("");
        teach.useConnection(*db);
        teach.setCommand(byId);
        if (Status s = teach.open(); !s) return s;
        if (!teach.moveNext()) return fail(noRecord(kind, id));
        teach.setBlob(std::string(bytes));
        if (Status s = teach.update(); !s) return s;
    }
    return tx.commit();
}

Status saveBackRecord(const LibraryFiles& files, LibraryKind kind, int32_t id, const CVariationTree& tree) {
    return saveBackRecord(files, kind, id, sgfSaveText(tree));
}

Status deleteRecord(const LibraryFiles& files, LibraryKind kind, int32_t id) {
    // The deletion is committed only when remove succeeds.
    RecordDeleter deleter(files, kind);
    if (Status s = deleter.remove(id); !s) return s;
    return deleter.commit();
}

Status exportRecord(const LibraryFiles& files, LibraryKind kind, int32_t id, const std::string& path) {
    Result<std::string> bytes = loadRecord(files, kind, id);
    if (!bytes) return fail(bytes.reason());
    // writeFileAtomically leaves any file already at path whole when the write fails.
    return writeFileAtomically(path, *bytes);
}

size_t keptBytes(IndexColumn column) {
    // Date and Result keep 30 bytes; every other column keeps 50.
    return column == IndexColumn::Date || column == IndexColumn::Result ? 30 : 50;
}

Status editIndexText(const LibraryFiles& files, int32_t id, IndexColumn column, std::string_view text) {
    Result<SqliteDb> db = openGameLibrary(files);
    if (!db) return fail(db.reason());
    SqliteStatement st =
        db->prepare(std::string("UPDATE main.SgfLib SET ") + columnName(column) + "=? WHERE nId=?");
    if (!st.valid()) return fail(db->prepareError());
    // Invalid UTF-8 is repaired before the cut, so the cut runs on whole characters.
    st.bind(1, cutUtf8(validUtf8(text), keptBytes(column))).bind(2, id);
    if (Status s = st.run(); !s) return s;
    // No row touched means no SgfLib row has this id.
    if (db->changes() == 0) return fail(noRecord(LibraryKind::Game, id));
    return {};
}

Result<LibraryDirectory> loadDirectory(const LibraryFiles& files, LibraryKind kind) {
    Result<SqliteDb> db = openDirectoryFile(files, kind);
    if (!db) return fail(db.reason());
    CItemDirTable table("");
    table.useConnection(*db);
    if (Status s = table.open(); !s) return fail(s.reason());
    // A file without any ItemDir row reads as an empty directory, unlike saveDirectory, which
    // fails in that case.
    if (!table.moveNext()) return LibraryDirectory();
    Result<std::string> text = table.readBlob();
    if (!text) return fail(text.reason());
    return LibraryDirectory::parse(*text);
}

Status saveDirectory(const LibraryFiles& files, LibraryKind kind, const LibraryDirectory& directory) {
    Result<SqliteDb> db = openDirectoryFile(files, kind);
    if (!db) return fail(db.reason());
    CItemDirTable table("");
    table.useConnection(*db);
    if (Status s = table.open(); !s) return s;
    if (!table.moveNext())
        return fail(kind == LibraryKind::Game
                        ? uiText("Library", "the game library has no directory row")
                        : uiText("Library", "the teaching library has no directory row"));
    table.setBlob(directory.text());
    return table.update();
}

std::string withoutSpaces(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips the three-byte ideographic space as one unit: i += 2 plus the loop's ++i steps
        // past all three bytes. Example: "A B" becomes "AB".
        if (text.substr(i, 3) == "\xE3\x80\x80") {
            i += 2;
            continue;
        }
        if (text[i] != ' ') out += text[i];
    }
    return out;
}

std::string containsPattern(std::string_view text) {
    std::string out = "%";
    for (char c : text) {
        // Escapes LIKE wildcards and the escape character itself, e.g. "50%" becomes "%50\%%", so
        // the percent sign is matched literally.
        if (c == '%' || c == '_' || c == '\\') out += '\\';
        out += c;
    }
    return out + "%";
}

TableQuery gameRowQuery(const GameRowFilter& filter) {
    TableQuery query;
    std::string clauses;
    // Clauses and their bound values are appended in the same order, so each ? lines up with
    // query.values.
    const auto add = [&](const std::string& clause) {
        clauses += (clauses.empty() ? "WHERE " : " AND ") + clause;
    };
    const auto names = [](const std::string& value) {
        std::vector<std::string> variants{value};
        // A name that changes without spaces is tried both ways; otherwise only once.
        if (std::string plain = withoutSpaces(value); plain != value) variants.push_back(plain);
        return variants;
    };
    // Example: item 3 and player "A B" give "WHERE nClass=? AND (chWhite=? OR chBlack=? OR
    // chWhite=? OR chBlack=?) ORDER BY nId" with values 3, "A B", "A B", "AB", "AB". An empty
    // filter gives just " ORDER BY nId".
    if (filter.item) {
        add("nClass=?");
        query.values.emplace_back(int64_t{*filter.item});
    }
    if (!filter.player.empty()) {
        std::string clause;
        for (const std::string& name : names(filter.player)) {
            clause += std::string(clause.empty() ? "" : " OR ") + "chWhite=? OR chBlack=?";
            query.values.emplace_back(name);
            query.values.emplace_back(name);
        }
        add("(" + clause + ")");
    }
    // Black and white names match a whole column value, unlike event, date and place below, which
    // match any part through containsPattern.
    for (const auto& [value, column] :
         {std::pair{&filter.black, "chBlack"}, std::pair{&filter.white, "chWhite"}}) {
        if (value->empty()) continue;
        std::string clause;
        for (const std::string& name : names(*value)) {
            clause += (clause.empty() ? "" : " OR ") + std::string(column) + "=?";
            query.values.emplace_back(name);
        }
        add("(" + clause + ")");
    }
    for (const auto& [value, column] :
         {std::pair{&filter.event, "chEvent"}, std::pair{&filter.date, "chDate"},
          std::pair{&filter.place, "chPlace"}}) {
        if (value->empty()) continue;
        add(std::string(column) + " LIKE ? ESCAPE '\\'");
        query.values.emplace_back(containsPattern(*value));
    }
    query.clause = clauses + " ORDER BY nId";
    return query;
}

Status forEachGameRow(const LibraryFiles& files, const GameRowFilter& filter,
                      const std::function<bool(const SgfLibRow&)>& row) {
    return forEachGameRowOf(files, gameRowQuery(filter), row);
}

Status forEachGameRowOf(const LibraryFiles& files, const TableQuery& query,
                        const std::function<bool(const SgfLibRow&)>& row) {
    // A replacement left half done by an interruption is finished first, so the index is never
    // read beside data of another generation.
    if (Status s = finishPendingReplace(files); !s) return s;
    // Listing reads the index file alone; the data file is never opened.
    SqliteDb db;
    if (Status s = db.open(files.gameIndex().string(), SqliteDb::kReadWrite); !s) return s;
    CSgfLibTable table("");
    table.useConnection(db);
    table.setCommand(query);
    if (Status s = table.open(); !s) return s;
    while (table.moveNext()) {
        // The callback asking to stop ends the listing with success.
        if (!row(table.row())) return {};
    }
    // moveNext returning false means either the end of the rows or a step error; failed() tells
    // the two apart.
    if (table.failed()) return fail(db.error());
    return {};
}

Status forEachTeachRow(const LibraryFiles& files, std::optional<int32_t> item,
                       const std::function<bool(const TeachRow&)>& row) {
    Result<SqliteDb> db = openTeachLibrary(files);
    if (!db) return fail(db.reason());
    CTeachTable table("");
    table.useConnection(*db);
    if (item) {
        // One item's rows come in their nIndex order, with nId breaking ties; without an item, all
        // rows come in id order.
        table.setCommand({"WHERE nClassId=? ORDER BY nIndex, nId", {int64_t{*item}}});
    } else {
        table.setCommand({"ORDER BY nId", {}});
    }
    if (Status s = table.open(); !s) return s;
    while (table.moveNext()) {
        if (!row(table.row())) return {};
    }
    if (table.failed()) return fail(db->error());
    return {};
}

}  // namespace vanto::library
