#pragma once
// Per-user desktop integration: a freedesktop desktop entry that opens
// record files with the program, and shared-mime-info types for the
// thirteen record extensions.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace vanto {

struct RecordExtension {
    const char* extension;     // "sgf"
    const char* mimeType;      // "application/x-go-sgf"
    const char* description;   // "Smart Game Format File" (shown through uiText("App", ...))
    int globWeight;            // 50 normal; lower where the extension is shared with common files
    int dialogRow;             // row in "Modify File Associations"
    const char* format;        // "SGF", the row's label
};

// The thirteen record extensions in registration order.
const std::vector<RecordExtension>& recordExtensions();

// Quotes a path as one argument of a desktop entry's Exec key: wrapped in
// double quotes with '"', '`', '$' and '\' escaped, '%' doubled, and then
// the backslashes doubled for the entry's string escaping.
std::string quoteExecArgument(std::string_view path);

// The texts for a set of extensions (all thirteen when `extensions` is null).
std::string desktopEntryText(const std::string& executable, const std::string& iconPath,
                             const std::vector<std::string>* extensions = nullptr);
std::string mimePackageText(const std::vector<std::string>* extensions = nullptr);

struct DesktopPaths {
    std::filesystem::path desktopFile;   // <data home>/applications/vanto.desktop
    std::filesystem::path mimeFile;      // <data home>/mime/packages/vanto.xml
};
DesktopPaths desktopPaths(const std::filesystem::path& dataHome);

// Writes both files, creating their folders. Each file is replaced in one
// step (a temporary file beside it renamed over it), so a reader never sees
// half a file and a failed install leaves the old file as it was. A failure
// names the file or folder.
Status installDesktopIntegration(const std::filesystem::path& dataHome, const std::string& executable,
                                 const std::string& iconPath);
// Only the given extensions: the desktop entry names their types and the
// mime package holds only them (no package at all for none).
Status installDesktopIntegration(const std::filesystem::path& dataHome, const std::string& executable,
                                 const std::string& iconPath, const std::vector<std::string>& extensions);
// Removes both files; missing files are no failure.
void removeDesktopIntegration(const std::filesystem::path& dataHome);

// The extensions this program is the handler of for the user: those of its
// mime package, provided its desktop entry is installed.
std::vector<std::string> associatedExtensions(const std::filesystem::path& dataHome);

}  // namespace vanto
