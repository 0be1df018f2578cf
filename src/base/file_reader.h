#pragma once
// Reading files a user names. Only regular files are read: a folder, a
// device, a pipe or a socket is refused before anything is opened for
// reading (a pipe would block), and so is a file larger than the size
// limit, before anything is allocated. Reasons name the file and say why
// ("Permission denied", "it is a folder", "it is 3 GB, more than ...").

#include <cstdint>
#include <string>

#include "base/byte_block.h"
#include "base/result.h"

namespace vanto {

// The largest file read whole: 2 GiB, far above any real record, or the
// number of bytes in the environment variable VANTO_RECORD_SIZE_LIMIT.
uint64_t recordSizeLimit();

// The whole file.
Result<std::string> readRegularFile(const std::string& path, uint64_t maxBytes = recordSizeLimit());
// The whole file in a buffer that is not zero-filled first and comes from
// reused memory when it is large: for reads that parse the bytes once.
Result<ByteBlock> readFileIntoBlock(const std::string& path, uint64_t maxBytes = recordSizeLimit());
// At most count bytes from the start of the file (what detection needs).
Result<std::string> readFileStart(const std::string& path, size_t count);

// What a path that is no regular file is, for a message: "a folder", "a
// pipe (FIFO)", ... (st_mode as stat gives it), in the user's language.
std::string fileKindText(unsigned mode);

}  // namespace vanto
