/*
 * Converts every entry of a folder into one record format in another folder. Entries are listed,
 * sorted in natural name order and read one by one through a fresh CGameRecord. A set of canonical
 * path keys, seeded with all sources, steers freeOutputPath() away from every source and every
 * output already written in this run. Each failure is added to the report's skipped list, and the
 * progress callback may stop the run after any entry.
 */
#include "tools/batch_convert.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "base/atomic_file.h"
#include "base/ui_text.h"
#include "record/formats/ngf_format.h"
#include "record/formats/vlo_record.h"
#include "record/game_record.h"
#include "record/sgf_writer.h"

namespace vanto::tools {
namespace fs = std::filesystem;

namespace {

std::string outputText(const CVariationTree& tree, TargetFormat format) {
    switch (format) {
        case TargetFormat::Ngf: return formats::ngfText(tree);
        case TargetFormat::Vlo: return formats::vloFileText(tree);
        case TargetFormat::Sgf: break;
    }
    // Sgf, and any value not listed above, are written as SGF.
    return sgfSaveText(tree);
}

// A path in a form two spellings of the same file share.
std::string canonicalKey(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    // When the path cannot be made canonical, the lexically normalised spelling is the key
    // instead.
    return ec ? p.lexically_normal().string() : c.string();
}

// The first of "name.ext", "name (2).ext", ... that is neither a source
// nor taken earlier in this run.
fs::path freeOutputPath(const fs::path& dir, const std::string& name, const std::set<std::string>& taken) {
    const fs::path base(name);
    const std::string stem = base.stem().string();
    const std::string ext = base.extension().string();
    fs::path candidate = dir / name;
    // With "game.sgf" and "game (2).sgf" taken, this tries "game (2).sgf" and then returns "game
    // (3).sgf".
    for (int n = 2; taken.count(canonicalKey(candidate)) != 0; ++n) {
        candidate = dir / (stem + " (" + std::to_string(n) + ")" + ext);
    }
    return candidate;
}

}  // namespace

bool targetFormatNamed(std::string_view name, TargetFormat& format) {
    if (name == "sgf") format = TargetFormat::Sgf;
    else if (name == "ngf") format = TargetFormat::Ngf;
    else if (name == "vlo") format = TargetFormat::Vlo;
    else return false;
    return true;
}

const char* targetExtension(TargetFormat format) {
    switch (format) {
        case TargetFormat::Ngf: return ".ngf";
        case TargetFormat::Vlo: return ".vlo";
        case TargetFormat::Sgf: break;
    }
    return ".sgf";
}

std::string convertedName(const std::string& sourceName, TargetFormat format) {
    fs::path p(sourceName);
    // A name without an extension keeps all of it, so "record" gives "record.sgf"; "a.tar.gz"
    // loses only ".gz" and gives "a.tar.sgf".
    std::string stem = p.has_extension() ? p.stem().string() : p.filename().string();
    return stem + targetExtension(format);
}

Result<BatchReport> batchConvert(const std::string& sourceDir, const std::string& targetDir,
                                 TargetFormat format, const ToolProgress& progress) {
    std::error_code ec;
    if (!fs::is_directory(sourceDir, ec))
        return fail(formatText(uiText("Tools", "%1: not a folder"), {sourceDir}));
    std::vector<fs::path> entries;
    // An iteration error ends the loop; it is then reported as a failure of the whole run below.
    for (fs::directory_iterator it(sourceDir, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(it->path());
    }
    if (ec) return fail(sourceDir + ": " + ec.message());
    std::sort(entries.begin(), entries.end(), [](const fs::path& a, const fs::path& b) {
        return naturalLess(a.filename().string(), b.filename().string());
    });
    fs::create_directories(targetDir, ec);
    if (ec) return fail(targetDir + ": " + ec.message());

    // Sources are never replaced, whatever folder the outputs go to.
    std::set<std::string> taken;
    // Seeding with the sources matters when the target is the source folder: "game.sgf" read there
    // is never overwritten by its own SGF output.
    for (const fs::path& p : entries) taken.insert(canonicalKey(p));

    BatchReport report;
    const fs::path target(targetDir);
    for (size_t i = 0; i < entries.size(); ++i) {
        const fs::path& source = entries[i];
        std::error_code typeEc;
        // An entry whose type cannot be determined is not treated as a folder and is handed to the
        // reader, whose failure then skips it.
        if (fs::is_directory(source, typeEc)) {
            report.skipped.push_back({source.string(), uiText("Tools", "it is a folder")});
        } else {
            CVariationTree tree;
            CGameRecord record(tree);
            if (Result<ReadInfo> read = record.readForDisplay(source.string()); !read) {
                report.skipped.push_back({source.string(), read.reason()});
            } else {
                const fs::path out =
                    freeOutputPath(target, convertedName(source.filename().string(), format), taken);
                if (Status written = writeFileAtomically(out.string(), outputText(tree, format)); !written) {
                    report.skipped.push_back({source.string(), written.reason()});
                } else {
                    // Only outputs actually written are reserved; a failed write leaves its name
                    // free for a later entry.
                    taken.insert(canonicalKey(out));
                    report.converted.push_back({source.string(), out.string()});
                }
            }
        }
        // Progress is reported after each entry, skipped ones included, counting from 1.
        if (progress && !progress(i + 1, entries.size())) {
            // Stopping after the last entry is not counted as a cancellation.
            report.cancelled = i + 1 < entries.size();
            break;
        }
    }
    return report;
}

std::string skippedSummary(const BatchReport& report) {
    // An empty string means nothing was skipped; the message otherwise lists only file names, not
    // folders.
    if (report.skipped.empty()) return {};
    const size_t n = report.skipped.size();
    std::string names;
    for (size_t i = 0; i < n; ++i) {
        if (i) names += ", ";
        names += fs::path(report.skipped[i].source).filename().string();
    }
    return formatText(n == 1 ? uiText("Tools", "%1 file could not be read: %2")
                             : uiText("Tools", "%1 files could not be read: %2"),
                      {std::to_string(n), names});
}

}  // namespace vanto::tools
