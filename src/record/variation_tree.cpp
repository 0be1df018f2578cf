#include "record/variation_tree.h"

#include <cassert>
#include <cstring>

namespace vanto {

int pointIcon(int type) {
    switch (type) {
        case kWhiteMove: case kAddWhite: return kIconWhite;
        case kBlackMove: case kAddBlack: return kIconBlack;
        case kErase: return kIconErase;
        case kLabel: return kIconLabel;
        default: return kIconMark;
    }
}

int pointSelectedIcon(int type) {
    switch (type) {
        case kWhiteMove: case kAddWhite: return kIconWhiteSelected;
        case kBlackMove: case kAddBlack: return kIconBlackSelected;
        default: return pointIcon(type);
    }
}

CVariationTree::CVariationTree() { nodes_.resize(1); }

CVariationTree::Node& CVariationTree::node(ItemHandle item) {
    assert(isValid(item) && "stale or empty item handle");
    return nodes_[item];
}

const CVariationTree::Node& CVariationTree::node(ItemHandle item) const {
    assert(isValid(item) && "stale or empty item handle");
    return nodes_[item];
}

bool CVariationTree::isValid(ItemHandle item) const {
    return item != kNoItem && item < nodes_.size() && nodes_[item].alive;
}

void CVariationTree::clear() {
    nodes_.clear();
    nodes_.resize(1);
    free_.clear();
    textPool_.clear();
    count_ = 0;
    root_ = kNoItem;
    selection_ = kNoItem;
    serial_ = 1;
    comments_.clear();
    labels_.clear();
}

ItemHandle CVariationTree::allocate() {
    ItemHandle item;
    if (!free_.empty()) {
        item = free_.back();
        free_.pop_back();
        nodes_[item] = Node{};
    } else {
        item = static_cast<ItemHandle>(nodes_.size());
        nodes_.emplace_back();
    }
    nodes_[item].alive = true;
    ++count_;
    return item;
}

void CVariationTree::link(ItemHandle item, ItemHandle parent, ItemHandle insertAfter) {
    Node& n = nodes_[item];
    n.parent = parent;
    if (parent == kNoItem) return;  // the root
    Node& p = node(parent);
    ItemHandle after = insertAfter;
    if (after == kInsertLast) after = p.lastChild;
    else if (after == kInsertFirst) after = kNoItem;
    else assert(isValid(after) && nodes_[after].parent == parent);

    n.prev = after;
    n.next = after == kNoItem ? p.firstChild : nodes_[after].next;
    if (n.prev != kNoItem) nodes_[n.prev].next = item; else p.firstChild = item;
    if (n.next != kNoItem) nodes_[n.next].prev = item; else p.lastChild = item;
}

void CVariationTree::unlink(ItemHandle item) {
    Node& n = node(item);
    if (n.parent != kNoItem) {
        Node& p = nodes_[n.parent];
        if (n.prev != kNoItem) nodes_[n.prev].next = n.next; else p.firstChild = n.next;
        if (n.next != kNoItem) nodes_[n.next].prev = n.prev; else p.lastChild = n.prev;
    }
    n.parent = n.prev = n.next = kNoItem;
}

void CVariationTree::storeText(Node& n, std::string_view text) {
    if (text.size() <= sizeof n.text.inlineBytes) {
        std::memcpy(n.text.inlineBytes, text.data(), text.size());
        n.text.inlineLength = static_cast<uint8_t>(text.size());
        return;
    }
    n.text.pooled.offset = static_cast<uint32_t>(textPool_.size());
    n.text.pooled.length = static_cast<uint32_t>(text.size());
    n.text.inlineLength = SmallText::kPooled;
    textPool_.append(text);
}

std::string_view CVariationTree::textView(const Node& n) const {
    if (n.text.inlineLength != SmallText::kPooled)
        return {n.text.inlineBytes, n.text.inlineLength};
    return std::string_view(textPool_).substr(n.text.pooled.offset, n.text.pooled.length);
}

ItemHandle CVariationTree::insertItem(std::string_view text, int icon, int selectedIcon,
                                      uint32_t data, ItemHandle parent, ItemHandle insertAfter) {
    assert(parent == kNoItem || isValid(parent));
    const ItemHandle item = allocate();
    Node& n = nodes_[item];
    n.icon = static_cast<uint8_t>(icon);
    n.selectedIcon = static_cast<uint8_t>(selectedIcon);
    n.data = data;
    storeText(n, text);
    link(item, parent, insertAfter);
    if (parent == kNoItem && root_ == kNoItem) root_ = item;
    return item;
}

ItemHandle CVariationTree::addRoot() {
    if (root_ == kNoItem) insertItem("Game Information", kIconRoot, kIconRoot, 0, kNoItem, kInsertLast);
    return root_;
}

ItemHandle CVariationTree::addBranch(std::string_view text, int icon, int selectedIcon,
                                     ItemHandle parent, ItemHandle insertAfter) {
    if (root_ == kNoItem) return addRoot();
    if (parent == kNoItem || parent == root_) {
        const uint32_t id = nextSerial();
        return insertItem(text, kIconGame, kIconGame, id * 1000, root_, insertAfter);
    }
    return insertItem(text, icon, selectedIcon, 0, parent, insertAfter);
}

ItemHandle CVariationTree::addGame(std::string_view text, ItemHandle insertAfter) {
    addRoot();
    return addBranch(text, kIconGame, kIconGame, root_, insertAfter);
}

ItemHandle CVariationTree::addVariation(ItemHandle parent, ItemHandle insertAfter,
                                        std::string_view text) {
    assert(parent != kNoItem && parent != root_);
    return insertItem(text, kIconVariation, kIconVariation, 0, parent, insertAfter);
}

ItemHandle CVariationTree::addDiagramMark(std::string_view text, uint32_t moveNumber,
                                          ItemHandle parent, ItemHandle insertAfter) {
    return insertItem(text, kIconDiagramMark, kIconDiagramMark, moveNumber, parent, insertAfter);
}

ItemHandle CVariationTree::addPoint(int x, int y, int type, ItemHandle parent,
                                    ItemHandle insertAfter) {
    const uint32_t id = nextSerial();
    char text[kPointTextMax];
    const size_t length = formatPointText({x, y}, info_.boardSize, text);
    return insertItem(std::string_view(text, length), pointIcon(type), pointSelectedIcon(type),
                      id * 1000 + static_cast<uint32_t>(type), parent, insertAfter);
}

void CVariationTree::deleteItem(ItemHandle item) {
    if (!isValid(item)) return;
    unlink(item);
    if (item == root_) root_ = kNoItem;
    // Free the subtree without recursion: records may nest thousands deep.
    std::vector<ItemHandle> pending{item};
    while (!pending.empty()) {
        const ItemHandle current = pending.back();
        pending.pop_back();
        for (ItemHandle c = nodes_[current].firstChild; c != kNoItem; c = nodes_[c].next)
            pending.push_back(c);
        if (current == selection_) selection_ = kNoItem;
        nodes_[current].alive = false;
        free_.push_back(current);
        --count_;
    }
}

ItemHandle CVariationTree::nextInWalk(ItemHandle item, int* levelsClimbed) const {
    if (levelsClimbed) *levelsClimbed = 0;
    const Node& n = node(item);
    if (n.firstChild != kNoItem) return n.firstChild;
    if (n.next != kNoItem) return n.next;
    int levels = 0;
    for (ItemHandle up = n.parent; up != kNoItem && up != root_; up = nodes_[up].parent) {
        ++levels;
        if (nodes_[up].next != kNoItem) {
            if (levelsClimbed) *levelsClimbed = levels;
            return nodes_[up].next;
        }
    }
    if (levelsClimbed) *levelsClimbed = levels;
    return kNoItem;
}

ItemHandle CVariationTree::previous(ItemHandle item, bool* leftVariation) const {
    if (leftVariation) *leftVariation = false;
    const Node& n = node(item);
    if (n.prev != kNoItem) return n.prev;
    if (n.parent == kNoItem) return kNoItem;
    if (leftVariation) *leftVariation = n.parent != root_ && nodes_[n.parent].parent != root_;
    return n.parent;
}

ItemHandle CVariationTree::childOrNext(ItemHandle item) const {
    const Node& n = node(item);
    return n.firstChild != kNoItem ? n.firstChild : n.next;
}

std::string CVariationTree::text(ItemHandle item) const { return std::string(textView(node(item))); }

void CVariationTree::setText(ItemHandle item, std::string_view text) {
    // The text may come from this tree's own pool.
    const std::string copy(text);
    storeText(node(item), copy);
}

void CVariationTree::setIcon(ItemHandle item, int icon, int selectedIcon) {
    Node& n = node(item);
    n.icon = static_cast<uint8_t>(icon);
    n.selectedIcon = static_cast<uint8_t>(selectedIcon);
}

ItemKind CVariationTree::kind(ItemHandle item) const {
    switch (node(item).icon) {
        case kIconRoot: return ItemKind::Root;
        case kIconGame: return ItemKind::Game;
        case kIconVariation: return ItemKind::Variation;
        case kIconDiagramMark: return ItemKind::DiagramMark;
        default: return ItemKind::Point;
    }
}

ElementRecord CVariationTree::decode(ItemHandle item) const {
    ElementRecord r;
    const Node& n = node(item);
    if (n.icon == kIconDiagramMark) {
        r.type = static_cast<int32_t>(n.data % 1000);
        return r;
    }
    if (n.data == 0 || n.firstChild != kNoItem) {
        r.type = kErase;
        return r;
    }
    if (n.icon == kIconGame || n.icon == kIconRoot || n.icon == kIconVariation) {
        r.type = kErase;
        r.id = static_cast<int32_t>(n.data / 1000);
        return r;
    }
    const Point p = decodePointText(textView(n), info_.boardSize);
    r.x = p.x;
    r.y = p.y;
    r.id = static_cast<int32_t>(n.data / 1000);
    r.type = static_cast<int32_t>(n.data % 1000);
    return r;
}

std::string CVariationTree::nodeName(ItemHandle item) const {
    const std::string_view t = textView(node(item));
    const size_t colon = t.find(':');
    return colon == std::string_view::npos ? std::string() : std::string(t.substr(colon + 1));
}

void CVariationTree::select(ItemHandle item) {
    if (selection_ != item && isValid(selection_) && textView(nodes_[selection_]).empty())
        setText(selection_, "Variation");
    selection_ = item;
}

}  // namespace vanto
