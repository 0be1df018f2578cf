#pragma once
// Writing a file so that a reader never sees half of it: the bytes go to a
// temporary file beside the target, are flushed to disk and renamed over
// the target only when everything was written. On any failure the old file
// stays as it was and the temporary file is removed. A symbolic link is
// kept: the file it points to is replaced.

#include <string>
#include <string_view>

#include "base/result.h"

namespace vanto {

Status writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace vanto
