#include "library/index_file.h"

#include <algorithm>
#include <filesystem>

#include "base/atomic_file.h"
#include "base/file_reader.h"
#include "base/text_util.h"
#include "base/ui_text.h"
#include "library/library_import.h"
#include "record/format_detect.h"

namespace vanto::library {

namespace {

std::string withSlashes(std::string text) {
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

}  // namespace

Result<std::vector<std::string>> readIndexFileList(const std::string& path) {
    Result<std::string> text = readRegularFile(path);
    if (!text) return fail(text.reason());
    const std::vector<std::string_view> lines = splitLines(*text);
    if (lines.empty() || lines[0] != kIndexFileSignature) {
        return fail(formatText(uiText("Library", "%1 is not an index file (its first line is not \"%2\")"),
                               {path, kIndexFileSignature}));
    }
    std::string folder = lines.size() > 1 ? withSlashes(std::string(lines[1])) : std::string();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    std::vector<std::string> files;
    for (size_t i = 3; i < lines.size(); ++i) files.push_back(folder + withSlashes(std::string(lines[i])));
    return files;
}

Result<std::string> indexFileText(const std::string& folder, const std::string& extension) {
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::absolute(folder, ec);
    if (ec || !std::filesystem::is_directory(root, ec))
        return fail(formatText(uiText("Library", "%1 is not a folder"), {folder}));
    std::string wanted = toLowerAscii(extension);
    // An extension given without its dot gets one, so "SGF" and ".sgf" both match "x.Sgf". An
    // empty extension keeps only files that have none.
    if (!wanted.empty() && wanted.front() != '.') wanted.insert(wanted.begin(), '.');
    std::string rootText = root.lexically_normal().string();
    if (rootText.size() > 1 && rootText.back() == '/') rootText.pop_back();
    std::string text = std::string(kIndexFileSignature) + "\r\n" + rootText + "/\r\n" +
                       std::filesystem::path(rootText).filename().string() + "/";
    for (const std::string& file : listFolderTree(rootText)) {
        if (toLowerAscii(std::filesystem::path(file).extension().string()) != wanted) continue;
        // Each entry begins with CR LF, so the text has no line end after the last.
        text += "\r\n" + std::filesystem::path(file).lexically_relative(rootText).string();
    }
    return text;
}

Status writeIndexFile(const std::string& folder, const std::string& extension, const std::string& path) {
    Result<std::string> text = indexFileText(folder, extension);
    if (!text) return fail(text.reason());
    // Nothing is written when the listing fails.
    return writeFileAtomically(path, *text);
}

}  // namespace vanto::library
