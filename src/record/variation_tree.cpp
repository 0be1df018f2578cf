#include "record/variation_tree.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>
#include <stdexcept>

namespace vanto {

CVariationTree::CVariationTree() { nodes_.resize(1); }

void CVariationTree::reserve(size_t moreItems) {
    try {
        if (moreItems < nodes_.max_size() - nodes_.size()) nodes_.reserve(nodes_.size() + moreItems);
    } catch (const std::bad_alloc&) {
        // Reading goes on; the items get room one growth at a time.
    } catch (const std::length_error&) {
    }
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

ItemHandle CVariationTree::place(const Node& fresh, ItemHandle parent, ItemHandle insertAfter) {
    assert(parent == kNoItem || isValid(parent));
    ItemHandle item;
    if (free_.empty() && parent != kNoItem && insertAfter == kInsertLast) {
        // Appending a fresh item as the last child: what readers do.
        item = static_cast<ItemHandle>(nodes_.size());
        const ItemHandle before = nodes_[parent].lastChild;
        Node& n = nodes_.emplace_back(fresh);
        n.parent = parent;
        n.prev = before;
        n.next = kNoItem;
        if (before != kNoItem) nodes_[before].next = item;
        else nodes_[parent].firstChild = item;
        nodes_[parent].lastChild = item;
        ++count_;
        return item;
    }
    if (free_.empty()) {
        item = static_cast<ItemHandle>(nodes_.size());
        nodes_.push_back(fresh);
    } else {
        item = free_.back();
        free_.pop_back();
        nodes_[item] = fresh;
    }
    ++count_;
    link(item, parent, insertAfter);
    if (parent == kNoItem && root_ == kNoItem) root_ = item;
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
    if (text.size() <= kInlineTextMax) {
        std::memcpy(n.textBytes, text.data(), text.size());
        n.textLength = static_cast<uint8_t>(text.size());
        return;
    }
    const auto length = static_cast<uint32_t>(text.size());
    n.textOffset = static_cast<uint32_t>(textPool_.size());
    n.textLength = kPooledText;
    textPool_.append(reinterpret_cast<const char*>(&length), sizeof length);
    textPool_.append(text);
}

std::string_view CVariationTree::textView(const Node& n) const {
    if (n.textLength != kPooledText) return {n.textBytes, n.textLength};
    uint32_t length = 0;
    std::memcpy(&length, textPool_.data() + n.textOffset, sizeof length);
    return {textPool_.data() + n.textOffset + sizeof length, length};
}

ItemHandle CVariationTree::insertItem(std::string_view text, int icon, uint64_t data,
                                      ItemHandle parent, ItemHandle insertAfter) {
    Node fresh;
    fresh.icon = static_cast<uint8_t>(icon);
    fresh.setData(data);
    fresh.alive = true;
    storeText(fresh, text);
    return place(fresh, parent, insertAfter);
}

ItemHandle CVariationTree::addRoot() {
    if (root_ == kNoItem) insertItem("Game Information", kIconRoot, 0, kNoItem, kInsertLast);
    return root_;
}

ItemHandle CVariationTree::addBranch(std::string_view text, int icon, ItemHandle parent,
                                     ItemHandle insertAfter) {
    if (root_ == kNoItem) return addRoot();
    if (parent == kNoItem || parent == root_) {
        const uint32_t id = nextSerial();
        return insertItem(text, kIconGame, uint64_t{id} * 1000, root_, insertAfter);
    }
    return insertItem(text, icon, 0, parent, insertAfter);
}

ItemHandle CVariationTree::addGame(std::string_view text, ItemHandle insertAfter) {
    addRoot();
    return addBranch(text, kIconGame, root_, insertAfter);
}

ItemHandle CVariationTree::addVariation(ItemHandle parent, ItemHandle insertAfter,
                                        std::string_view text) {
    assert(parent != kNoItem && parent != root_);
    return insertItem(text, kIconVariation, 0, parent, insertAfter);
}

ItemHandle CVariationTree::addDiagramMark(std::string_view text, uint32_t moveNumber,
                                          ItemHandle parent, ItemHandle insertAfter) {
    return insertItem(text, kIconDiagramMark, moveNumber, parent, insertAfter);
}

void CVariationTree::refreshPointTexts() {
    pointTexts_ = PointTextTable::of(info_.boardSize);
    pointTextsSize_ = info_.boardSize;
}

bool CVariationTree::cachedPointText(int x, int y, Node& n) {
    if (pointTextsSize_ != info_.boardSize) refreshPointTexts();
    if (!pointTexts_) return false;
    const PointTextTable::Entry* e = pointTexts_->find(x, y);
    if (!e) return false;
    static_assert(sizeof e->bytes == kInlineTextMax);
    std::memcpy(n.textBytes, e->bytes, kInlineTextMax);
    n.textLength = e->length;
    return true;
}

ItemHandle CVariationTree::addPoint(int x, int y, int type, ItemHandle parent,
                                    ItemHandle insertAfter) {
    const uint32_t id = nextSerial();
    Node fresh;
    fresh.icon = static_cast<uint8_t>(pointIcon(type));
    fresh.setData(uint64_t{id} * 1000 + static_cast<uint64_t>(type));
    fresh.alive = true;
    if (!cachedPointText(x, y, fresh)) {
        char text[kPointTextMax];
        storeText(fresh, std::string_view(text, formatPointText({x, y}, info_.boardSize, text)));
    }
    return place(fresh, parent, insertAfter);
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
        r.type = static_cast<int32_t>(n.data() % 1000);
        return r;
    }
    if (n.data() == 0 || n.firstChild != kNoItem) {
        r.type = kErase;
        return r;
    }
    if (n.icon == kIconGame || n.icon == kIconRoot || n.icon == kIconVariation) {
        r.type = kErase;
        r.id = static_cast<int32_t>(n.data() / 1000);
        return r;
    }
    const Point p = decodePointText(textView(n), info_.boardSize);
    r.x = p.x;
    r.y = p.y;
    r.id = static_cast<int32_t>(n.data() / 1000);
    r.type = static_cast<int32_t>(n.data() % 1000);
    return r;
}

void CVariationTree::retextPoint(ItemHandle item, int fromSize) {
    Node& n = node(item);
    const std::string_view old = textView(n);
    const Point p = decodePointText(old, fromSize);
    const size_t colon = old.find(':');
    if (colon == std::string_view::npos && cachedPointText(p.x, p.y, n)) return;
    std::string updated = pointText(p, info_.boardSize);
    if (colon != std::string_view::npos) updated += old.substr(colon);
    storeText(n, updated);
}

void CVariationTree::retextPoints(ItemHandle first, ItemHandle last, int fromSize) {
    last = std::min(last, static_cast<ItemHandle>(nodes_.size()));
    for (ItemHandle item = std::max<ItemHandle>(first, 1); item < last; ++item) {
        Node& n = nodes_[item];
        if (!n.alive) continue;
        switch (n.icon) {
            case kIconRoot: case kIconGame: case kIconVariation: case kIconDiagramMark: continue;
            default: break;
        }
        // Most points have a bare inline text: look it up again directly.
        if (n.textLength != kPooledText) {
            const std::string_view old = textView(n);
            if (old.find(':') == std::string_view::npos) {
                const Point p = decodePointText(old, fromSize);
                if (cachedPointText(p.x, p.y, n)) continue;
            }
        }
        retextPoint(item, fromSize);
    }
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
