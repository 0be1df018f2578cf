#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vanto {

namespace {

Failure failWith(const std::string& what, int error) { return fail(what + ": " + std::strerror(error)); }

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

}  // namespace

Status writeFileAtomically(const std::string& requested, std::string_view bytes) {
    std::error_code error;
    std::string path = requested;
    if (std::filesystem::is_symlink(requested, error)) {
        const auto target = std::filesystem::weakly_canonical(requested, error);
        if (!error) path = target.string();
    }
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failWith("cannot create a file beside " + path, errno);
    struct stat st {};
    const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    const auto abandon = [&](const std::string& what, bool open) {
        const int saved = errno;
        if (open) ::close(fd);
        ::unlink(temp.c_str());
        return failWith(what, saved);
    };
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes)) return abandon("cannot write " + path, true);
    if (::fsync(fd) != 0) return abandon("cannot write " + path, true);
    if (::close(fd) != 0) return abandon("cannot write " + path, false);
    if (::rename(temp.c_str(), path.c_str()) != 0) return abandon("cannot replace " + path, false);
    return {};
}

}  // namespace vanto
