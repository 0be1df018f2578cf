#pragma once
// Writing a record file in one piece: the bytes go to a temporary file
// beside the target, which then replaces the target. A failed write leaves
// the old file as it was.

#include <string>
#include <string_view>

namespace vanto::formats {

// False when the temporary file cannot be created or written, or cannot
// replace the target.
bool writeFileReplacing(const std::string& path, std::string_view bytes);

}  // namespace vanto::formats
