/*
 * Builds the desktop entry and shared-mime-info package that tie record extensions to the program,
 * writes them, reports which extensions are tied, and removes them. recordExtensions() is the
 * table both texts are built from; a null extension list selects every entry, a given list only
 * those named. Installing writes the desktop entry first and stops if that fails, then the mime
 * package; associatedExtensions() finds extensions only when the desktop file exists and the mime
 * file holds each one's glob pattern.
 */
#include "app/desktop_integration.h"

#include "base/atomic_file.h"
#include "base/ui_text.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace vanto {

const std::vector<RecordExtension>& recordExtensions() {
    // "go", "man" and "bf" are also source code and manual pages: a low
    // weight lets the system keep its own types for those files.
    static const std::vector<RecordExtension> kExtensions = {
        {"sgf", "application/x-go-sgf", VANTO_TEXT_NOOP("App", "Smart Game Format File"), 50, 0, "SGF"},
        {"bdx", "application/x-vanto-bdx", VANTO_TEXT_NOOP("App", "Neostone Record File "), 50, 4, "BDX"},
        {"mgt", "application/x-vanto-mgt", VANTO_TEXT_NOOP("App", "Same As SGF File"), 50, 2, "MGT"},
        {"man", "application/x-vanto-man", VANTO_TEXT_NOOP("App", "Man Record File"), 10, 5, "MAN"},
        {"gos", "application/x-vanto-gos",
         VANTO_TEXT_NOOP("App", "Record File of an Online Go Service (GOS)"), 50, 6, "GOS"},
        {"ngf", "application/x-vanto-ngf", VANTO_TEXT_NOOP("App", "Record File of an Online Go Server (NGF)"),
         50, 7, "NGF"},
        {"ugf", "application/x-vanto-ugf", VANTO_TEXT_NOOP("App", "Japan Record File"), 50, 8, "UGF"},
        {"go", "application/x-vanto-go", VANTO_TEXT_NOOP("App", "Record File of an Online Go Service (GO)"),
         10, 9, "GO"},
        {"igo", "application/x-vanto-igo", VANTO_TEXT_NOOP("App", "VanteloKifuStudio Index File"), 50, 3,
         "IGO"},
        {"gib", "application/x-vanto-gib",
         VANTO_TEXT_NOOP("App", "Record File of an Online Go Service (GIB)"), 50, 10, "GIB"},
        {"vlo", "application/x-vanto-vlo", VANTO_TEXT_NOOP("App", "VanteloKifuStudio File"), 50, 1, "VLO"},
        {"bf", "application/x-vanto-bf", VANTO_TEXT_NOOP("App", "Record File of an Online Go Service (BF)"),
         10, 11, "BF"},
        {"gom", "application/x-vanto-gom",
         VANTO_TEXT_NOOP("App", "Record File of an Online Go Service (GOM)"), 50, 12, "GOM"},
    };
    // The table is built on the first call and returned by reference, so the generated texts and
    // associatedExtensions() list entries in this order.
    return kExtensions;
}

// Works in two passes: the first wraps the path in double quotes, puts a backslash before ", `, $
// and \, doubles % and drops CR and LF; the second doubles every backslash, including those just
// added. For example a"b% becomes "a\"b%%" and then "a\\"b%%".
std::string quoteExecArgument(std::string_view path) {
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        if (c == '\n' || c == '\r') continue;
        quoted += c;
    }
    quoted += '"';
    std::string escaped;
    for (char c : quoted) {
        if (c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

namespace {

// Dropping CR and LF keeps a value such as the icon path from starting a new line in the entry.
std::string oneLine(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != '\n' && c != '\r') out += c;
    }
    return out;
}

// Escapes &, <, > and ", which covers element text and the double-quoted attributes written here;
// other characters pass through unchanged.
std::string xmlEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Creates the file's folder and replaces the file in one step.
Status writeFile(const std::filesystem::path& path, const std::string& text) {
    // Folder creation failure returns a status naming the folder; the file itself is replaced
    // through writeFileAtomically.
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return fail("cannot create " + path.parent_path().string() + ": " + error.message());
    return writeFileAtomically(path.string(), text);
}

}  // namespace

namespace {

// A null list selects everything, an empty list nothing; names must match the table's extension
// exactly, so "SGF" does not select "sgf".
bool selected(const RecordExtension& ext, const std::vector<std::string>* extensions) {
    if (!extensions) return true;
    for (const auto& name : *extensions) {
        if (name == ext.extension) return true;
    }
    return false;
}

}  // namespace

// The Exec line ends in %f to receive the opened file; the Icon line appears only for a non-empty
// path. MimeType ends each selected type with ';', e.g. only "sgf" gives
// "MimeType=application/x-go-sgf;".
std::string desktopEntryText(const std::string& executable, const std::string& iconPath,
                             const std::vector<std::string>* extensions) {
    std::ostringstream text;
    text << "[Desktop Entry]\n"
         << "Type=Application\n"
         << "Name=VanteloKifuStudio\n"
         << "GenericName=Go Game Records\n"
         << "Comment=Replay, study and annotate Go game records\n"
         << "Exec=" << quoteExecArgument(executable) << " %f\n";
    if (!iconPath.empty()) text << "Icon=" << oneLine(iconPath) << "\n";
    text << "Terminal=false\n"
         << "Categories=Game;BoardGame;\n"
         << "MimeType=";
    for (const auto& ext : recordExtensions()) {
        if (selected(ext, extensions)) text << ext.mimeType << ';';
    }
    text << "\n";
    return text.str();
}

// Writes one mime-type element per selected entry, with its escaped description and a "*.ext" glob
// at the entry's weight; an empty selection leaves only the outer element.
std::string mimePackageText(const std::vector<std::string>* extensions) {
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const auto& ext : recordExtensions()) {
        if (!selected(ext, extensions)) continue;
        text << "  <mime-type type=\"" << ext.mimeType << "\">\n"
             << "    <comment>" << xmlEscaped(ext.description) << "</comment>\n"
             << "    <glob pattern=\"*." << ext.extension << "\" weight=\"" << ext.globWeight
             << "\"/>\n"
             << "  </mime-type>\n";
    }
    text << "</mime-info>\n";
    return text.str();
}

// Installing, querying and removing all use these two files under dataHome:
// applications/vanto.desktop and mime/packages/vanto.xml.
DesktopPaths desktopPaths(const std::filesystem::path& dataHome) {
    return {dataHome / "applications" / "vanto.desktop", dataHome / "mime" / "packages" / "vanto.xml"};
}

// Associates every extension; if the desktop entry cannot be written, the mime file is left
// untouched.
Status installDesktopIntegration(const std::filesystem::path& dataHome, const std::string& executable,
                                 const std::string& iconPath) {
    const auto paths = desktopPaths(dataHome);
    if (Status written = writeFile(paths.desktopFile, desktopEntryText(executable, iconPath)); !written) {
        return written;
    }
    return writeFile(paths.mimeFile, mimePackageText());
}

Status installDesktopIntegration(const std::filesystem::path& dataHome, const std::string& executable,
                                 const std::string& iconPath, const std::vector<std::string>& extensions) {
    const auto paths = desktopPaths(dataHome);
    if (Status written = writeFile(paths.desktopFile, desktopEntryText(executable, iconPath, &extensions));
        !written) {
        return written;
    }
    std::error_code ec;
    // With no extensions the mime package is deleted rather than written empty; the removal error
    // is ignored, so a missing file still counts as success, and the desktop entry stays with an
    // empty MimeType.
    if (extensions.empty()) {
        std::filesystem::remove(paths.mimeFile, ec);
        return {};
    }
    return writeFile(paths.mimeFile, mimePackageText(&extensions));
}

// An absent desktop file, an error while checking it or an unreadable mime file all give an empty
// list.
std::vector<std::string> associatedExtensions(const std::filesystem::path& dataHome) {
    const auto paths = desktopPaths(dataHome);
    std::vector<std::string> found;
    std::error_code ec;
    if (!std::filesystem::exists(paths.desktopFile, ec)) return found;
    std::ifstream in(paths.mimeFile, std::ios::binary);
    if (!in) return found;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& ext : recordExtensions()) {
        // The search includes the closing quote: for "go" it looks for pattern="*.go", which does
        // not match "*.gos" or "*.gom".
        if (text.find(std::string("pattern=\"*.") + ext.extension + "\"") != std::string::npos) {
            found.push_back(ext.extension);
        }
    }
    return found;
}

// Errors are ignored, so removing files that do not exist is not an error.
void removeDesktopIntegration(const std::filesystem::path& dataHome) {
    const auto paths = desktopPaths(dataHome);
    std::error_code ec;
    std::filesystem::remove(paths.desktopFile, ec);
    std::filesystem::remove(paths.mimeFile, ec);
}

}  // namespace vanto
