#pragma once
// CVariationTree: the game tree of one record, the only store of its moves,
// variations, setup stones, marks, labels, node names and diagram marks.
//
// Items are addressed by handles (ItemHandle, 0 = none) that stay valid
// until the item is deleted. Each item has a display text, an icon (which
// tells its kind; the icon shown while selected follows from it), data
// (id * 1000 + type, held in 48 bits so that ids of records with millions of
// items never wrap), a parent and an ordered list of children.
//
//   root "Game Information"         icon 10, data 0, children: the games
//   game "Game Record" or a name    icon 9,  data id * 1000
//   variation "Variation" or name   icon 5,  data 0, an alternative sequence
//   diagram mark                    icon 8,  data = a move number
//   point item "D16" or "D16:name"  icon by type, data id * 1000 + PointType
//
// Two dictionaries keyed by item id hold comments (id 0 = game comment) and
// label texts. Nodes of SGF are not items: a move starts a node and the
// setup, mark and label items after it belong to that node.

#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "record/game_info.h"
#include "record/id_text_map.h"
#include "record/point_text.h"
#include "record/point_text_table.h"

namespace vanto {

using ItemHandle = uint32_t;
inline constexpr ItemHandle kNoItem = 0;
// Insert positions besides "after this item".
inline constexpr ItemHandle kInsertFirst = 0xFFFFFFFEu;
inline constexpr ItemHandle kInsertLast = 0xFFFFFFFFu;

enum PointType : int {
    kWhiteMove = 0,    // W; (50, 50) is a pass
    kBlackMove = 1,    // B
    kErase = 2,        // AE
    kAddBlack = 3,     // AB
    kAddWhite = 4,     // AW
    kMarkX = 5,        // MA
    kMarkTriangle = 6, // TR
    kMarkSquare = 7,   // SQ
    kMarkCircle = 8,   // CR
    kLabel = 9,        // LB, text in the label dictionary
};

inline bool isMoveType(int type) { return type == kWhiteMove || type == kBlackMove; }

enum ItemIcon : int {
    kIconBlack = 0, kIconBlackSelected = 1, kIconWhite = 2, kIconWhiteSelected = 3,
    kIconLabel = 4, kIconVariation = 5, kIconErase = 6, kIconMark = 7,
    kIconDiagramMark = 8, kIconGame = 9, kIconRoot = 10,
};

enum class ItemKind { Root, Game, Variation, DiagramMark, Point };

// Icon of a point type, and the icon an item shows while selected (moves and
// setup stones light up; every other icon stays).
inline int pointIcon(int type) {
    switch (type) {
        case kWhiteMove: case kAddWhite: return kIconWhite;
        case kBlackMove: case kAddBlack: return kIconBlack;
        case kErase: return kIconErase;
        case kLabel: return kIconLabel;
        default: return kIconMark;
    }
}
inline int selectedIconOf(int icon) {
    switch (icon) {
        case kIconWhite: return kIconWhiteSelected;
        case kIconBlack: return kIconBlackSelected;
        default: return icon;
    }
}

// One item as the board and the format readers see it.
struct ElementRecord {
    int32_t x = 0;
    int32_t y = 0;
    int32_t number = 0;
    int32_t id = 0;
    int32_t type = 0;
    friend bool operator==(const ElementRecord&, const ElementRecord&) = default;
};

class CVariationTree {
public:
    CVariationTree();
    CVariationTree(const CVariationTree&) = delete;
    CVariationTree& operator=(const CVariationTree&) = delete;

    // Makes room for this many more items (readers that know roughly how
    // many items a text holds avoid repeated growth). Only a hint: when the
    // room cannot be had, the tree grows as it goes.
    void reserve(size_t moreItems);

    // Deletes all items, clears both dictionaries, serial counter := 1.
    // Game information and the two flags stay.
    void clear();

    // --- creating items -------------------------------------------------
    // Creates the root when there is none (and returns it); under the root a
    // game item with a new id; elsewhere an item with the given icons and
    // data 0 (a variation item for icon 5).
    ItemHandle addBranch(std::string_view text, int icon, ItemHandle parent,
                         ItemHandle insertAfter = kInsertLast);
    // A point item: text from (x, y) and the board size, icons by type,
    // data = new id * 1000 + type.
    ItemHandle addPoint(int x, int y, int type, ItemHandle parent,
                        ItemHandle insertAfter = kInsertLast);
    // addPoint(x, y, type, parent) as the last child: what readers do
    // millions of times, without the general insert.
    ItemHandle appendPoint(int x, int y, int type, ItemHandle parent);
    // Conveniences over addBranch and insertItem.
    ItemHandle addRoot();
    ItemHandle addGame(std::string_view text, ItemHandle insertAfter = kInsertLast);
    ItemHandle addVariation(ItemHandle parent, ItemHandle insertAfter = kInsertLast,
                            std::string_view text = "Variation");
    ItemHandle addDiagramMark(std::string_view text, uint32_t moveNumber, ItemHandle parent,
                              ItemHandle insertAfter = kInsertLast);
    // The raw tree-control insert: nothing is derived. Data must be below
    // kMaxItemData.
    ItemHandle insertItem(std::string_view text, int icon, uint64_t data, ItemHandle parent,
                          ItemHandle insertAfter);

    // Deletes the item with its subtree. The selection moves to none when it
    // was inside. Comments and labels of deleted ids stay in the dictionaries.
    void deleteItem(ItemHandle item);

    // --- structure ------------------------------------------------------
    ItemHandle root() const { return root_; }
    ItemHandle parent(ItemHandle item) const { return node(item).parent; }
    ItemHandle firstChild(ItemHandle item) const { return node(item).firstChild; }
    ItemHandle lastChild(ItemHandle item) const { return node(item).lastChild; }
    ItemHandle nextSibling(ItemHandle item) const { return node(item).next; }
    ItemHandle prevSibling(ItemHandle item) const { return node(item).prev; }
    bool hasChildren(ItemHandle item) const { return node(item).firstChild != kNoItem; }
    bool isValid(ItemHandle item) const {
        return item != kNoItem && item < nodes_.size() && nodes_[item].alive;
    }
    size_t itemCount() const { return count_; }

    // The first game item (the root's first child), or none.
    ItemHandle firstGame() const { return root_ ? firstChild(root_) : kNoItem; }

    // First child if any; else next sibling; else climb to the parent and
    // take its next sibling, counting the levels climbed. None when the climb
    // reaches the root.
    ItemHandle nextInWalk(ItemHandle item, int* levelsClimbed = nullptr) const;
    // Previous sibling if any; else the parent, with leftVariation set when
    // that parent is a variation (its parent is not the root). The root gives
    // none.
    ItemHandle previous(ItemHandle item, bool* leftVariation = nullptr) const;
    // First child if any, else next sibling.
    ItemHandle childOrNext(ItemHandle item) const;

    // --- fields ---------------------------------------------------------
    std::string text(ItemHandle item) const;
    void setText(ItemHandle item, std::string_view text);
    int icon(ItemHandle item) const { return node(item).icon; }
    int selectedIcon(ItemHandle item) const { return selectedIconOf(icon(item)); }
    void setIcon(ItemHandle item, int icon) { node(item).icon = static_cast<uint8_t>(icon); }
    uint64_t data(ItemHandle item) const { return node(item).data(); }
    void setData(ItemHandle item, uint64_t data) { node(item).setData(data); }

    // Item data is held in 48 bits: ids up to 2^32 times 1000 fit.
    static constexpr uint64_t kMaxItemData = uint64_t{1} << 48;
    bool isExpanded(ItemHandle item) const { return node(item).expanded; }
    void setExpanded(ItemHandle item, bool expanded) { node(item).expanded = expanded; }

    ItemKind kind(ItemHandle item) const;
    bool isPointItem(ItemHandle item) const { return kind(item) == ItemKind::Point; }
    uint32_t idOf(ItemHandle item) const { return static_cast<uint32_t>(data(item) / 1000); }
    int typeOf(ItemHandle item) const { return static_cast<int>(data(item) % 1000); }

    // The decoded item with the current board size. Items that are not
    // points decode as x = y = 0: data 0 or children give type 2 and id 0;
    // a diagram mark gives its data modulo 1000 as type. A point text that
    // is not on the board decodes as (0, 0).
    ElementRecord decode(ItemHandle item) const;
    // Gives a point item made under board size fromSize the text of the same
    // point under the current size; a node name after ':' stays.
    void retextPoint(ItemHandle item, int fromSize);
    // retextPoint for every point item among the handles first..last-1.
    void retextPoints(ItemHandle first, ItemHandle last, int fromSize);
    // The node name after ':' in a point item's text, or "".
    std::string nodeName(ItemHandle item) const;

    // --- dictionaries ---------------------------------------------------
    IdTextMap& comments() { return comments_; }
    const IdTextMap& comments() const { return comments_; }
    IdTextMap& labels() { return labels_; }
    const IdTextMap& labels() const { return labels_; }
    std::string commentOf(uint32_t id) const { return comments_.get(id); }
    void setComment(uint32_t id, std::string text) { comments_.set(id, std::move(text)); }
    std::string labelOf(uint32_t id) const { return labels_.get(id); }
    void setLabel(uint32_t id, std::string text) { labels_.set(id, std::move(text)); }

    // --- tree-wide state --------------------------------------------------
    GameInfo& gameInfo() { return info_; }
    const GameInfo& gameInfo() const { return info_; }
    int boardSize() const { return info_.boardSize; }

    bool recountVariations = false;   // move numbers restart inside variations (VF[])
    bool keepBranchLayout = false;    // SGF saving keeps the file's branch layout

    uint32_t serialCounter() const { return serial_; }
    uint32_t nextSerial() { return ++serial_; }

    // The current node. Selecting another item first renames a selected item
    // whose text is empty to "Variation".
    ItemHandle selection() const { return selection_; }
    void select(ItemHandle item);

private:
    // Texts up to 4 bytes ("D16", "pass") sit in the item; longer ones in a
    // shared pool as a 32-bit length and the bytes. An item takes 32 bytes:
    // a record of millions of moves is mostly items, and reading it is
    // mostly writing them.
    static constexpr uint8_t kPooledText = 0xFF;
    static constexpr size_t kInlineTextMax = 4;
    struct Node {
        ItemHandle parent = kNoItem;
        ItemHandle firstChild = kNoItem;
        ItemHandle lastChild = kNoItem;
        ItemHandle prev = kNoItem;
        ItemHandle next = kNoItem;
        uint32_t dataLow = 0;     // item data in 48 bits
        uint16_t dataHigh = 0;
        uint8_t icon : 6 = 0;
        uint8_t expanded : 1 = 0;
        uint8_t alive : 1 = 0;
        uint8_t textLength = 0;   // inline length or kPooledText
        union {
            char textBytes[kInlineTextMax];
            uint32_t textOffset = 0;
        };

        uint64_t data() const { return (uint64_t{dataHigh} << 32) | dataLow; }
        void setData(uint64_t v) {
            assert(v < kMaxItemData && "item data beyond 48 bits");
            dataLow = static_cast<uint32_t>(v);
            dataHigh = static_cast<uint16_t>(v >> 32);
        }
    };
    static_assert(sizeof(Node) == 32);

    Node& node(ItemHandle item) {
        assert(isValid(item) && "stale or empty item handle");
        return nodes_[item];
    }
    const Node& node(ItemHandle item) const {
        assert(isValid(item) && "stale or empty item handle");
        return nodes_[item];
    }
    ItemHandle place(const Node& fresh, ItemHandle parent, ItemHandle insertAfter);
    bool cachedPointText(int x, int y, Node& n);
    void refreshPointTexts();
    void link(ItemHandle item, ItemHandle parent, ItemHandle insertAfter);
    void unlink(ItemHandle item);
    void storeText(Node& n, std::string_view text);
    std::string_view textView(const Node& n) const;

    std::vector<Node> nodes_;          // index 0 is never used
    std::vector<ItemHandle> free_;
    const PointTextTable* pointTexts_ = nullptr;   // of pointTextsSize_
    int pointTextsSize_ = 0;
    std::string textPool_;
    size_t count_ = 0;
    ItemHandle root_ = kNoItem;
    ItemHandle selection_ = kNoItem;
    uint32_t serial_ = 0;
    GameInfo info_;
    IdTextMap comments_;
    IdTextMap labels_;
};

inline ItemHandle CVariationTree::appendPoint(int x, int y, int type, ItemHandle parent) {
    if (pointTextsSize_ != info_.boardSize) refreshPointTexts();
    const PointTextTable::Entry* text = pointTexts_ ? pointTexts_->find(x, y) : nullptr;
    if (!free_.empty() || parent == kNoItem || !text) [[unlikely]]
        return addPoint(x, y, type, parent);
    assert(isValid(parent));
    const auto item = static_cast<ItemHandle>(nodes_.size());
    const ItemHandle before = nodes_[parent].lastChild;
    // Written in place: a node assembled elsewhere and copied costs a stall
    // on every item.
    Node& n = nodes_.emplace_back();
    n.parent = parent;
    n.prev = before;
    n.setData(uint64_t{nextSerial()} * 1000 + static_cast<uint64_t>(type));
    n.icon = static_cast<uint8_t>(pointIcon(type));
    n.alive = true;
    std::memcpy(n.textBytes, text->bytes, kInlineTextMax);
    n.textLength = text->length;
    if (before != kNoItem) nodes_[before].next = item;
    else nodes_[parent].firstChild = item;
    nodes_[parent].lastChild = item;
    ++count_;
    return item;
}

}  // namespace vanto
