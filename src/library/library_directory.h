#pragma once
// A library's directory: a tree of classes (folders without an id) and
// directory items (leaves with an id) under one root class, stored as the
// directory text: "(" + name opens a class, ")" closes it, any other line
// is an item name followed by a line with its id; every line ends in CR LF.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vanto::library {

struct DirectoryNode {
    std::string name;
    bool isClass = true;
    int32_t id = 0;  // items only
    std::vector<DirectoryNode> children;
};

class LibraryDirectory {
public:
    // An empty tree (no root), as a missing directory row leaves it.
    LibraryDirectory() = default;

    // Reads the directory text: lines split at LF, CR dropped wherever it
    // stands; an item's id is the leading digits of the line after it.
    static LibraryDirectory parse(std::string_view text);
    // The lines of a directory text: split at LF, every CR dropped
    // wherever it stands.
    static std::vector<std::string> lines(std::string_view text);
    std::string text() const;

    bool empty() const { return !root_; }
    DirectoryNode& root();
    const DirectoryNode* rootOrNull() const { return root_.get(); }

    // The id the next new item takes: the largest id read plus one, at least 10.
    int32_t nextItemId() const { return nextItemId_; }
    int32_t takeItemId() { return nextItemId_++; }

    // Every item in directory order.
    std::vector<const DirectoryNode*> items() const;
    const DirectoryNode* findItem(int32_t id) const;

private:
    std::unique_ptr<DirectoryNode> root_;
    int32_t nextItemId_ = 10;
};

}  // namespace vanto::library
