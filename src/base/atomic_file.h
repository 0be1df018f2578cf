#pragma once
// Writing a file so that a reader never sees half of it: the bytes go to a
// temporary file beside the target, are flushed to disk and renamed over
// the target only when everything was written. On any failure the old file
// stays as it was and the temporary file is removed; a temporary file that
// a killed save left behind is removed the next time the same file is saved.
//
// Only regular files the user may write are replaced. A symbolic link is followed to the file
// it names (the link stays a link; a link to a missing file creates that
// file); a directory, a device, a FIFO, a socket or a link that loops is
// refused with the reason, and nothing is opened or changed.

#include <string>
#include <string_view>

#include "base/result.h"

namespace vanto {

Status writeFileAtomically(const std::string& path, std::string_view bytes);

// The name a save of `path` uses for its temporary file: the target's name,
// hidden, with a marker and six random characters ("dir/.game.sgf.vanto-XXXXXX").
std::string temporaryNamePattern(const std::string& path);

}  // namespace vanto
