#pragma once
// Splitting an SGF collection into one text per game, and uniting the SGF
// files of a folder into one collection.
//
// The split follows SGF structure: parentheses count only outside property
// values, and a backslash inside a value escapes the next byte, so a
// comment such as "C[a) b]" never cuts a game. White space between games
// belongs to no game; a game that is never closed is reported, not dropped
// silently.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace vanto::tools {

// Called with work done so far and the total; returning false cancels.
using ToolProgress = std::function<bool(size_t done, size_t total)>;

struct SgfPieces {
    std::vector<std::string> games;  // each complete game's bytes, in order
    std::string unclosedTail;        // bytes after the last game that close no game ("" when none)
    size_t unclosedOffset = 0;       // where that tail starts in the input
};

SgfPieces splitSgfText(std::string_view bytes);

struct SplitReport {
    std::vector<std::string> written;  // the files written, in game order
    std::string unclosedTail;          // as in SgfPieces: not written
    size_t unclosedOffset = 0;
    bool cancelled = false;
};

// The name of piece n: prefix + n + ".sgf", numbered from 0.
std::string splitPieceName(const std::string& prefix, size_t n);

// Reads `source`, creates `targetDir` with its missing parents and writes
// each game to targetDir/prefix<n>.sgf through a temporary file. Fails
// without writing anything when the source cannot be read, holds no
// complete game, or a piece would replace the source file itself.
Result<SplitReport> splitSgfFile(const std::string& source, const std::string& targetDir,
                                 const std::string& prefix, const ToolProgress& progress = {});

struct UniteReport {
    std::vector<std::string> united;                           // the files joined, in order
    std::vector<std::pair<std::string, std::string>> skipped;  // file and reason
    bool cancelled = false;
};

// The ".sgf" files of `dir` (any case of the extension, regular files
// only) in natural order: "g2.sgf" before "g10.sgf".
std::vector<std::string> sgfFilesOf(const std::string& dir);

// Joins the SGF files of `dir`, each followed by CR LF, into `target`,
// written through a temporary file and renamed when complete. The target
// itself is never read as a source. Fails when the folder cannot be listed,
// holds no readable SGF file, or the target cannot be written; a cancelled
// run leaves the target as it was.
Result<UniteReport> uniteSgfFolder(const std::string& dir, const std::string& target,
                                   const ToolProgress& progress = {});

// Natural order of names: runs of digits compare by value.
bool naturalLess(std::string_view a, std::string_view b);

}  // namespace vanto::tools
