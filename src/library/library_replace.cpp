/*
 * Replaces library files crash-safely. copyFileAtomically and each replacement write the new
 * content under a hidden name beside the target, flush it, rename it over the target and then
 * flush the folder. When several files must change together, replaceLibraryFiles first writes a
 * note listing every staged-to-target pair, and finishPendingReplace, run before a library is
 * read, redoes any rename left in that note and then removes it.
 */
#include "library/library_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "base/atomic_file.h"
#include "base/file_reader.h"
#include "base/ui_text.h"

namespace vanto::library {

namespace {

void (*gReplaceHook)(size_t) = nullptr;

Status renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        return fail(formatText(uiText("Library", "cannot replace %1 by %2"), {to.string(), from.string()}));
    }
    return {};
}

// Rejects names with a slash and the "." and ".." entries, so a note line can only name a file
// directly in the library folder.
bool plainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace

void setReplaceHookForTesting(void (*hook)(size_t)) { gReplaceHook = hook; }

std::filesystem::path stagedPath(const std::filesystem::path& target, const char* purpose) {
    // Example: target "/lib/GoDb.db" with purpose "compact" gives "/lib/.GoDb.db.compact".
    return target.parent_path() / ("." + target.filename().string() + "." + purpose);
}

Status syncPath(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(formatText(uiText("Library", "cannot open %1"), {path.string()}));
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0) return fail(formatText(uiText("Library", "cannot flush %1"), {path.string()}));
    return {};
}

Status copyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(from, ec))
        return fail(formatText(uiText("Library", "%1 is missing"), {from.string()}));
    const auto temp = to.parent_path() / ("." + to.filename().string() + ".copy");
    // overwrite_existing lets a copy left over from a failed earlier attempt be replaced.
    std::filesystem::copy_file(from, temp, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return fail(formatText(uiText("Library", "cannot copy %1 to %2"), {from.string(), to.string()}));
    }
    // A copy of a read-only resource (an empty template) must take rows.
    std::filesystem::permissions(temp,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ec);
    if (Status s = syncPath(temp); !s) return s;
    if (Status s = renameOver(temp, to); !s) {
        std::filesystem::remove(temp, ec);
        return s;
    }
    // Flushing the folder makes the rename itself durable; a bare file name resolves to the
    // current folder.
    return syncPath(to.parent_path().empty() ? std::filesystem::path(".") : to.parent_path());
}

Status replaceLibraryFiles(const LibraryFiles& files, const std::vector<FileReplacement>& pairs) {
    std::string note;
    for (const FileReplacement& pair : pairs) {
        // Every pair is checked before any rename, and the staged files are flushed before the
        // note can name them.
        if (pair.staged.parent_path() != files.folder || pair.target.parent_path() != files.folder) {
            return fail(
                formatText(uiText("Library", "a replacement must stay in %1"), {files.folder.string()}));
        }
        if (Status s = syncPath(pair.staged); !s) return s;
        note += pair.staged.filename().string() + "\t" + pair.target.filename().string() + "\n";
    }
    const auto notePath = files.folder / kReplaceNote;
    // A single rename is atomic by itself, so the note is only needed when two or more files must
    // change together.
    if (pairs.size() > 1) {
        if (Status s = writeFileAtomically(notePath.string(), note); !s) return s;
    }
    size_t renamed = 0;
    for (const FileReplacement& pair : pairs) {
        if (Status s = renameOver(pair.staged, pair.target); !s) return s;
        if (gReplaceHook != nullptr) gReplaceHook(++renamed);
    }
    // Renames are made durable before the note goes; removing the note earlier could lose a rename
    // while the note no longer recorded it.
    if (Status s = syncPath(files.folder); !s) return s;
    std::error_code ec;
    std::filesystem::remove(notePath, ec);
    return syncPath(files.folder);
}

Status finishPendingReplace(const LibraryFiles& files) {
    const auto notePath = files.folder / kReplaceNote;
    std::error_code ec;
    if (!std::filesystem::exists(notePath, ec)) return {};
    Result<std::string> note = readRegularFile(notePath.string());
    if (!note) return fail(note.reason());
    std::istringstream lines(*note);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t tab = line.find('\t');
        // Malformed lines and names reaching outside the folder are ignored rather than failing
        // the recovery.
        if (tab == std::string::npos) continue;
        const std::string staged = line.substr(0, tab);
        const std::string target = line.substr(tab + 1);
        if (!plainName(staged) || !plainName(target)) continue;
        // A pair renamed before the interruption has no staged file left.
        if (!std::filesystem::exists(files.folder / staged, ec)) continue;
        // A failed rename returns with the note left in place, so the next call retries it.
        if (Status s = renameOver(files.folder / staged, files.folder / target); !s) return s;
    }
    if (Status s = syncPath(files.folder); !s) return s;
    std::filesystem::remove(notePath, ec);
    return syncPath(files.folder);
}

}  // namespace vanto::library
