#pragma once
// Batch conversion: every record file of one folder is read with the record
// core (never through the open document) and written in one format into
// another folder. Folders and files that cannot be read are skipped and
// listed; no output replaces a source file or an output written earlier in
// the same run ("game.ngf" and "game.sgf" give "game.sgf" and
// "game (2).sgf").

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "tools/sgf_split.h"

namespace vanto::tools {

enum class TargetFormat { Sgf, Ngf, Vlo };

// "sgf", "ngf", "vlo"; nullopt-like false for another name.
bool targetFormatNamed(std::string_view name, TargetFormat& format);
const char* targetExtension(TargetFormat format);  // ".sgf", ".ngf", ".vlo"

struct ConvertedFile {
    std::string source;
    std::string output;
};

struct SkippedFile {
    std::string source;
    std::string reason;
};

struct BatchReport {
    std::vector<ConvertedFile> converted;
    std::vector<SkippedFile> skipped;
    bool cancelled = false;
};

// The output name for a source name: the last extension replaced ("a.go"
// gives "a.sgf"; a name without extension gains one).
std::string convertedName(const std::string& sourceName, TargetFormat format);

// Converts the entries of sourceDir (in name order) into targetDir, which
// is created with its missing parents. Fails only when the source folder
// cannot be listed or the target folder cannot be made.
Result<BatchReport> batchConvert(const std::string& sourceDir, const std::string& targetDir,
                                 TargetFormat format, const ToolProgress& progress = {});

// "3 files could not be read: a.txt, b, c.sgf" (empty when none were skipped).
std::string skippedSummary(const BatchReport& report);

}  // namespace vanto::tools
