/*
 * Implements GoSetIni as a list of lines held in memory. load fills lines_ from the file and save
 * writes them all back through writeFileAtomically. read and write first locate a section with
 * findSection, then an entry inside it with findEntry. findSection yields the header index and the
 * index one past the section's last line, and findEntry searches only that span. The list helpers
 * build the keys Item0, Item1, ... and go through these same calls.
 */
#include "app/go_set_ini.h"

#include "base/atomic_file.h"
#include "base/text_util.h"
#include "base/ui_text.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace vanto {

namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// An empty or all-blank line is never a header; leading spaces and tabs are skipped before the
// test for '['.
bool isHeader(std::string_view line) {
    const size_t start = line.find_first_not_of(" \t");
    return start != std::string_view::npos && line[start] == '[';
}

// Each CR or LF becomes one blank, so "a\r\nb" becomes "a  b" and the length is kept.
std::string oneLine(std::string_view value) {
    std::string out(value);
    for (char& c : out) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return out;
}

}  // namespace

// The load status is dropped; on failure lines_ stays empty, and save() then leaves an existing
// file untouched.
GoSetIni::GoSetIni(std::filesystem::path path) : path_(std::move(path)) { (void)load(); }

Status GoSetIni::load() {
    lines_.clear();
    std::error_code error;
    const auto state = std::filesystem::status(path_, error);
    // Tested before the error code, so a missing file is an empty list rather than a failure.
    if (state.type() == std::filesystem::file_type::not_found) return {};
    if (error)
        return fail(formatText(uiText("App", "cannot read %1: %2"), {path_.string(), error.message()}));
    if (std::filesystem::is_directory(state))
        return fail(formatText(uiText("App", "cannot read %1: it is %2"),
                               {path_.string(), uiText("App", "a folder")}));
    // Binary mode hands CR characters through unchanged, so the loop below strips them itself.
    std::ifstream in(path_, std::ios::binary);
    if (!in)
        return fail(formatText(uiText("App", "cannot read %1: %2"), {path_.string(), std::strerror(errno)}));
    std::string line;
    while (std::getline(in, line)) {
        // One trailing CR is dropped so CRLF files read like LF ones; save writes LF only.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(line);
    }
    // bad() rather than fail(): getline sets failbit at a normal end of file, so only a real read
    // error discards the partial list.
    if (in.bad()) {
        lines_.clear();
        return fail(formatText(uiText("App", "cannot read %1"), {path_.string()}));
    }
    return {};
}

Status GoSetIni::save() const {
    assert(!path_.empty() && "a GoSetIni made without a path cannot be saved");
    if (path_.empty()) return fail(uiText("App", "GoSet.ini has no path to be saved to"));
    std::error_code error;
    // When exists() itself fails, it returns false, and an empty file is written.
    if (lines_.empty() && std::filesystem::exists(path_, error)) return {};
    std::string text;
    for (const auto& line : lines_) {
        text += line;
        text += '\n';
    }
    return writeFileAtomically(path_.string(), text);
}

std::optional<GoSetIni::Range> GoSetIni::findSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        // The first matching header in file order wins; a later header with the same text is never
        // searched.
        if (!isHeader(lines_[i]) || !contains(lines_[i], section)) continue;
        size_t end = i + 1;
        while (end < lines_.size() && !isHeader(lines_[end])) ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> GoSetIni::findEntry(const Range& range, std::string_view key) const {
    std::optional<size_t> firstContaining;
    for (size_t i = range.header + 1; i < range.end; ++i) {
        const std::string_view line = lines_[i];
        // A line holding "//" is skipped even if it also carries a live key.
        if (contains(line, "//") || !contains(line, key)) continue;
        const size_t eq = line.find('=');
        // With key "Item1" and lines "Item10=x" then "Item1=y", the first is remembered and the
        // second returns at once.
        if (eq != std::string_view::npos && trimmed(line.substr(0, eq)) == key) return i;
        if (!firstContaining) firstContaining = i;
    }
    // Falls back to a line that merely contains the key, which may have no '=' at all.
    return firstContaining;
}

std::optional<std::string> GoSetIni::read(std::string_view section, std::string_view key) const {
    const auto range = findSection(section);
    if (!range) return std::nullopt;
    const auto entry = findEntry(*range, key);
    if (!entry) return std::nullopt;
    const std::string& line = lines_[*entry];
    const size_t eq = line.find('=');
    // A matching line without '=' reads as an empty value, not as missing.
    if (eq == std::string::npos) return std::string();
    // The value is not trimmed: "Key = v" reads as " v".
    return line.substr(eq + 1);
}

std::string GoSetIni::readOr(std::string_view section, std::string_view key,
                             std::string_view fallback) const {
    auto value = read(section, key);
    return value ? *value : std::string(fallback);
}

void GoSetIni::write(std::string_view section, std::string_view key, std::string_view value) {
    std::string line = std::string(key) + "=" + oneLine(value);
    auto range = findSection(section);
    if (!range) {
        // A missing section is appended at the end of the list with its entry right after it.
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::move(line));
        return;
    }
    if (auto entry = findEntry(*range, key)) {
        lines_[*entry] = std::move(line);
        return;
    }
    // Inserting at range->end places the entry after any trailing blank lines, just before the
    // next header.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(range->end), std::move(line));
}

std::vector<std::string> GoSetIni::readList(std::string_view section, size_t limit) const {
    std::vector<std::string> items;
    for (size_t i = 0; i < limit; ++i) {
        // Stops at the first gap: entries Item0, Item1 and Item3 give two items.
        auto value = read(section, "Item" + std::to_string(i));
        if (!value) break;
        items.push_back(std::move(*value));
    }
    return items;
}

void GoSetIni::writeList(std::string_view section, const std::vector<std::string>& items,
                         size_t limit) {
    for (size_t i = 0; i < items.size() && i < limit; ++i) {
        write(section, "Item" + std::to_string(i), items[i]);
    }
    // Entries beyond the new list are removed so that a shorter list reads back short.
    for (size_t i = std::min(items.size(), limit); i < limit; ++i) {
        // Searched again on each pass because an erase shifts the indices of later lines.
        auto range = findSection(section);
        if (!range) return;
        auto entry = findEntry(*range, "Item" + std::to_string(i));
        if (!entry) continue;
        const std::string& line = lines_[*entry];
        const size_t eq = line.find('=');
        // Only an exact key is erased; findEntry may return "Item10" for "Item1", and that line
        // must stay.
        if (eq == std::string::npos || trimmed(std::string_view(line).substr(0, eq)) != "Item" + std::to_string(i)) continue;
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*entry));
    }
}

}  // namespace vanto
