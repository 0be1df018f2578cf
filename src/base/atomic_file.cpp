#include "base/atomic_file.h"
#include "base/file_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "base/ui_text.h"

namespace vanto {

namespace {

constexpr std::string_view kTemporaryMarker = ".vanto-";

// pattern names the path as %1 and the system's reason as %2.
Failure failWith(const std::string& pattern, const std::string& path, int error) {
    return fail(formatText(pattern, {path, std::strerror(error)}));
}

// Writes every byte; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save of `requested` replaces: the path itself, or for a link
// the path it leads to (a missing end is created). Refuses everything that
// is not a regular file or missing.
Result<std::string> targetOf(const std::string& requested) {
    std::string path = requested;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return path;  // a new file
            return failWith(uiText("App", "cannot write %1: %2"), requested, errno);
        }
        if (S_ISREG(st.st_mode)) {
            // A file made read-only is kept so (a rename would go around that).
            if (::access(path.c_str(), W_OK) != 0)
                return failWith(uiText("App", "cannot write %1: %2"), requested, errno);
            return path;
        }
        if (!S_ISLNK(st.st_mode))
            return fail(formatText(uiText("App", "cannot write %1: it is %2"),
                                   {requested, fileKindText(st.st_mode)}));
        if (hops >= 40) return failWith(uiText("App", "cannot write %1: %2"), requested, ELOOP);
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer - 1);
        if (n < 0) return failWith(uiText("App", "cannot write %1: %2"), requested, errno);
        const std::string link(buffer, static_cast<size_t>(n));
        path = !link.empty() && link[0] == '/' ? link : folderOf(path) + "/" + link;
    }
}

// Temporary files of earlier saves of this file whose writer is gone (no
// one holds their lock) are removed.
void removeStaleTemporaries(const std::string& path) {
    const std::string folder = folderOf(path);
    const std::string prefix = "." + nameOf(path) + std::string(kTemporaryMarker);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
        const std::string stale = folder + "/" + std::string(name);
        const int fd = ::open(stale.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(stale.c_str());
        }
        ::close(fd);
    }
    ::closedir(dir);
}

void syncFolder(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string temporaryNamePattern(const std::string& path) {
    return folderOf(path) + "/." + nameOf(path) + std::string(kTemporaryMarker) + "XXXXXX";
}

Status writeFileAtomically(const std::string& requested, std::string_view bytes) {
    const Result<std::string> target = targetOf(requested);
    if (!target) return fail(target.reason());
    const std::string& path = *target;
    removeStaleTemporaries(path);

    std::string temp = temporaryNamePattern(path);
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return failWith(uiText("App", "cannot create a file beside %1: %2"), requested, errno);
    // The lock tells a later save that this file is still being written.
    ::flock(fd, LOCK_EX);
    struct stat st {};
    const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    const auto abandon = [&](const std::string& pattern, bool open) {
        const int saved = errno;
        ::unlink(temp.c_str());
        if (open) ::close(fd);
        return failWith(pattern, requested, saved);
    };
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes))
        return abandon(uiText("App", "cannot write %1: %2"), true);
    if (::fsync(fd) != 0) return abandon(uiText("App", "cannot write %1: %2"), true);
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return abandon(uiText("App", "cannot replace %1: %2"), true);
    if (::close(fd) != 0) return failWith(uiText("App", "cannot write %1: %2"), requested, errno);
    syncFolder(path);
    return {};
}

}  // namespace vanto
