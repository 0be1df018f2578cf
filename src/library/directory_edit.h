#pragma once
// Editing a library's directory tree: nodes are addressed by their path of
// child positions from the root (the root is the empty path). New classes
// and items take the base name followed by the smallest free number among
// their siblings; a rename is refused when a sibling has that name; a node
// moves before its previous or after its next sibling with its subtree.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/library_directory.h"

namespace vanto::library {

using NodePath = std::vector<size_t>;

DirectoryNode* nodeAt(LibraryDirectory& directory, const NodePath& path);

// "New Item" + n, the smallest n >= 1 that no child of parent has.
std::string newChildName(const DirectoryNode& parent, std::string_view base);

// Adds a class or an item (with the next item id) as the last child of a
// class; the new node's path, or nullopt when the parent is no class.
std::optional<NodePath> addClass(LibraryDirectory& directory, const NodePath& parent, std::string_view base);
std::optional<NodePath> addItem(LibraryDirectory& directory, const NodePath& parent, std::string_view base);

// False, changing nothing, for the root, a missing node, an empty name or a
// name a sibling has.
bool renameNode(LibraryDirectory& directory, const NodePath& path, std::string name);

// The node's new path, or nullopt when it cannot move that way.
std::optional<NodePath> moveNode(LibraryDirectory& directory, const NodePath& path, bool up);

// Moves a node (with its subtree) to the end of a class's children; refused
// for the root, into itself or its own subtree, onto a non-class, and into
// a class that has a child of the same name.
std::optional<NodePath> moveNodeInto(LibraryDirectory& directory, const NodePath& path,
                                     const NodePath& target);

// Takes the node out (not the root).
std::optional<DirectoryNode> removeNode(LibraryDirectory& directory, const NodePath& path);

}  // namespace vanto::library
