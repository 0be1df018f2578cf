#pragma once
// GoSet.ini: the plain-text settings file of remembered searches, index
// entries and the net play assistant's folder.
//
// The file is read whole into a list of lines and written back whole. A
// section starts at a line that, after leading blanks, begins with "[" and
// contains the section name (a containment test: "Find" also matches
// "[DbFind]"); it ends at the next such header line. Inside a section lines
// holding "//" are skipped; an entry is a line holding the key text, its
// value what follows the first "=". A line whose key part equals the key
// exactly wins over one that merely contains it ("Item1" never reads
// "Item10"). Every other line is kept as it was.
//
// Loading never writes: a missing file is an empty list and stays missing
// until the first save. Saving replaces the file in one step (a temporary
// file beside it, renamed over it), so a failed save leaves the old file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace vanto {

class GoSetIni {
public:
    GoSetIni() = default;
    // Loads the file (see load(); a file that cannot be read gives an empty list).
    explicit GoSetIni(std::filesystem::path path);

    // Reloads from the path given to the constructor. A missing file loads
    // as an empty list and is not created. Fails, leaving the list empty,
    // when the file is there but cannot be read.
    Status load();
    // Writes every line followed by a line break, atomically. An empty list
    // leaves an existing file as it is (a list that failed to load never
    // wipes the file) and creates a missing one empty. Fails with the
    // reason when the file cannot be written; the old file then stays.
    Status save() const;

    std::optional<std::string> read(std::string_view section, std::string_view key) const;
    std::string readOr(std::string_view section, std::string_view key,
                       std::string_view fallback) const;
    // Replaces the entry's line with key + "=" + value, or inserts that line
    // after the section's last line, appending "[" + section + "]" at the end
    // of the file when the section is missing. Line breaks in the value
    // become blanks so that one entry stays one line.
    void write(std::string_view section, std::string_view key, std::string_view value);

    // The numbered list entries "Item0", "Item1", ... of a section (at most
    // `limit`, stopping at the first missing one), and their replacement.
    std::vector<std::string> readList(std::string_view section, size_t limit = 20) const;
    void writeList(std::string_view section, const std::vector<std::string>& items,
                   size_t limit = 20);

    const std::vector<std::string>& lines() const { return lines_; }
    void setLines(std::vector<std::string> lines) { lines_ = std::move(lines); }
    const std::filesystem::path& path() const { return path_; }

private:
    struct Range {
        size_t header;   // index of the header line
        size_t end;      // one past the section's last line
    };
    std::optional<Range> findSection(std::string_view section) const;
    std::optional<size_t> findEntry(const Range& range, std::string_view key) const;

    std::filesystem::path path_;
    std::vector<std::string> lines_;
};

}  // namespace vanto
