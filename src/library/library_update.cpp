// Update Library: an update file's teaching directory and records are
// merged into the teaching library; its game records are imported like
// "Load lastest" through a private temporary folder.
#include <stdlib.h>

#include <map>

#include "base/atomic_file.h"
#include "base/ui_text.h"
#include "library/library_connection.h"
#include "library/library_directory.h"
#include "library/library_maintenance.h"
#include "library/library_table.h"

namespace vanto::library {

namespace {

// The path from `from` (excluded) down to the first node in its subtree,
// depth first with children in order, that has the name and kind.
bool findInSubtree(DirectoryNode& from, const std::string& name, bool isClass,
                   std::vector<DirectoryNode*>& path) {
    // Searches depth first and descends only into classes. On a match, `path` holds every node
    // from a child of `from` down to the match. Each node that leads nowhere is popped again, so
    // on failure `path` is left as it was.
    for (DirectoryNode& child : from.children) {
        path.push_back(&child);
        if (child.isClass == isClass && child.name == name) return true;
        if (child.isClass && findInSubtree(child, name, isClass, path)) return true;
        path.pop_back();
    }
    return false;
}

// Walks the update's directory text against the local directory: matching
// classes and items are used, missing ones added. Returns update item id
// -> local item id.
std::map<int32_t, int32_t> mergeDirectory(LibraryDirectory& local, std::string_view updateText) {
    // The text has one line per node: "(name" opens a class, ")" closes it, and an item's name
    // line is followed by a line holding its id. `path` is the chain of local classes that new
    // lines go into.
    std::map<int32_t, int32_t> items;
    const std::vector<std::string> lines = LibraryDirectory::lines(updateText);
    std::vector<DirectoryNode*> path{&local.root()};
    for (size_t i = 1; i < lines.size(); ++i) {  // the update's root line is skipped
        const std::string_view line = lines[i];
        if (line == ")") {
            // The root is never popped, so a surplus ")" is ignored.
            if (path.size() > 1) path.pop_back();
            continue;
        }
        // The text after "(" is the class name; an item line is its name as it stands.
        const bool isClass = line.starts_with('(');
        const std::string name(isClass ? line.substr(1) : line);
        std::vector<DirectoryNode*> found;
        if (!findInSubtree(*path.back(), name, isClass, found)) {
            // A new class gets id 0; a new item gets a fresh local id from takeItemId.
            DirectoryNode node{name, isClass, isClass ? 0 : local.takeItemId(), {}};
            path.back()->children.push_back(std::move(node));
            found.push_back(&path.back()->children.back());
        }
        if (isClass) {
            // The whole path down to a matched class is pushed, so the following lines land inside
            // the matched class even when it sits several levels deeper.
            path.insert(path.end(), found.begin(), found.end());
            continue;
        }
        // The next line holds the update's item id; atoi gives 0 for text that is not a number,
        // and a missing line also gives 0. ++i then skips that id line.
        const int32_t updateId = i + 1 < lines.size() ? std::atoi(std::string(lines[i + 1]).c_str()) : 0;
        ++i;
        // emplace keeps the first mapping when an update id appears twice.
        items.emplace(updateId, found.back()->id);
    }
    return items;
}

Result<UpdateReport> mergeTeaching(const LibraryFiles& files, SqliteDb& update) {
    UpdateReport report;
    CItemDirTable updateDir("");
    updateDir.useConnection(update);
    if (Status s = updateDir.open(); !s) return fail(s.reason());
    // An update file with no directory row changes nothing and reports nothing.
    if (!updateDir.moveNext()) return report;
    Result<std::string> updateText = updateDir.readBlob();
    if (!updateText) return fail(updateText.reason());

    Result<SqliteDb> local = openTeachLibrary(files);
    if (!local) return fail(local.reason());
    // All local changes below are made inside this transaction and committed only at the end.
    SqliteTransaction tx(*local);
    if (!tx.begun()) return fail(tx.begun().reason());
    CItemDirTable localDir("");
    localDir.useConnection(*local);
    if (Status s = localDir.open(); !s) return fail(s.reason());
    if (!localDir.moveNext()) return fail(uiText("Library", "the teaching library has no directory row"));
    Result<std::string> localText = localDir.readBlob();
    if (!localText) return fail(localText.reason());
    LibraryDirectory directory = LibraryDirectory::parse(*localText);
    const std::map<int32_t, int32_t> items = mergeDirectory(directory, *updateText);

    CTeachTable target("");
    target.useConnection(*local);
    Result<int32_t> next = target.nextId();
    if (!next) return fail(next.reason());
    int32_t nextId = *next;
    // A teaching record counts as already present when a local row has the same data length and
    // title; the bytes themselves are not compared.
    SqliteStatement known = local->prepare("SELECT 1 FROM Teach WHERE nDataLength=? AND chTitle=? LIMIT 1");
    for (const auto& [updateItem, localItem] : items) {
        CTeachTable source("");
        source.useConnection(update);
        source.setCommand({"WHERE nClassId=? ORDER BY nIndex", {int64_t{updateItem}}});
        if (Status s = source.open(); !s) return fail(s.reason());
        while (source.moveNext()) {
            const TeachRow& row = source.row();
            known.reset();
            known.bind(1, row.nDataLength).bind(2, row.chTitle);
            if (known.step()) {
                ++report.teachKnown;
                continue;
            }
            Result<std::string> bytes = source.readBlob();
            if (!bytes) return fail(bytes.reason());
            // The whole row is copied, keeping nIndex, title and flags; only the id and the class
            // are replaced with local values.
            target.row() = row;
            target.row().nId = nextId++;
            target.row().nClassId = localItem;
            target.setBlob(std::move(*bytes));
            if (Status s = target.insert(); !s) return fail(s.reason());
            ++report.teachAdded;
        }
    }
    // The merged directory is written back in the same transaction as the new records.
    localDir.setBlob(directory.text());
    if (Status s = localDir.update(); !s) return fail(s.reason());
    if (Status s = tx.commit(); !s) return fail(s.reason());
    return report;
}

// A folder only this process may read, removed with everything in it.
class PrivateFolder {
public:
    // mkdtemp replaces the XXXXXX with a unique name and creates the folder with owner-only
    // access. On failure path_ stays empty, and the caller checks for that.
    PrivateFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vanto-update-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~PrivateFolder() {
        // Removal errors are ignored, so the destructor cannot throw.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

Result<UpdateReport> updateLibrary(const LibraryFiles& files, const std::filesystem::path& updateFile,
                                   const ImportOptions& options) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(updateFile, ec)) return fail(updateFile.string() + " is missing");
    SqliteDb update;
    if (Status s = update.open(updateFile.string(), SqliteDb::kReadOnly); !s) return fail(s.reason());
    // The file must contain each of these three tables exactly once by name before anything is
    // merged.
    for (const char* table : {"ItemDir", "Teach", "SgfData"}) {
        SqliteStatement st =
            update.prepare("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=?");
        st.bind(1, table);
        if (!st.step() || st.columnInt64(0) != 1) {
            return fail(formatText(uiText("Library", "%1 is no update file (no table %2)"),
                                   {updateFile.string(), table}));
        }
    }
    // The teaching merge is committed here, so a later failure in the game import does not undo
    // it.
    Result<UpdateReport> report = mergeTeaching(files, update);
    if (!report) return report;

    PrivateFolder folder;
    if (folder.path().empty()) return fail(uiText("Library", "cannot make a temporary folder"));
    std::vector<std::string> paths;
    CSgfDataTable data("");
    data.useConnection(update);
    data.setCommand({"ORDER BY nId", {}});
    if (Status s = data.open(); !s) return fail(s.reason());
    while (data.moveNext()) {
        Result<std::string> bytes = data.readBlob();
        if (!bytes) return fail(bytes.reason());
        // Each record is written as "<nId>.sgf" in the private folder; the folder and every file
        // in it are removed when updateLibrary returns, after the import.
        const auto path = folder.path() / (std::to_string(data.row().nId) + ".sgf");
        if (Status s = writeFileAtomically(path.string(), *bytes); !s) return fail(s.reason());
        paths.push_back(path.string());
    }
    // Closing releases the select on the update file before the import runs.
    data.close();
    ImportOptions gameOptions = options;
    // Games are imported with item 0 and latest set to true.
    gameOptions.item = 0;
    gameOptions.latest = true;
    Result<ImportReport> games = importGameRecords(files, paths, gameOptions);
    if (!games) return fail(games.reason());
    report->games = std::move(*games);
    return report;
}

}  // namespace vanto::library
