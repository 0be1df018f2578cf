/*
 * Reads named files, whole or in part, once it has checked that they are regular files, and turns
 * every failure into a Failure whose reason names the path. OpenFile stats the path, opens it,
 * checks again with fstat and records the size. The three readers compare that size with a limit,
 * allocate once, and then loop on read() until count bytes or end of file. Messages come through
 * uiText and formatText, with sizes shown in whole GiB, MiB or bytes.
 */
#include "base/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/ui_text.h"

namespace vanto {

namespace {

Failure failWith(const std::string& path, int error) {
    // strerror gives the system's text for errno, such as "Permission denied".
    return fail(formatText(uiText("App", "cannot read %1: %2"), {path, std::strerror(error)}));
}

Failure notAFile(const std::string& path, mode_t mode) {
    return fail(formatText(uiText("App", "cannot read %1: it is %2"), {path, fileKindText(mode)}));
}

std::string inUnits(uint64_t bytes) {
    // Units are rounded down: 3,500,000,000 bytes gives 3,500,000,000 >> 30 = 3, so "3 GiB", and
    // 5,000,000 bytes gives 5,000,000 >> 20 = 4, so "4 MiB".
    if (bytes >= (uint64_t{1} << 30))
        return formatText(uiText("App", "%1 GiB"), {std::to_string(bytes >> 30)});
    if (bytes >= (uint64_t{1} << 20))
        return formatText(uiText("App", "%1 MiB"), {std::to_string(bytes >> 20)});
    return formatText(uiText("App", "%1 bytes"), {std::to_string(bytes)});
}

Failure noMemory(const std::string& path, uint64_t bytes) {
    return fail(
        formatText(uiText("App", "cannot read %1: not enough memory for %2"), {path, inUnits(bytes)}));
}

Failure tooLarge(const std::string& path, uint64_t size, uint64_t maxBytes) {
    return fail(formatText(
        uiText("App", "cannot read %1: it is %2, more than the limit of %3 (VANTO_RECORD_SIZE_LIMIT)"),
        {path, inUnits(size), inUnits(maxBytes)}));
}

// An open regular file and its size; refuses every other kind before it
// is opened, and checks again on the open file.
class OpenFile {
public:
    Status open(const std::string& path) {
        struct stat st {};
        // stat comes first, so a folder or a pipe is refused without being opened.
        if (::stat(path.c_str(), &st) != 0) return failWith(path, errno);
        if (!S_ISREG(st.st_mode)) return notAFile(path, st.st_mode);
        // With O_NONBLOCK, a path that has become a FIFO since stat does not wait for a writer at
        // open, and the fstat below then refuses it. O_CLOEXEC keeps the descriptor out of child
        // processes.
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0) return failWith(path, errno);
        // The opened file is checked itself, since the path may now name something other than what
        // stat saw.
        if (::fstat(fd_, &st) != 0) return failWith(path, errno);
        if (!S_ISREG(st.st_mode)) return notAFile(path, st.st_mode);
        size_ = static_cast<uint64_t>(st.st_size);
        return {};
    }
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    uint64_t size() const { return size_; }

    // Reads up to count bytes into out; the number read.
    Result<size_t> readUpTo(char* out, size_t count, const std::string& path) {
        size_t done = 0;
        while (done < count) {
            const ssize_t n = ::read(fd_, out + done, count - done);
            // A read interrupted by a signal is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return failWith(path, errno);
            // End of file before count, for example when the file shrank after fstat: the bytes
            // read so far are returned.
            if (n == 0) break;
            done += static_cast<size_t>(n);
        }
        return done;
    }

    // Reads up to count bytes into out (sized to what was read).
    Status readInto(std::string& out, size_t count, const std::string& path) {
        try {
            // resize zero-fills the bytes that read then overwrites, and a failed allocation
            // becomes a message instead of an exception.
            out.resize(count);
        } catch (const std::bad_alloc&) {
            return noMemory(path, count);
        }
        const Result<size_t> done = readUpTo(out.data(), count, path);
        if (!done) return fail(done.reason());
        // Shrinks the string to the bytes actually read.
        out.resize(*done);
        return {};
    }

    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

private:
    int fd_ = -1;
    uint64_t size_ = 0;
};

}  // namespace

std::string fileKindText(unsigned mode) {
    if (S_ISDIR(mode)) return uiText("App", "a folder");
    if (S_ISFIFO(mode)) return uiText("App", "a pipe (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return uiText("App", "a device");
    if (S_ISSOCK(mode)) return uiText("App", "a socket");
    return uiText("App", "not a regular file");
}

uint64_t recordSizeLimit() {
    if (const char* text = std::getenv("VANTO_RECORD_SIZE_LIMIT")) {
        char* end = nullptr;
        const unsigned long long value = std::strtoull(text, &end, 10);
        // Only a whole decimal number above zero replaces the default: "500000" gives 500000,
        // while "12MB" or "0" fall back.
        if (end != text && *end == '\0' && value > 0) return value;
    }
    // 2 << 30 = 2,147,483,648 bytes.
    return uint64_t{2} << 30;
}

Result<std::string> readRegularFile(const std::string& path, uint64_t maxBytes) {
    OpenFile file;
    if (const Status opened = file.open(path); !opened) return fail(opened.reason());
    // The limit is checked before anything is allocated, so a huge file fails with its size and
    // not with lack of memory.
    if (file.size() > maxBytes) return tooLarge(path, file.size(), maxBytes);
    std::string bytes;
    if (const Status read = file.readInto(bytes, static_cast<size_t>(file.size()), path); !read) {
        return fail(read.reason());
    }
    return bytes;
}

Result<ByteBlock> readFileIntoBlock(const std::string& path, uint64_t maxBytes) {
    OpenFile file;
    if (const Status opened = file.open(path); !opened) return fail(opened.reason());
    if (file.size() > maxBytes) return tooLarge(path, file.size(), maxBytes);
    const auto size = static_cast<size_t>(file.size());
    ByteBlock bytes;
    try {
        // The allocation happens inside try so that bad_alloc is caught; the move assignment that
        // follows it cannot throw.
        bytes = ByteBlock(size);
    } catch (const std::bad_alloc&) {
        return noMemory(path, size);
    }
    const Result<size_t> done = file.readUpTo(bytes.data(), size, path);
    if (!done) return fail(done.reason());
    // Records how much of the capacity holds file bytes, which is fewer when the file shrank.
    bytes.setSize(*done);
    return bytes;
}

Result<std::string> readFileStart(const std::string& path, size_t count) {
    OpenFile file;
    if (const Status opened = file.open(path); !opened) return fail(opened.reason());
    std::string bytes;
    // Never asks for more than the file holds, and no size limit applies, since count already
    // bounds the read.
    const size_t wanted = static_cast<size_t>(std::min<uint64_t>(count, file.size()));
    if (const Status read = file.readInto(bytes, wanted, path); !read) return fail(read.reason());
    return bytes;
}

}  // namespace vanto
