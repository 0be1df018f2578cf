/*
 * Converts a library's directory text to a DirectoryNode tree and back. parse walks the lines with
 * a stack of open classes. Each item name and the line after it become one leaf, and the largest
 * id seen sets nextItemId_. text writes the same layout back through write, with CR LF after every
 * line. items and findItem walk the tree depth first, in child order.
 */
#include "library/library_directory.h"
#include "base/text_util.h"

#include <algorithm>
#include <charconv>

namespace vanto::library {

namespace {

// Leading decimal digits (an optional minus sign first); 0 when none.
int32_t leadingNumber(std::string_view line) {
    // Digits past the int32 range, or no digits at all, make from_chars fail and leave value at 0.
    // For example "42abc" gives 42, "-x" gives 0 and "-7" gives -7.
    size_t end = line.starts_with('-') ? 1 : 0;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
    int32_t value = 0;
    std::from_chars(line.data(), line.data() + end, value);
    return value;
}

void write(const DirectoryNode& node, std::string& out) {
    out += "(" + node.name + "\r\n";
    for (const DirectoryNode& child : node.children) {
        if (child.isClass) {
            write(child, out);
        } else {
            out += child.name + "\r\n" + std::to_string(child.id) + "\r\n";
        }
    }
    out += ")\r\n";
}

void collectItems(const DirectoryNode& node, std::vector<const DirectoryNode*>& items) {
    for (const DirectoryNode& child : node.children) {
        if (child.isClass) {
            collectItems(child, items);
        } else {
            items.push_back(&child);
        }
    }
}

}  // namespace

std::vector<std::string> LibraryDirectory::lines(std::string_view text) {
    std::string clean(text);
    // Every CR is removed, not just line-ending ones, so a name that contains a CR loses it.
    std::erase(clean, '\r');
    std::vector<std::string> lines;
    for (std::string_view line : splitLines(clean)) lines.emplace_back(line);
    return lines;
}

LibraryDirectory LibraryDirectory::parse(std::string_view text) {
    LibraryDirectory dir;
    const std::vector<std::string> lines = LibraryDirectory::lines(text);
    // Pushes only ever go to the children of path.back(), and none of those children is on the
    // stack, so a reallocation never invalidates a pointer held here.
    std::vector<DirectoryNode*> path;  // the current node and its ancestors
    int32_t largest = -1;
    bool anyItem = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.starts_with('(')) {
            DirectoryNode node{std::string(line.substr(1)), true, 0, {}};
            if (path.empty()) {
                if (dir.root_) break;  // text after the root's end is not read
                dir.root_ = std::make_unique<DirectoryNode>(std::move(node));
                path.push_back(dir.root_.get());
            } else {
                path.back()->children.push_back(std::move(node));
                path.push_back(&path.back()->children.back());
            }
        } else if (line == ")") {
            // An unmatched ")" is ignored. Once the root has closed, the stack is empty, so item
            // lines are skipped and a new "(" stops reading.
            if (!path.empty()) path.pop_back();
        } else if (!path.empty()) {
            // The line after a name is always consumed as its id, even when it holds no digits. A
            // name on the last line gets id 0.
            const int32_t id = i + 1 < lines.size() ? leadingNumber(lines[i + 1]) : 0;
            ++i;
            path.back()->children.push_back(DirectoryNode{std::string(line), false, id, {}});
            // largest starts from the first item's id, not from -1, so negative ids also take
            // part. Ids 3 and 12 give 13 as the next id, while ids 2 and 5 give 10.
            largest = anyItem ? std::max(largest, id) : id;
            anyItem = true;
        }
    }
    // When the largest id is INT32_MAX, adding one would overflow, so the next id stays at its
    // default of 10, as it does when there are no items.
    if (anyItem && largest < INT32_MAX) dir.nextItemId_ = std::max<int32_t>(largest + 1, 10);
    return dir;
}

std::string LibraryDirectory::text() const {
    std::string out;
    if (root_) write(*root_, out);
    return out;
}

// Creates an empty root class on demand so callers can build into an empty directory. text() then
// writes "(" CR LF ")" CR LF.
DirectoryNode& LibraryDirectory::root() {
    if (!root_) root_ = std::make_unique<DirectoryNode>();
    return *root_;
}

std::vector<const DirectoryNode*> LibraryDirectory::items() const {
    std::vector<const DirectoryNode*> out;
    if (root_) collectItems(*root_, out);
    return out;
}

// A linear search over every item. When ids repeat, the first one in directory order is returned.
const DirectoryNode* LibraryDirectory::findItem(int32_t id) const {
    for (const DirectoryNode* item : items()) {
        if (item->id == id) return item;
    }
    return nullptr;
}

}  // namespace vanto::library
