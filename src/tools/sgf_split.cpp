/*
 * Splits an SGF collection into per-game files, joins a folder's SGF files into one collection,
 * and orders names naturally. splitSgfText() scans the bytes once, tracking parenthesis depth
 * outside property values. splitSgfFile() and uniteSgfFolder() build on it and on naturalLess(),
 * and write their output files through writeFileAtomically().
 */
#include "tools/sgf_split.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "base/atomic_file.h"
#include "base/file_reader.h"
#include "base/ui_text.h"

namespace vanto::tools {
namespace fs = std::filesystem;

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Two paths count as the same file only when the check succeeds; a missing file or error means
    // different.
    const bool same = fs::equivalent(a, b, ec);
    return !ec && same;
}

bool hasSgfExtension(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".sgf";
}

}  // namespace

SgfPieces splitSgfText(std::string_view bytes) {
    SgfPieces out;
    size_t start = std::string_view::npos;  // where the current piece began
    size_t depth = 0;
    bool inValue = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // A piece begins at its first non-space byte, so stray text before a "(" becomes part of
        // the game that follows it.
        if (start == std::string_view::npos) {
            if (isSpace(c)) continue;  // white space between games belongs to none
            start = i;
        }
        if (inValue) {
            if (c == '\\') {
                // Skipping the byte here and again in the loop step keeps an escaped "]" or "\"
                // from ending the value.
                ++i;  // the escaped byte is part of the value, whatever it is
            } else if (c == ']') {
                inValue = false;
            }
            continue;
        }
        if (c == '(') {
            ++depth;
        } else if (depth == 0) {
            continue;  // text before a game's "(" goes with that game
        } else if (c == '[') {
            inValue = true;
        } else if (c == ')') {
            // With "(;C[a)b])", the ")" inside the value is skipped, and only the final one brings
            // depth back to 0 and cuts the game.
            if (--depth == 0) {
                out.games.emplace_back(bytes.substr(start, i + 1 - start));
                start = std::string_view::npos;
            }
        }
    }
    if (start != std::string_view::npos) {
        // A started piece that was never closed, including trailing non-space text with no "(", is
        // kept: for "(;B[aa])  x" the tail is "x" at offset 10.
        out.unclosedOffset = start;
        out.unclosedTail = std::string(bytes.substr(start));
    }
    return out;
}

std::string splitPieceName(const std::string& prefix, size_t n) {
    return prefix + std::to_string(n) + ".sgf";
}

Result<SplitReport> splitSgfFile(const std::string& source, const std::string& targetDir,
                                 const std::string& prefix, const ToolProgress& progress) {
    Result<std::string> bytes = readRegularFile(source);
    if (!bytes) return fail(bytes.reason());
    SgfPieces pieces = splitSgfText(*bytes);
    if (pieces.games.empty())
        return fail(formatText(uiText("Tools", "%1: holds no complete game"), {source}));
    // The prefix must stay a plain file name inside the target folder.
    if (prefix.find('/') != std::string::npos)
        return fail(formatText(uiText("Tools", "the file name \"%1\" must not hold a '/'"), {prefix}));
    std::error_code ec;
    fs::create_directories(targetDir, ec);
    if (ec) return fail(targetDir + ": " + ec.message());
    const fs::path dir(targetDir);
    for (size_t n = 0; n < pieces.games.size(); ++n) {
        // Every piece name is checked before the first write, so this failure leaves nothing
        // written.
        if (sameFile(dir / splitPieceName(prefix, n), source)) {
            return fail(formatText(
                uiText("Tools",
                       "piece %1 would replace the source file %2; choose another folder or file name"),
                {std::to_string(n), source}));
        }
    }
    SplitReport report;
    report.unclosedTail = std::move(pieces.unclosedTail);
    report.unclosedOffset = pieces.unclosedOffset;
    const size_t total = pieces.games.size();
    for (size_t n = 0; n < total; ++n) {
        const std::string path = (dir / splitPieceName(prefix, n)).string();
        // A failed write ends the run with its reason; pieces written before it stay on disk and
        // are not listed.
        if (Status written = writeFileAtomically(path, pieces.games[n]); !written)
            return fail(written.reason());
        report.written.push_back(path);
        if (progress && !progress(n + 1, total)) {
            // Stopping after the last piece is not counted as a cancellation.
            report.cancelled = n + 1 < total;
            break;
        }
    }
    return report;
}

bool naturalLess(std::string_view a, std::string_view b) {
    size_t i = 0;
    size_t j = 0;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < a.size() && j < b.size()) {
        // Digit runs compare by value: "g2" against "g10" compares "2" with "10", and the shorter
        // run is smaller once leading zeros are stripped.
        if (digit(a[i]) && digit(b[j])) {
            size_t ie = i;
            size_t je = j;
            while (ie < a.size() && digit(a[ie])) ++ie;
            while (je < b.size() && digit(b[je])) ++je;
            std::string_view da = a.substr(i, ie - i);
            std::string_view db = b.substr(j, je - j);
            while (da.size() > 1 && da[0] == '0') da.remove_prefix(1);
            while (db.size() > 1 && db[0] == '0') db.remove_prefix(1);
            if (da.size() != db.size()) return da.size() < db.size();
            if (da != db) return da < db;
            i = ie;
            j = je;
        } else {
            // Other bytes compare as unsigned values, so upper case sorts before lower case.
            if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
            ++i;
            ++j;
        }
    }
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
    // Equal by the rules above, as "007" and "7", falls back to plain byte order, which keeps the
    // order strict: "007" comes before "7".
    return a < b;
}

std::vector<std::string> sgfFilesOf(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // A listing error ends the loop quietly and returns whatever names were gathered.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc) || !hasSgfExtension(it->path())) continue;
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return naturalLess(a, b); });
    return names;
}

Result<UniteReport> uniteSgfFolder(const std::string& dir, const std::string& target,
                                   const ToolProgress& progress) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return fail(formatText(uiText("Tools", "%1: not a folder"), {dir}));
    const std::vector<std::string> names = sgfFilesOf(dir);
    UniteReport report;
    std::string out;
    for (size_t n = 0; n < names.size(); ++n) {
        const fs::path path = fs::path(dir) / names[n];
        // Progress still counts the skipped target, so done reaches the total.
        if (sameFile(path, target)) continue;  // the collection being written is no source
        Result<std::string> bytes = readRegularFile(path.string());
        if (!bytes) {
            report.skipped.emplace_back(path.string(), bytes.reason());
        } else {
            out += *bytes;
            out += "\r\n";
            report.united.push_back(path.string());
        }
        if (progress && !progress(n + 1, names.size())) {
            report.cancelled = true;
            // Returning before the write leaves an existing target untouched.
            return report;
        }
    }
    if (report.united.empty())
        return fail(formatText(uiText("Tools", "%1: holds no readable SGF file"), {dir}));
    // The joined text is written once, after every source was read.
    if (Status written = writeFileAtomically(target, out); !written) return fail(written.reason());
    return report;
}

}  // namespace vanto::tools
