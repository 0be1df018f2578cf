/*
 * Keeps a game record's items in one array of nodes addressed by handle, and reuses the slots of
 * deleted items. Each node links to its parent, its first child and its siblings; the first
 * child's prev points at the last child, so appending needs no walk. An item's text is packed into
 * a code for fixed texts, numbered game names and board points, and any other text, as well as a
 * point's name, goes into the texts_ map. Game information lives in games_ and kept properties in
 * kept_ by id; when a history is attached, edits report to it so they can be undone.
 */
#include "record/variation_tree.h"

#include "record/raw_properties.h"
#include "record/tree_history.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <iterator>
#include <new>
#include <stdexcept>

namespace vanto {

// Slot 0 is a placeholder, so no item gets handle 0.
CVariationTree::CVariationTree() { nodes_.push_back(Node{}); }

void CVariationTree::reserve(size_t moreItems) {
    try {
        // The check keeps the size plus moreItems from overflowing; a reserve that fails is
        // ignored.
        if (moreItems < nodes_.max_size() - nodes_.size()) nodes_.reserve(nodes_.size() + moreItems);
    } catch (const std::bad_alloc&) {
        // Reading goes on; the items get room one growth at a time.
    } catch (const std::length_error&) {
    }
}


void CVariationTree::clear() {
    if (history_) history_->treeCleared();
    ++changes_;
    // Copies the first game's information, or info_ itself when there is no game, before games_ is
    // emptied.
    info_ = gameInfo();  // the next first game takes it over
    games_.clear();
    kept_.clear();
    nodes_.clear();
    nodes_.push_back(Node{});
    free_.clear();
    texts_.clear();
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
    // A freed slot is reused, the last one freed first; otherwise the array grows by one.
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
    // The first item placed without a parent becomes the root; a later item without a parent is
    // left detached.
    if (parent == kNoItem && root_ == kNoItem) root_ = item;
    if (history_) history_->linked(item);
    return item;
}

void CVariationTree::link(ItemHandle item, ItemHandle parent, ItemHandle insertAfter) {
    ++changes_;
    Node& n = nodes_[item];
    n.parent = parent;
    n.prev = n.next = kNoItem;
    if (parent == kNoItem) return;  // the root
    Node& p = node(parent);
    const ItemHandle first = p.firstChild;
    ItemHandle after = insertAfter;
    // The first child's prev holds the last child, so kInsertLast finds the last child in one
    // step.
    if (after == kInsertLast) after = first == kNoItem ? kNoItem : nodes_[first].prev;
    else if (after == kInsertFirst) after = kNoItem;
    else assert(isValid(after) && nodes_[after].parent == parent);

    if (after == kNoItem) {
        // In front: the new first child takes over the link to the last.
        n.next = first;
        if (first != kNoItem) {
            n.prev = nodes_[first].prev;
            nodes_[first].prev = item;
        } else {
            // An only child's prev is itself, so the rule for the first child's prev holds for a
            // list of one.
            n.prev = item;
        }
        p.firstChild = item;
        return;
    }
    n.prev = after;
    n.next = nodes_[after].next;
    // When inserting after the last child, the first child's prev moves to the new item: with
    // children a and b, inserting c after b gives b.next = c and a.prev = c.
    if (n.next != kNoItem) nodes_[n.next].prev = item;
    else nodes_[first].prev = item;   // the new last child
    nodes_[after].next = item;
}

void CVariationTree::unlink(ItemHandle item) {
    ++changes_;
    Node& n = node(item);
    // The root has no sibling list to repair; it is only detached.
    if (n.parent != kNoItem) {
        Node& p = nodes_[n.parent];
        const ItemHandle first = p.firstChild;
        if (item == first) {
            p.firstChild = n.next;
            // Removing the first child hands its prev, the last child, on to the new first child;
            // removing an only child leaves firstChild empty.
            if (n.next != kNoItem) nodes_[n.next].prev = n.prev;   // the last child
        } else {
            nodes_[n.prev].next = n.next;
            if (n.next != kNoItem) nodes_[n.next].prev = n.prev;
            else nodes_[first].prev = n.prev;   // the new last child
        }
    }
    // A detached item holds no links, so link can attach it anywhere afterwards.
    n.parent = n.prev = n.next = kNoItem;
}

ItemHandle CVariationTree::prevSibling(ItemHandle item) const {
    const Node& n = node(item);
    // The first child's prev is the last child, not an earlier sibling, hence the check.
    if (n.parent == kNoItem || nodes_[n.parent].firstChild == item) return kNoItem;
    return n.prev;
}

void CVariationTree::storeText(ItemHandle item, std::string_view text, bool fresh) {
    Node& n = nodes_[item];
    // A fresh item has no map entry yet. Otherwise the old entry is erased first, even when the
    // new text will be stored as a code.
    if (!fresh && n.textCode() == kTextInMap) texts_.erase(item);
    for (size_t i = 0; i < std::size(kFixedTexts); ++i) {
        if (text == kFixedTexts[i]) {
            n.setTextCode(static_cast<uint16_t>(kTextFixed + i));
            return;
        }
    }
    // Fixed texts are tried first, then numbered game names, and only then the map.
    if (const uint16_t code = gameNumberCode(text); code != kTextInMap) {
        n.setTextCode(code);
        return;
    }
    n.setTextCode(kTextInMap);
    // An empty text gets the map code with no entry, and mapText reads that as empty.
    if (!text.empty()) texts_.insert_or_assign(item, std::string(text));
}

namespace {
constexpr std::string_view kGameRecord = "Game Record";
}  // namespace

uint16_t CVariationTree::gameNumberCode(std::string_view text) {
    if (!text.starts_with(kGameRecord)) return kTextInMap;
    const std::string_view digits = text.substr(kGameRecord.size());
    // One to five digits without a leading zero make the number at least 1, so subtracting 1 stays
    // within the game codes: "Game Record7" becomes kTextGameNumber + 6.
    if (digits.empty() || digits.size() > 5 || digits[0] == '0') return kTextInMap;
    uint32_t number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return kTextInMap;
        number = number * 10 + static_cast<uint32_t>(c - '0');
    }
    // A number beyond the codes that lie below kTextPoint is kept as text in the map.
    if (number > uint32_t{kTextPoint - kTextGameNumber}) return kTextInMap;
    return static_cast<uint16_t>(kTextGameNumber + number - 1);
}

std::string CVariationTree::mapText(ItemHandle item) const {
    const uint16_t code = nodes_[item].textCode();
    // A named point keeps its point in the code and only its name in texts_, so the map is read
    // for it as well.
    if (code == kTextInMap || (nodes_[item].flag(Node::kNamedPoint))) {
        const auto it = texts_.find(item);
        return it == texts_.end() ? std::string() : it->second;
    }
    if (code >= kTextFixed && code < kTextFixed + std::size(kFixedTexts))
        return std::string(kFixedTexts[code - kTextFixed]);
    if (code >= kTextGameNumber && code < kTextPoint) {
        // Rebuilds the name from the code, giving back exactly the text gameNumberCode accepted.
        return std::string(kGameRecord) + std::to_string(code - kTextGameNumber + 1);
    }
    return {};
}

Point CVariationTree::pointOf(ItemHandle item) const {
    const uint16_t code = nodes_[item].textCode();
    if (isPointCode(code)) return pointOfCode(code);
    // A point beyond the code's range keeps its text, made on the game's board.
    return decodePointText(mapText(item), boardSizeOf(item));
}

ItemHandle CVariationTree::insertItem(std::string_view text, int icon, uint64_t data,
                                      ItemHandle parent, ItemHandle insertAfter) {
    Node fresh{};
    fresh.setIcon(icon);
    fresh.setData(data);
    fresh.setFlag(Node::kAlive, true);
    // The text is stored after placing, because the map is keyed by the new handle.
    const ItemHandle item = place(fresh, parent, insertAfter);
    storeText(item, text, true);
    return item;
}

ItemHandle CVariationTree::addRoot() {
    // Does nothing when a root already exists, so it can be called before any addition.
    if (root_ == kNoItem) insertItem("Game Information", kIconRoot, 0, kNoItem, kInsertLast);
    return root_;
}

ItemHandle CVariationTree::addBranch(std::string_view text, int icon, ItemHandle parent,
                                     ItemHandle insertAfter) {
    if (root_ == kNoItem) return addRoot();
    if (parent == kNoItem || parent == root_) {
        // The first game takes over the record's information; another game
        // starts empty on the record's board.
        const bool first = firstGame() == kNoItem;
        // Read before the insert, so a new game starts on the board size the record has without
        // it.
        const int size = boardSize();
        const uint32_t id = nextSerial();
        // A game's data is its serial times 1000, the same id-times-1000 layout that decode
        // splits.
        const ItemHandle game = insertItem(text, kIconGame, uint64_t{id} * 1000, root_, insertAfter);
        // Only the first game inherits info_, which clear fills for exactly this case.
        if (first) games_.set(game, info_);
        else games_.setBlank(game, size);
        return game;
    }
    return insertItem(text, icon, 0, parent, insertAfter);
}

ItemHandle CVariationTree::addGame(std::string_view text, ItemHandle insertAfter) {
    addRoot();
    return addBranch(text, kIconGame, root_, insertAfter);
}

ItemHandle CVariationTree::addVariation(ItemHandle parent, ItemHandle insertAfter,
                                        std::string_view text) {
    // The parent must be a real item other than the root.
    assert(parent != kNoItem && parent != root_);
    return insertItem(text, kIconVariation, 0, parent, insertAfter);
}

ItemHandle CVariationTree::addDiagramMark(std::string_view text, uint32_t moveNumber,
                                          ItemHandle parent, ItemHandle insertAfter) {
    // The move number is stored as the data unchanged; decode reads its last three digits as the
    // type.
    return insertItem(text, kIconDiagramMark, moveNumber, parent, insertAfter);
}

ItemHandle CVariationTree::addNode(ItemHandle parent, ItemHandle insertAfter) {
    const uint32_t id = nextSerial();
    return insertItem("Node", kIconNode, uint64_t{id} * 1000, parent, insertAfter);
}

ItemHandle CVariationTree::addPoint(int x, int y, PointType type, ItemHandle parent, ItemHandle insertAfter) {
    const uint32_t id = nextSerial();
    Node fresh{};
    fresh.setIcon(pointIcon(type));
    // Serial 42 with a type value of 3 gives data 42003; decode splits it back into id 42 and type
    // 3.
    fresh.setData(uint64_t{id} * 1000 + static_cast<uint64_t>(typeValue(type)));
    fresh.setFlag(Node::kAlive, true);
    const uint16_t code = pointCode(x, y);
    const ItemHandle item = place(fresh, parent, insertAfter);
    // A point that fits the code needs no text. Any other point is spelled out for its game's
    // board, which boardSizeOf can find now that the item is linked.
    if (code != kTextInMap) {
        nodes_[item].setTextCode(code);   // a fresh item has nothing in texts_
    } else {
        storeText(item, pointText({x, y}, boardSizeOf(item)), true);
    }
    return item;
}

ItemHandle CVariationTree::appendPoints(ItemHandle parent, std::span<const NewPoint> points) {
    if (points.empty()) return kNoItem;
    // The fast path needs a real parent, new slots at the end of the array and no history, which
    // must hear of each item; otherwise the points are added one by one.
    if (!free_.empty() || parent == kNoItem || history_) {
        ItemHandle item = kNoItem;
        for (const NewPoint& p : points) item = appendPoint(p.x, p.y, p.type, parent);
        return item;
    }
    assert(isValid(parent));
    ++changes_;
    const size_t n = points.size();
    const auto start = static_cast<ItemHandle>(nodes_.size());
    const auto end = static_cast<ItemHandle>(start + n);
    assert((uint64_t{serial_} + n) * 1000 + 999 < kMaxItemData && "item data beyond 40 bits");
    nodes_.resize(end);
    Node* out = nodes_.data() + start;
    // The meta word of each type but for the text code and the data's top
    // bits.
    static const std::array<uint32_t, 10> kTypeMeta = [] {
        // Built on first use: the alive flag with the type's icon shifted up by 10, to be ORed
        // with the text code and the data's top bits.
        std::array<uint32_t, 10> t{};
        for (int type = 0; type < 10; ++type)
            t[static_cast<size_t>(type)] =
                Node::kAlive | (static_cast<uint32_t>(pointIcon(static_cast<PointType>(type))) << 10);
        return t;
    }();
    // Each item's neighbours are the items beside it in the run.
    uint64_t data = uint64_t{serial_} * 1000;
    ItemHandle item = start;
    for (const NewPoint& p : points) {
        // Each point takes the next serial: the first gets (serial_ + 1) * 1000 plus its type, and
        // each one after it 1000 more.
        data += 1000;
        const auto type = static_cast<size_t>(typeValue(p.type));
        assert(type < kTypeMeta.size() && (p.x | p.y) < 64 &&
               "no point type or a point beyond the text code");
        const uint64_t value = data + type;
        // The code packs x above y in six bits each, which the assert on x and y requires.
        const auto code = static_cast<uint32_t>(kTextPoint | (p.x << 6) | p.y);
        *out++ = Node{.parent = parent,
                      .firstChild = kNoItem,
                      .prev = item - 1,
                      .next = item + 1,
                      .dataLow = static_cast<uint32_t>(value),
                      .meta = (code << 16) | kTypeMeta[type] | static_cast<uint32_t>(value >> 32)};
        ++item;
    }
    // The run's last item ends the sibling chain. The first item's prev, set to start - 1 in the
    // loop, is replaced in the splice below.
    nodes_[end - 1].next = kNoItem;
    serial_ += static_cast<uint32_t>(n);
    count_ += n;
    // The run goes after the parent's last child.
    const ItemHandle first = nodes_[parent].firstChild;
    if (first == kNoItem) {
        nodes_[parent].firstChild = start;
        nodes_[start].prev = end - 1;
    } else {
        const ItemHandle last = nodes_[first].prev;
        nodes_[start].prev = last;
        nodes_[last].next = start;
        // The run's last item becomes the list's last child, held in the first child's prev.
        nodes_[first].prev = end - 1;
    }
    return end - 1;
}

void CVariationTree::deleteItem(ItemHandle item) {
    if (!isValid(item)) return;
    if (history_) {
        // Kept for undo: taken out of the tree, not freed.
        history_->unlinking(item);
        return;
    }
    unlink(item);
    if (item == root_) root_ = kNoItem;
    // Free the subtree without recursion: records may nest thousands deep.
    std::vector<ItemHandle> pending{item};
    while (!pending.empty()) {
        const ItemHandle current = pending.back();
        pending.pop_back();
        // Children are queued before their parent's slot is freed; freeing only marks the node, so
        // its links stay readable.
        for (ItemHandle c = nodes_[current].firstChild; c != kNoItem; c = nodes_[c].next)
            pending.push_back(c);
        // A selection inside the deleted subtree is cleared.
        if (current == selection_) selection_ = kNoItem;
        if (nodes_[current].icon() == kIconGame) games_.erase(current);
        const bool inMap =
            nodes_[current].textCode() == kTextInMap || nodes_[current].flag(Node::kNamedPoint);
        nodes_[current].setFlag(Node::kAlive, false);
        if (inMap) texts_.erase(current);
        free_.push_back(current);
        --count_;
    }
}

bool CVariationTree::dissolveBranch(ItemHandle item) {
    // Refused while a history is attached, and for the root, whose children are the games.
    if (history_ || !isValid(item) || item == root_) return false;
    const ItemHandle parent = nodes_[item].parent;
    ItemHandle after = item;
    // Each child moves to just after the one moved before it, which keeps their order: children a
    // and b end up as item, a, b under the parent, and then the empty item is deleted.
    while (const ItemHandle child = nodes_[item].firstChild) {
        unlink(child);
        link(child, parent, after);
        after = child;
    }
    deleteItem(item);
    return true;
}

ItemHandle CVariationTree::nextInWalk(ItemHandle item, int* levelsClimbed) const {
    if (levelsClimbed) *levelsClimbed = 0;
    const Node& n = node(item);
    // A depth-first walk: the first child, else the next sibling, else the next sibling of the
    // nearest ancestor that has one.
    if (n.firstChild != kNoItem) return n.firstChild;
    if (n.next != kNoItem) return n.next;
    int levels = 0;
    // The climb stops at the root, so the walk moves from one game into the next but ends after
    // the last; levels counts each ancestor left behind.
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
    if (n.parent == kNoItem) return kNoItem;
    // A later sibling steps back to the sibling before it; a first child steps up to its parent.
    if (nodes_[n.parent].firstChild != item) return n.prev;
    // Set only when the parent lies below a game item, not when the parent is a game or the root.
    if (leftVariation) *leftVariation = n.parent != root_ && nodes_[n.parent].parent != root_;
    return n.parent;
}

ItemHandle CVariationTree::childOrNext(ItemHandle item) const {
    const Node& n = node(item);
    return n.firstChild != kNoItem ? n.firstChild : n.next;
}

std::string CVariationTree::text(ItemHandle item) const {
    const Node& n = node(item);
    // Only point codes are formatted here; every other text comes from the code or the map.
    if (!isPointCode(n.textCode())) return mapText(item);
    char buffer[kPointTextMax];
    // The point is written for the board of the item's game, and ":name" is added for a named
    // point.
    std::string text(buffer, formatPointText(pointOfCode(n.textCode()), boardSizeOf(item), buffer));
    if (n.flag(Node::kNamedPoint)) {
        text += ':';
        text += mapText(item);
    }
    return text;
}

void CVariationTree::setText(ItemHandle item, std::string_view text) {
    noteFields(item);
    const Node& n = node(item);
    // For a point only the part after a colon counts, as the new name; the point itself stays.
    if (isPointCode(n.textCode())) {
        const size_t colon = text.find(':');
        setNodeName(item, colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1));
        return;
    }
    // The text may come from this tree's own map.
    const std::string copy(text);
    // storeText erases the old map entry before it reads the new text, so a view into that entry
    // would dangle without this copy.
    storeText(item, copy);
}

ItemKind CVariationTree::kind(ItemHandle item) const {
    switch (node(item).icon()) {
        case kIconRoot: return ItemKind::Root;
        case kIconGame: return ItemKind::Game;
        case kIconVariation: return ItemKind::Variation;
        case kIconDiagramMark: return ItemKind::DiagramMark;
        case kIconNode: return ItemKind::Node;
        // Every icon not listed is a point type.
        default: return ItemKind::Point;
    }
}

bool CVariationTree::startsNode(ItemHandle item) const {
    const Node& n = node(item);
    if (n.icon() == kIconNode) return true;
    if (kind(item) != ItemKind::Point) return false;
    // Moves start a node and other points do not, unless kNodeFlip reverses that for this item.
    return isMoveType(typeOf(item)) != n.flag(Node::kNodeFlip);
}

void CVariationTree::setStartsNode(ItemHandle item, bool starts) {
    Node& n = node(item);
    // Non-points are left alone, and a value that does not change records nothing.
    if (kind(item) != ItemKind::Point) return;
    if (startsNode(item) == starts) return;
    noteFields(item);
    // The flag stores only a departure from the type's default: a setup stone made to start a node
    // gets kNodeFlip, and so does a move made not to start one.
    n.setFlag(Node::kNodeFlip, starts != isMoveType(typeOf(item)));
}

ElementRecord CVariationTree::decode(ItemHandle item) const {
    ElementRecord r;
    const Node& n = node(item);
    const int icon = n.icon();
    if (icon == kIconDiagramMark) {
        // For a diagram mark only the type, the data's last three digits, is filled in.
        r.type = static_cast<int32_t>(n.data() % 1000);
        return r;
    }
    // An item with no data or with children decodes as an erase without an id.
    if (n.data() == 0 || n.firstChild != kNoItem) {
        r.type = typeValue(PointType::Erase);
        return r;
    }
    if (icon == kIconGame || icon == kIconRoot || icon == kIconVariation || icon == kIconNode) {
        r.type = typeValue(PointType::Erase);
        // Branch kinds keep their id, the data divided by 1000, with erase as the type.
        r.id = static_cast<int32_t>(n.data() / 1000);
        return r;
    }
    const Point p = pointOf(item);
    r.x = p.x;
    r.y = p.y;
    r.id = static_cast<int32_t>(n.data() / 1000);
    r.type = static_cast<int32_t>(n.data() % 1000);
    return r;
}

void CVariationTree::movePoint(ItemHandle item, Point to) {
    noteFields(item);
    Node& n = node(item);
    const uint16_t code = pointCode(to.x, to.y);
    // Point code to point code: only the code changes, and a name in the map stays where it is.
    if (code != kTextInMap && isPointCode(n.textCode())) {
        n.setTextCode(code);
        return;
    }
    // Otherwise the name is saved first, because the text that holds it is about to be replaced.
    const std::string name = nodeName(item);
    if (n.flag(Node::kNamedPoint)) {
        texts_.erase(item);
        n.setFlag(Node::kNamedPoint, false);
    }
    // The new point fits the code: any old map text goes, and the name comes back as a flagged map
    // entry.
    if (code != kTextInMap) {
        if (n.textCode() == kTextInMap) texts_.erase(item);
        n.setTextCode(code);
        setNodeName(item, name);
        return;
    }
    // The point still does not fit the code, so it is stored as the text "point:name".
    storeText(item, pointText(to, boardSizeOf(item)) + (name.empty() ? "" : ":" + name));
}

std::string CVariationTree::nodeName(ItemHandle item) const {
    const Node& n = node(item);
    if (isPointCode(n.textCode())) return n.flag(Node::kNamedPoint) ? mapText(item) : std::string();
    const std::string t = mapText(item);
    const size_t colon = t.find(':');
    // A text item keeps its name after the first colon.
    return colon == std::string_view::npos ? std::string() : std::string(t.substr(colon + 1));
}

void CVariationTree::setNodeName(ItemHandle item, std::string_view name) {
    noteFields(item);
    Node& n = node(item);
    if (!isPointCode(n.textCode())) {
        const std::string t = mapText(item);
        // Keeps the point before the first colon; an empty name drops the colon as well.
        const std::string point = t.substr(0, t.find(':'));
        storeText(item, name.empty() ? point : point + ":" + std::string(name));
        return;
    }
    n.setFlag(Node::kNamedPoint, !name.empty());
    if (name.empty()) texts_.erase(item);
    else texts_.insert_or_assign(item, std::string(name));
}

// --- kept properties ---------------------------------------------------------

std::string_view CVariationTree::keptProperties(uint32_t id) const {
    // An unknown id reads as no properties.
    return kept_.find(id).value_or(std::string_view());
}

void CVariationTree::noteKept(uint32_t id) {
    if (history_) history_->keptChanging(id);
}

void CVariationTree::recordFields(ItemHandle item) { history_->fieldsChanging(item); }

void CVariationTree::setKeptProperties(uint32_t id, std::string raw) {
    noteKept(id);
    kept_.set(id, std::move(raw));
}

void CVariationTree::appendKeptProperty(uint32_t id, std::string_view raw) {
    noteKept(id);
    if (!raw.empty()) kept_.append(id, raw);
}

std::optional<std::string_view> CVariationTree::keptValue(uint32_t id, std::string_view identifier) const {
    std::optional<std::string_view> found;
    // Keeps the first value of the first property with this identifier; the callback returns true
    // once it has one.
    forEachRawProperty(keptProperties(id), [&](const RawProperty& p) {
        if (p.id == identifier) found = p.firstValue;
        return found.has_value();
    });
    return found;
}

void CVariationTree::setKeptValue(uint32_t id, std::string_view identifier, std::string_view value) {
    const std::string given = std::string(identifier) + "[" + std::string(value) + "]";
    std::string out;
    bool placed = false;
    // The properties are rebuilt: the first one with this identifier is replaced where it stands,
    // later ones with it are dropped and the rest are copied, so setting C to z in "AB[x]C[y]C[w]"
    // gives "AB[x]C[z]".
    forEachRawProperty(keptProperties(id), [&](const RawProperty& p) {
        if (p.id != identifier) {
            out += p.whole;
        } else if (!placed) {
            out += given;
            placed = true;
        }
        return false;
    });
    // Appended when no property had the identifier.
    if (!placed) out += given;
    setKeptProperties(id, std::move(out));
}

// --- games -------------------------------------------------------------------

ItemHandle CVariationTree::gameOf(ItemHandle item) const {
    if (!isValid(item) || item == root_) return kNoItem;
    // Climbs to the ancestor just below the root; a chain that never reaches the root yields
    // kNoItem.
    ItemHandle up = item;
    while (nodes_[up].parent != kNoItem && nodes_[up].parent != root_) up = nodes_[up].parent;
    return nodes_[up].parent == root_ ? up : kNoItem;
}

GameInfo* CVariationTree::infoOfGame(ItemHandle game) const {
    if (game == kNoItem) return nullptr;
    return games_.find(game);
}

GameInfo& CVariationTree::gameInfoOf(ItemHandle game) {
    GameInfo* info = infoOfGame(game);
    // An item without stored information, kNoItem included, falls back to info_.
    return info ? *info : info_;
}

const GameInfo& CVariationTree::gameInfoOf(ItemHandle game) const {
    const GameInfo* info = infoOfGame(game);
    return info ? *info : info_;
}

GameInfo& CVariationTree::gameInfo() { return gameInfoOf(firstGame()); }
const GameInfo& CVariationTree::gameInfo() const { return gameInfoOf(firstGame()); }

int CVariationTree::boardSizeOf(ItemHandle item) const {
    // With one game or none, every item uses the record's board size; otherwise the item's game
    // decides, falling back to info_.
    if (games_.size() <= 1 || item == kNoItem) return boardSize();
    return games_.boardSize(gameOf(item)).value_or(info_.boardSize);
}

bool CVariationTree::mixesBoardSizes() const {
    const int size = boardSize();
    return games_.anyBoardSize([&](int gameSize) { return gameSize != size; });
}

void CVariationTree::storeGameInfo(ItemHandle game, const GameInfo& info) {
    // Only live game items take packed information.
    if (!isValid(game) || icon(game) != kIconGame) return;
    if (history_) history_->gameInfoChanging(game);
    ++changes_;
    games_.setPacked(game, info);
}

void CVariationTree::setGameInfo(ItemHandle game, GameInfo info) {
    if (history_) history_->gameInfoChanging(game);
    GameInfo& slot = gameInfoOf(game);
    // The slot's sourcePath is kept; every other field comes from info.
    info.sourcePath = slot.sourcePath;
    slot = std::move(info);
}

void CVariationTree::setRecountVariations(bool recount) {
    // Nothing is recorded when the value does not change.
    if (recount == recountVariations) return;
    if (history_) history_->flagsChanging();
    recountVariations = recount;
}

void CVariationTree::select(ItemHandle item) {
    if (selection_ != item && isValid(selection_)) {
        // When the selection leaves a non-point item whose text is empty, that item is named
        // "Variation".
        if (!isPointCode(nodes_[selection_].textCode()) && mapText(selection_).empty()) {
            setText(selection_, "Variation");
        }
    }
    selection_ = item;
}

}  // namespace vanto
