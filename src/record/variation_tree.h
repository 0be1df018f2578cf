#pragma once
// CVariationTree: the game tree of one record, the only store of its moves,
// variations, setup stones, marks, labels, node names and diagram marks.
//
// Items are addressed by handles (ItemHandle, 0 = none) that stay valid
// until the item is deleted. Each item has a display text, an icon (which
// tells its kind; the icon shown while selected follows from it), data
// (id * 1000 + type, held in 40 bits so that ids of records with millions of
// items never wrap), a parent and an ordered list of children.
//
//   root "Game Information"         icon 10, data 0, children: the games
//   game "Game Record" or a name    icon 9,  data id * 1000
//   variation "Variation" or name   icon 5,  data 0, an alternative sequence
//   diagram mark                    icon 8,  data = a move number
//   node "Node" or a name           icon 11, data id * 1000: a node of the
//                                   record that holds no point
//   point item "D16" or "D16:name"  icon by type, data id * 1000 + PointType
//
// Nodes of SGF are runs of items. A move begins a node and the setup, mark
// and label items after it belong to that node, unless an item says
// otherwise (a reader marks the setup or mark item that opens a node of
// its own and the move that shares a node with the items before it); a
// node item always begins one. The game item owns the game's first node. A node's owner (its first item)
// carries what belongs to the node as a whole: its comment, its name and the properties the tree does not
// model, kept as they were read.
//
// Two dictionaries keyed by item id hold comments (id 0 = game comment) and
// label texts; a third keeps a node's other properties. Every game has its
// own game information and board size. Points are held by column and row,
// so their text ("D16") follows the board size of their game.

#include <atomic>
#include <cassert>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/block_pool.h"
#include "record/game_info.h"
#include "record/game_info_table.h"
#include "record/id_text_map.h"
#include "record/point_text.h"

namespace vanto {

class TreeHistory;

using ItemHandle = uint32_t;
inline constexpr ItemHandle kNoItem = 0;
// The text of a diagram mark that has no name of its own.
inline constexpr std::string_view kDiagramMarkText = "Turn to next diagram";
// Insert positions besides "after this item".
inline constexpr ItemHandle kInsertFirst = 0xFFFFFFFEu;
inline constexpr ItemHandle kInsertLast = 0xFFFFFFFFu;

// What a point item is. The number is stored: an item's data is
// id * 1000 + type, and ElementRecord carries it as a plain int.
enum class PointType : int {
    WhiteMove = 0,     // W; (50, 50) is a pass
    BlackMove = 1,     // B
    Erase = 2,         // AE
    AddBlack = 3,      // AB
    AddWhite = 4,      // AW
    MarkX = 5,         // MA
    MarkTriangle = 6,  // TR
    MarkSquare = 7,    // SQ
    MarkCircle = 8,    // CR
    Label = 9,         // LB, text in the label dictionary
};

// The stored number of a point type.
constexpr int typeValue(PointType type) { return static_cast<int>(type); }

// The point type a stored number names; nullopt outside 0..9.
constexpr std::optional<PointType> pointTypeOf(int value) {
    if (value < typeValue(PointType::WhiteMove) || value > typeValue(PointType::Label)) return std::nullopt;
    return static_cast<PointType>(value);
}

constexpr bool isMoveType(PointType type) {
    return type == PointType::WhiteMove || type == PointType::BlackMove;
}

enum ItemIcon : int {
    kIconBlack = 0,
    kIconBlackSelected = 1,
    kIconWhite = 2,
    kIconWhiteSelected = 3,
    kIconLabel = 4,
    kIconVariation = 5,
    kIconErase = 6,
    kIconMark = 7,
    kIconDiagramMark = 8,
    kIconGame = 9,
    kIconRoot = 10,
    kIconNode = 11,
};

enum class ItemKind { Root, Game, Variation, DiagramMark, Point, Node };

// Icon of a point type, and the icon an item shows while selected (moves and
// setup stones light up; every other icon stays).
inline int pointIcon(PointType type) {
    switch (type) {
        case PointType::WhiteMove:
        case PointType::AddWhite: return kIconWhite;
        case PointType::BlackMove:
        case PointType::AddBlack: return kIconBlack;
        case PointType::Erase: return kIconErase;
        case PointType::Label: return kIconLabel;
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

// One item as the board and the format readers see it. The same five
// numbers travel between peers in network play, so the type stays a plain
// number here and is checked where it is read as a point type.
struct ElementRecord {
    int32_t x = 0;
    int32_t y = 0;
    int32_t number = 0;
    int32_t id = 0;
    int32_t type = 0;
    friend bool operator==(const ElementRecord&, const ElementRecord&) = default;

    // The point type of `type`; nullopt when it names none (a diagram
    // mark's number, a peer's bad data).
    std::optional<PointType> pointType() const { return pointTypeOf(type); }
    bool isMove() const {
        return type == typeValue(PointType::WhiteMove) || type == typeValue(PointType::BlackMove);
    }
};

class CVariationTree {
public:
    CVariationTree();
    CVariationTree(const CVariationTree&) = delete;
    CVariationTree& operator=(const CVariationTree&) = delete;
    // A tree read aside takes the place of the shown one in one step.
    CVariationTree(CVariationTree&&) noexcept = default;
    CVariationTree& operator=(CVariationTree&&) noexcept = default;

    // What was worked out from the tree (a position along a path) holds
    // while the revision stays the same: it changes with every change of
    // the tree's shape or of an item's fields, at clear(), and when another
    // tree's content moves in. Texts kept beside the items (comments,
    // labels, kept properties) do not change it.
    struct Revision {
        uint64_t content = 0;  // unique to this content, whatever tree holds it
        uint64_t changes = 0;
        friend bool operator==(const Revision&, const Revision&) = default;
    };
    Revision revision() const { return {stamp_.value, changes_}; }

    // Makes room for this many more items (readers that know roughly how
    // many items a text holds avoid repeated growth). Only a hint: when the
    // room cannot be had, the tree grows as it goes.
    void reserve(size_t moreItems);

    // Deletes all items, clears the dictionaries, serial counter := 1. The
    // first game's information and the two flags stay (the next first game
    // takes them over).
    void clear();

    // --- creating items -------------------------------------------------
    // Creates the root when there is none (and returns it); under the root a
    // game item with a new id; elsewhere an item with the given icons and
    // data 0 (a variation item for icon 5).
    ItemHandle addBranch(std::string_view text, int icon, ItemHandle parent,
                         ItemHandle insertAfter = kInsertLast);
    // A point item at (x, y), icons by type, data = new id * 1000 + type.
    ItemHandle addPoint(int x, int y, PointType type, ItemHandle parent,
                        ItemHandle insertAfter = kInsertLast);
    // addPoint(x, y, type, parent) as the last child: what readers do
    // millions of times, without the general insert.
    ItemHandle appendPoint(int x, int y, PointType type, ItemHandle parent);
    // A point for appendPoints: x and y from 1 to 52.
    struct NewPoint {
        uint8_t x;
        uint8_t y;
        PointType type;
    };
    // appendPoint for each point in turn, written in one sweep: how readers
    // add a run of moves. Returns the last item (none for no points).
    ItemHandle appendPoints(ItemHandle parent, std::span<const NewPoint> points);
    // Conveniences over addBranch and insertItem.
    ItemHandle addRoot();
    ItemHandle addGame(std::string_view text, ItemHandle insertAfter = kInsertLast);
    ItemHandle addVariation(ItemHandle parent, ItemHandle insertAfter = kInsertLast,
                            std::string_view text = "Variation");
    ItemHandle addDiagramMark(std::string_view text, uint32_t moveNumber, ItemHandle parent,
                              ItemHandle insertAfter = kInsertLast);
    // A node item (a node without a point) with a new id; it starts a node.
    ItemHandle addNode(ItemHandle parent, ItemHandle insertAfter = kInsertLast);
    // The raw tree-control insert: nothing is derived. Data must be below
    // kMaxItemData.
    ItemHandle insertItem(std::string_view text, int icon, uint64_t data, ItemHandle parent,
                          ItemHandle insertAfter);

    // Deletes the item with its subtree. The selection moves to none when it
    // was inside. Comments, labels and kept properties of deleted ids stay in
    // the dictionaries.
    void deleteItem(ItemHandle item);
    // Moves a branch item's children to stand right after it, in order, and
    // deletes the emptied item. Only while no undo history is attached (it
    // serves readers); false and nothing changed otherwise.
    bool dissolveBranch(ItemHandle item);

    // --- structure ------------------------------------------------------
    ItemHandle root() const { return root_; }
    ItemHandle parent(ItemHandle item) const { return node(item).parent; }
    ItemHandle firstChild(ItemHandle item) const { return node(item).firstChild; }
    ItemHandle lastChild(ItemHandle item) const {
        const ItemHandle first = node(item).firstChild;
        return first == kNoItem ? kNoItem : nodes_[first].prev;
    }
    ItemHandle nextSibling(ItemHandle item) const { return node(item).next; }
    ItemHandle prevSibling(ItemHandle item) const;
    bool hasChildren(ItemHandle item) const { return node(item).firstChild != kNoItem; }
    bool isValid(ItemHandle item) const {
        return item != kNoItem && item < nodes_.size() && nodes_[item].flag(Node::kAlive);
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
    // The display text; a point's text follows its game's board size.
    std::string text(ItemHandle item) const;
    // Another item's text. A point keeps its point: what follows ':' in the
    // text becomes its node name.
    void setText(ItemHandle item, std::string_view text);
    int icon(ItemHandle item) const { return node(item).icon(); }
    int selectedIcon(ItemHandle item) const { return selectedIconOf(icon(item)); }
    void setIcon(ItemHandle item, int icon) {
        noteFields(item);
        node(item).setIcon(icon);
    }
    uint64_t data(ItemHandle item) const { return node(item).data(); }
    void setData(ItemHandle item, uint64_t data) {
        noteFields(item);
        node(item).setData(data);
    }

    // Item data is held in 40 bits: ids up to a thousand million times 1000
    // fit, far beyond the items any memory holds.
    static constexpr uint64_t kMaxItemData = uint64_t{1} << 40;
    bool isExpanded(ItemHandle item) const { return node(item).flag(Node::kExpanded); }
    void setExpanded(ItemHandle item, bool expanded) { node(item).setFlag(Node::kExpanded, expanded); }
    // Whether a point or node item begins a node (see the top of this file).
    bool startsNode(ItemHandle item) const;
    void setStartsNode(ItemHandle item, bool starts);

    ItemKind kind(ItemHandle item) const;
    bool isPointItem(ItemHandle item) const { return kind(item) == ItemKind::Point; }
    uint32_t idOf(ItemHandle item) const { return static_cast<uint32_t>(data(item) / 1000); }
    // The type of a point item (other items hold no point type in their data).
    PointType typeOf(ItemHandle item) const { return static_cast<PointType>(data(item) % 1000); }

    // The decoded item. Items that are not points decode as x = y = 0:
    // data 0 or children give type 2 and id 0; a diagram mark gives its data
    // modulo 1000 as type.
    ElementRecord decode(ItemHandle item) const;
    // Moves a point item to another point; its node name stays.
    void movePoint(ItemHandle item, Point to);
    // A point item's node name (after ':' in its text), or "".
    std::string nodeName(ItemHandle item) const;
    // Names a point item's node; an empty name removes it.
    void setNodeName(ItemHandle item, std::string_view name);

    // --- dictionaries ---------------------------------------------------
    IdTextMap& comments() { return comments_; }
    const IdTextMap& comments() const { return comments_; }
    IdTextMap& labels() { return labels_; }
    const IdTextMap& labels() const { return labels_; }
    std::string commentOf(uint32_t id) const { return comments_.get(id); }
    void setComment(uint32_t id, std::string text) { comments_.set(id, std::move(text)); }
    std::string labelOf(uint32_t id) const { return labels_.get(id); }
    void setLabel(uint32_t id, std::string text) { labels_.set(id, std::move(text)); }

    // The properties of a node that the tree does not model, as they were
    // read (identifiers and bracketed values, in order), keyed by the id of
    // the node's owner. "" when there are none.
    // The view lasts until the kept properties change.
    std::string_view keptProperties(uint32_t id) const;
    void setKeptProperties(uint32_t id, std::string raw);
    void appendKeptProperty(uint32_t id, std::string_view raw);
    // The first value of a kept property, as written between its brackets.
    std::optional<std::string_view> keptValue(uint32_t id, std::string_view identifier) const;
    // Gives a kept property this one value: in its place when the node has
    // it (other values of it dropped), else at the end.
    void setKeptValue(uint32_t id, std::string_view identifier, std::string_view value);

    // --- games ----------------------------------------------------------
    // The game an item belongs to (the game item itself for a game); none
    // for the root.
    ItemHandle gameOf(ItemHandle item) const;
    // A game's own information and board size. The record's (the first
    // game's, or what the next first game takes over while there is none)
    // are gameInfo() and boardSize().
    GameInfo& gameInfoOf(ItemHandle game);
    const GameInfo& gameInfoOf(ItemHandle game) const;
    GameInfo& gameInfo();
    const GameInfo& gameInfo() const;
    int boardSize() const { return gameInfo().boardSize; }
    // The board size of the item's game.
    int boardSizeOf(ItemHandle item) const;
    // True when the games of the record do not all have one board size.
    bool mixesBoardSizes() const;

    // Gives a game item the information a reader read for it (kept packed
    // until it is asked for: a collection has tens of thousands of games).
    void storeGameInfo(ItemHandle game, const GameInfo& info);
    // Replaces a game's information as an edit (its source path stays).
    void setGameInfo(ItemHandle game, GameInfo info);
    // The record flag of VF[] changed as an edit.
    void setRecountVariations(bool recount);

    bool recountVariations = false;   // move numbers restart inside variations (VF[])
    bool keepBranchLayout = false;    // SGF saving keeps the file's branch layout

    uint32_t serialCounter() const { return serial_; }
    uint32_t nextSerial() { return ++serial_; }

    // The current node. Selecting another item first renames a selected item
    // whose text is empty to "Variation".
    ItemHandle selection() const { return selection_; }
    void select(ItemHandle item);

private:
    friend class TreeHistory;
    // The undo history told of every change while it is attached.
    TreeHistory* history_ = nullptr;
    void noteFields(ItemHandle item) {
        ++changes_;
        if (history_) [[unlikely]]
            recordFields(item);
    }
    void recordFields(ItemHandle item);
    void noteKept(uint32_t id);

    // An item takes 24 bytes: a record of millions of moves is mostly items,
    // and reading it is mostly writing them into fresh memory. The first
    // child's prev is the last child, so the parent needs no field for it.
    // Point texts ("D16", "pass") are held as a 16-bit code; every other text
    // (names, "Variation", a point with a node name) sits in a map by handle.
    // A Node made without an initialiser is not zeroed (so that growing
    // the array does not write every item twice); Node{} is all zeros.
    struct Node {
        ItemHandle parent;
        ItemHandle firstChild;
        ItemHandle prev;  // the first child: the last child
        ItemHandle next;
        uint32_t dataLow;
        // bits 0-7 data above 32 bits, 8 the node boundary is not the
        // usual one, 9 a point with a node name, 10-13 icon, 14 expanded,
        // 15 alive, 16-31 text code
        uint32_t meta;

        static constexpr uint32_t kNodeFlip = 1u << 8;
        static constexpr uint32_t kNamedPoint = 1u << 9;
        static constexpr uint32_t kExpanded = 1u << 14;
        static constexpr uint32_t kAlive = 1u << 15;

        uint64_t data() const { return (uint64_t{meta & 0xFFu} << 32) | dataLow; }
        void setData(uint64_t v) {
            assert(v < kMaxItemData && "item data beyond 40 bits");
            dataLow = static_cast<uint32_t>(v);
            meta = (meta & ~0xFFu) | static_cast<uint32_t>(v >> 32);
        }
        int icon() const { return static_cast<int>((meta >> 10) & 0xFu); }
        void setIcon(int icon) {
            assert(icon >= 0 && icon <= 15);
            meta = (meta & ~(0xFu << 10)) | (static_cast<uint32_t>(icon) << 10);
        }
        bool flag(uint32_t bit) const { return (meta & bit) != 0; }
        void setFlag(uint32_t bit, bool on) { meta = on ? meta | bit : meta & ~bit; }
        uint16_t textCode() const { return static_cast<uint16_t>(meta >> 16); }
        void setTextCode(uint16_t code) { meta = (meta & 0xFFFFu) | (uint32_t{code} << 16); }
    };
    static_assert(sizeof(Node) == 24);
    static_assert(std::is_trivially_default_constructible_v<Node>);

    // Text codes: 0 the text is in texts_ (or empty), 1 "pass", 2 and up the
    // fixed texts of kFixedTexts, from kTextGameNumber on "Game Record"
    // followed by a number (what readers call the second and later games of
    // a collection), and with the top bit a point: the column x in bits
    // 6-11, the row y from the top in bits 0-5. A point with a node name
    // keeps its code and has the name in texts_ (kNamedPoint).
    static constexpr uint16_t kTextInMap = 0;
    static constexpr uint16_t kTextPass = 1;
    static constexpr uint16_t kTextFixed = 2;
    static constexpr uint16_t kTextGameNumber = 0x0100;
    static constexpr uint16_t kTextPoint = 0x8000;
    static constexpr std::string_view kFixedTexts[] = {"Variation", "Game Information",
                                                       "Turn to next diagram", "Game Record", "Node"};
    static bool isPointCode(uint16_t code) { return code == kTextPass || code >= kTextPoint; }
    static Point pointOfCode(uint16_t code) {
        if (code == kTextPass) return kPassPoint;
        return {(code >> 6) & 0x3F, code & 0x3F};
    }
    // The code of a point, or kTextInMap for one beyond the code's range.
    static uint16_t pointCode(int x, int y) {
        if (x == kPass && y == kPass) return kTextPass;
        if (x < 0 || x > 63 || y < 0 || y > 63) return kTextInMap;
        return static_cast<uint16_t>(kTextPoint | (x << 6) | y);
    }

    Node& node(ItemHandle item) {
        assert(isValid(item) && "stale or empty item handle");
        return nodes_[item];
    }
    const Node& node(ItemHandle item) const {
        assert(isValid(item) && "stale or empty item handle");
        return nodes_[item];
    }
    ItemHandle place(const Node& fresh, ItemHandle parent, ItemHandle insertAfter);
    void link(ItemHandle item, ItemHandle parent, ItemHandle insertAfter);
    void unlink(ItemHandle item);
    // fresh: the item was just placed and has nothing in texts_.
    void storeText(ItemHandle item, std::string_view text, bool fresh = false);
    // The text of an item without a point code (a point's node name); ""
    // for none.
    std::string mapText(ItemHandle item) const;
    // The code of "Game Record<n>" for n from 1 up, or kTextInMap.
    static uint16_t gameNumberCode(std::string_view text);
    // The point of a point item.
    Point pointOf(ItemHandle item) const;
    GameInfo* infoOfGame(ItemHandle game) const;

    // A number no other tree content has had: a tree that moves in or out
    // takes a new one.
    struct ContentStamp {
        static uint64_t fresh() {
            static std::atomic<uint64_t> next{1};
            return next.fetch_add(1, std::memory_order_relaxed);
        }
        uint64_t value = fresh();
        ContentStamp() = default;
        ContentStamp(const ContentStamp&) = delete;
        ContentStamp& operator=(const ContentStamp&) = delete;
        ContentStamp(ContentStamp&&) noexcept : value(fresh()) {}
        ContentStamp& operator=(ContentStamp&&) noexcept {
            value = fresh();
            return *this;
        }
    };
    ContentStamp stamp_;
    uint64_t changes_ = 0;

    // Index 0 is never used. A big record's items land in pooled memory, so
    // that reading one record after another writes into the same pages.
    std::vector<Node, PooledAllocator<Node>> nodes_;
    std::vector<ItemHandle> free_;
    std::unordered_map<ItemHandle, std::string> texts_;   // texts without a code
    size_t count_ = 0;
    ItemHandle root_ = kNoItem;
    ItemHandle selection_ = kNoItem;
    uint32_t serial_ = 0;
    GameInfo info_;  // the record's while there is no game
    GameInfoTable games_;
    IdTextMap comments_;
    IdTextMap labels_;
    IdTextMap kept_;  // an entry that became empty counts as none
};

inline ItemHandle CVariationTree::appendPoint(int x, int y, PointType type, ItemHandle parent) {
    const uint16_t code = pointCode(x, y);
    if (!free_.empty() || parent == kNoItem || code == kTextInMap || history_) [[unlikely]]
        return addPoint(x, y, type, parent);
    assert(isValid(parent));
    ++changes_;
    const auto item = static_cast<ItemHandle>(nodes_.size());
    const ItemHandle first = nodes_[parent].firstChild;
    // Written in place: a node assembled elsewhere and copied costs a stall
    // on every item.
    Node& n = nodes_.emplace_back();  // not zeroed: every field is set here
    n.parent = parent;
    n.firstChild = kNoItem;
    n.next = kNoItem;
    n.dataLow = 0;
    n.meta = (uint32_t{code} << 16) | Node::kAlive | (static_cast<uint32_t>(pointIcon(type)) << 10);
    n.setData(uint64_t{nextSerial()} * 1000 + static_cast<uint64_t>(typeValue(type)));
    if (first == kNoItem) {
        n.prev = item;
        nodes_[parent].firstChild = item;
    } else {
        const ItemHandle last = nodes_[first].prev;
        n.prev = last;
        nodes_[last].next = item;
        nodes_[first].prev = item;
    }
    ++count_;
    return item;
}

}  // namespace vanto
