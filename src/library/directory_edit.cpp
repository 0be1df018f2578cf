/*
 * Edits a LibraryDirectory's tree of classes and items, addressing nodes by child-index paths that
 * nodeAt resolves. Children are held by value in vectors, so an insert, erase or swap shifts paths
 * and invalidates earlier pointers. Each function therefore resolves its pointers fresh and
 * returns the node's path as it stands after the change. Only class nodes take children. Sibling
 * names are kept distinct by newChildName, renameNode and moveNodeInto.
 */
#include "library/directory_edit.h"

#include <algorithm>

namespace vanto::library {

DirectoryNode* nodeAt(LibraryDirectory& directory, const NodePath& path) {
    // An empty directory has no root, so even the empty path gives nullptr.
    if (directory.empty()) return nullptr;
    DirectoryNode* node = &directory.root();
    for (size_t i : path) {
        if (i >= node->children.size()) return nullptr;
        node = &node->children[i];
    }
    return node;
}

namespace {

bool siblingHas(const DirectoryNode& parent, std::string_view name, const DirectoryNode* except = nullptr) {
    return std::any_of(parent.children.begin(), parent.children.end(),
                       [&](const DirectoryNode& c) { return &c != except && c.name == name; });
}

std::optional<NodePath> addChild(LibraryDirectory& directory, const NodePath& parent, DirectoryNode child) {
    DirectoryNode* node = nodeAt(directory, parent);
    if (!node || !node->isClass) return std::nullopt;
    node->children.push_back(std::move(child));
    NodePath path = parent;
    path.push_back(node->children.size() - 1);
    return path;
}

}  // namespace

std::string newChildName(const DirectoryNode& parent, std::string_view base) {
    // Tries 1, 2, 3 and so on: with base "New Item" and siblings "New Item1" and "New Item3", the
    // result is "New Item2".
    for (size_t n = 1;; ++n) {
        std::string name = std::string(base) + std::to_string(n);
        if (!siblingHas(parent, name)) return name;
    }
}

std::optional<NodePath> addClass(LibraryDirectory& directory, const NodePath& parent, std::string_view base) {
    const DirectoryNode* node = nodeAt(directory, parent);
    if (!node) return std::nullopt;
    // addClass does not check isClass itself, but addChild does, so a non-class parent still gives
    // nullopt.
    return addChild(directory, parent, DirectoryNode{newChildName(*node, base), true, 0, {}});
}

std::optional<NodePath> addItem(LibraryDirectory& directory, const NodePath& parent, std::string_view base) {
    const DirectoryNode* node = nodeAt(directory, parent);
    if (!node || !node->isClass) return std::nullopt;
    // The class check comes before takeItemId, so a refused add takes no id.
    DirectoryNode item{newChildName(*node, base), false, directory.takeItemId(), {}};
    return addChild(directory, parent, std::move(item));
}

bool renameNode(LibraryDirectory& directory, const NodePath& path, std::string name) {
    // The empty path is the root and cannot be renamed; names containing line breaks are refused
    // as well.
    if (path.empty() || name.empty() || name.find_first_of("\r\n") != std::string::npos) return false;
    NodePath parentPath(path.begin(), path.end() - 1);
    DirectoryNode* parent = nodeAt(directory, parentPath);
    DirectoryNode* node = nodeAt(directory, path);
    // Passing the node as except lets a node be renamed to its own current name.
    if (!parent || !node || siblingHas(*parent, name, node)) return false;
    node->name = std::move(name);
    return true;
}

std::optional<NodePath> moveNode(LibraryDirectory& directory, const NodePath& path, bool up) {
    if (path.empty()) return std::nullopt;
    DirectoryNode* parent = nodeAt(directory, NodePath(path.begin(), path.end() - 1));
    if (!parent || path.back() >= parent->children.size()) return std::nullopt;
    const size_t i = path.back();
    if (up ? i == 0 : i + 1 >= parent->children.size()) return std::nullopt;
    const size_t j = up ? i - 1 : i + 1;
    std::swap(parent->children[i], parent->children[j]);
    NodePath moved = path;
    moved.back() = j;
    return moved;
}

std::optional<NodePath> moveNodeInto(LibraryDirectory& directory, const NodePath& path,
                                     const NodePath& target) {
    // A target that starts with path is the node itself or lies in its subtree.
    if (path.empty() ||
        (target.size() >= path.size() && std::equal(path.begin(), path.end(), target.begin())))
        return std::nullopt;
    const DirectoryNode* into = nodeAt(directory, target);
    const DirectoryNode* moving = nodeAt(directory, path);
    if (!into || !into->isClass || !moving) return std::nullopt;
    // Siblings never share a name: a class holding one already refuses it.
    const bool ownParent =
        target.size() + 1 == path.size() && std::equal(target.begin(), target.end(), path.begin());
    if (!ownParent)
        for (const DirectoryNode& child : into->children)
            if (child.name == moving->name) return std::nullopt;
    // The target's path may shift when the node leaves a sibling list before it.
    NodePath targetAfter = target;
    const size_t depth = path.size() - 1;
    // Example: path {0,1} and target {0,3} give depth 1; the prefix {0} matches and 3 > 1, so the
    // target becomes {0,2} once {0,1} is erased.
    if (target.size() > depth &&
        std::equal(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(depth), target.begin()) &&
        target[depth] > path.back())
        --targetAfter[depth];
    // removeNode finds the node here because nodeAt found it at the same path just above.
    std::optional<DirectoryNode> node = removeNode(directory, path);
    return addChild(directory, targetAfter, std::move(*node));
}

std::optional<DirectoryNode> removeNode(LibraryDirectory& directory, const NodePath& path) {
    if (path.empty()) return std::nullopt;
    DirectoryNode* parent = nodeAt(directory, NodePath(path.begin(), path.end() - 1));
    if (!parent || path.back() >= parent->children.size()) return std::nullopt;
    const auto at = parent->children.begin() + static_cast<std::ptrdiff_t>(path.back());
    DirectoryNode node = std::move(*at);
    // Erasing shifts each later sibling down one position.
    parent->children.erase(at);
    return node;
}

}  // namespace vanto::library
