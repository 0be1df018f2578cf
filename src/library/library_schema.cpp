/*
 * Holds the table definitions of the three library file kinds: the game index, the game data and
 * the teaching file. tablesOf gives each kind's table names as a nullptr-terminated list, and
 * schemaSql joins that kind's CREATE statements. createLibraryFile runs them in one transaction on
 * a new file and, for the two kinds with an ItemDir table, adds the empty directory row with id 0.
 */
#include "library/library_schema.h"

#include "base/ui_text.h"
#include "library/sqlite_db.h"

namespace vanto::library {

namespace {

// Columns in the order of the default queries; nId is the row key, so a
// lookup by id and the largest id cost one index step at any size.
constexpr const char* kSgfLib =
    "CREATE TABLE SgfLib (nId INTEGER PRIMARY KEY, chEvent TEXT, chDate TEXT, chPlace TEXT,"
    " chBlack TEXT, chWhite TEXT, chRecult TEXT, nIndex INTEGER, nClass INTEGER,"
    " bCom INTEGER, bDel INTEGER, nSize INTEGER);"
    "CREATE INDEX SgfLibClass ON SgfLib (nClass);"
    "CREATE INDEX SgfLibPlayers ON SgfLib (chWhite, chBlack, chDate);"
    "CREATE INDEX SgfLibBlack ON SgfLib (chBlack);";
// ItemDir has no key; the directory is its first row.
constexpr const char* kItemDir = "CREATE TABLE ItemDir (nId INTEGER, nSize INTEGER, chData BLOB);";
constexpr const char* kItemString = "CREATE TABLE ItemString (nId INTEGER PRIMARY KEY, chSql TEXT);";
constexpr const char* kSgfData = "CREATE TABLE SgfData (nId INTEGER PRIMARY KEY, nSize INTEGER, Data BLOB);";
constexpr const char* kTeach =
    "CREATE TABLE Teach (nId INTEGER PRIMARY KEY, nClassId INTEGER, Readed INTEGER, BookMark INTEGER,"
    " nIndex INTEGER, chTitle TEXT, chRemark TEXT, GoData BLOB, nDataLength INTEGER);"
    "CREATE INDEX TeachClass ON Teach (nClassId, nIndex);"
    "CREATE INDEX TeachLength ON Teach (nDataLength, chTitle);";

// Each list ends in nullptr, so callers walk it without knowing a count.
constexpr const char* kGameIndexTables[] = {"SgfLib", "ItemDir", "ItemString", nullptr};
constexpr const char* kGameDataTables[] = {"SgfData", nullptr};
constexpr const char* kTeachTables[] = {"Teach", "ItemDir", nullptr};

}  // namespace

const char* const* tablesOf(LibraryFileKind kind) {
    switch (kind) {
        case LibraryFileKind::GameIndex: return kGameIndexTables;
        case LibraryFileKind::GameData: return kGameDataTables;
        case LibraryFileKind::Teach: return kTeachTables;
    }
    // Reached only for values outside the enum.
    return kGameDataTables;
}

std::string schemaSql(LibraryFileKind kind) {
    switch (kind) {
        case LibraryFileKind::GameIndex: return std::string(kSgfLib) + kItemDir + kItemString;
        case LibraryFileKind::GameData: return kSgfData;
        case LibraryFileKind::Teach: return std::string(kTeach) + kItemDir;
    }
    return {};
}

std::string emptyDirectoryText(LibraryFileKind kind) {
    // Lines end in CRLF; the game text is 16 bytes and the teaching text 19, the sizes stored in
    // nSize.
    return kind == LibraryFileKind::Teach ? "(Teach Library\r\n)\r\n" : "(Go Library\r\n)\r\n";
}

Status createLibraryFile(const std::filesystem::path& path, LibraryFileKind kind) {
    std::error_code ec;
    // Refuses an existing path, so an existing library is never overwritten.
    if (std::filesystem::exists(path, ec))
        return fail(formatText(uiText("Library", "%1 exists already"), {path.string()}));
    SqliteDb db;
    if (Status s = db.open(path.string(), SqliteDb::kCreate); !s) return s;
    SqliteTransaction tx(db);
    if (!tx.begun()) return tx.begun();
    if (Status s = db.exec(schemaSql(kind)); !s) return s;
    // The game data file has no ItemDir table, so it gets no directory row.
    if (kind != LibraryFileKind::GameData) {
        const std::string text = emptyDirectoryText(kind);
        SqliteStatement st = db.prepare("INSERT INTO ItemDir (nId, nSize, chData) VALUES (0, ?, ?)");
        st.bind(1, static_cast<int64_t>(text.size())).bindBlob(2, text);
        if (Status s = st.run(); !s) return s;
    }
    return tx.commit();
}

}  // namespace vanto::library
