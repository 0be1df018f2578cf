/*
 * Keeps the undo and redo history of a CVariationTree. It attaches itself to the tree and to its
 * comment and label maps, and these report each change before it happens. Reports collect in open_
 * until commit bundles them into a named step together with the selection before and after. done_
 * counts the steps that are applied, and saved_ is the value done_ had at the last save. Undo
 * replays a step's entries backward and redo replays them forward. Each entry swaps the state it
 * holds with the tree's, so one apply serves both directions, while applying_ stops the tree's own
 * reports during the replay.
 */
#include "record/tree_history.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace vanto {

namespace {
// Marks a saved point that no sequence of undo and redo can reach again.
constexpr size_t kUnreachable = static_cast<size_t>(-1);
// undoName and redoName return by reference, so their empty fallback has to outlive every call.
const std::string kNoName;
}  // namespace

TreeHistory::TreeHistory(CVariationTree& tree) : tree_(tree) { attach(); }

TreeHistory::~TreeHistory() { detach(); }

void TreeHistory::attach() {
    tree_.history_ = this;
    tree_.comments_.setWatcher(this);
    tree_.labels_.setWatcher(this);
}

void TreeHistory::detach() {
    // history_ is cleared only while it still points here. The map watchers are cleared
    // unconditionally.
    if (tree_.history_ == this) tree_.history_ = nullptr;
    tree_.comments_.setWatcher(nullptr);
    tree_.labels_.setWatcher(nullptr);
}

// reset also attaches again. treeCleared below only drops the steps.
void TreeHistory::reset() {
    steps_.clear();
    open_.clear();
    done_ = 0;
    saved_ = 0;
    attach();
}

void TreeHistory::treeCleared() {
    steps_.clear();
    open_.clear();
    done_ = 0;
    saved_ = 0;
}

// --- steps -------------------------------------------------------------------

bool TreeHistory::commit(std::string name, ItemHandle selectionAfter) {
    // With no reports, no step is made and false is returned.
    if (open_.empty()) return false;
    // A new edit ends every step that could have been redone.
    for (size_t i = done_; i < steps_.size(); ++i) freeUndone(steps_[i]);
    steps_.resize(done_);
    // If the save happened inside the discarded redo steps, no state can match it any more. For
    // example, with done_ 2 and saved_ 3, atSaved stays false until markSaved is called.
    if (saved_ != kUnreachable && saved_ > done_) saved_ = kUnreachable;
    steps_.push_back(Step{std::move(name), std::move(open_), openBefore_, selectionAfter});
    open_.clear();
    ++done_;
    return true;
}

// Reports left uncommitted are folded into the last done step, so that undoing it reverts them
// too. With no done step they are dropped, and their changes stay in the tree.
void TreeHistory::absorbOpen() {
    if (open_.empty()) return;
    if (done_ > 0) {
        std::vector<Entry>& last = steps_[done_ - 1].entries;
        for (Entry& e : open_) last.push_back(std::move(e));
    }
    open_.clear();
}

const std::string& TreeHistory::undoName() const { return canUndo() ? steps_[done_ - 1].name : kNoName; }

const std::string& TreeHistory::redoName() const { return canRedo() ? steps_[done_].name : kNoName; }

ItemHandle TreeHistory::undo() {
    absorbOpen();
    if (!canUndo()) return kNoItem;
    Step& step = steps_[--done_];
    applying_ = true;
    // Entries are undone in reverse order, so every link or unlink sees the siblings it recorded
    // back in place.
    for (auto e = step.entries.rbegin(); e != step.entries.rend(); ++e) apply(*e, true);
    applying_ = false;
    // The selection from before the step is returned, or the root if that item is no longer valid.
    return tree_.isValid(step.before) ? step.before : tree_.root();
}

ItemHandle TreeHistory::redo() {
    absorbOpen();
    if (!canRedo()) return kNoItem;
    Step& step = steps_[done_++];
    applying_ = true;
    for (Entry& e : step.entries) apply(e, false);
    applying_ = false;
    return tree_.isValid(step.after) ? step.after : tree_.root();
}

void TreeHistory::markSaved() {
    absorbOpen();
    saved_ = done_;
}

bool TreeHistory::atSaved() const { return saved_ == done_; }

// --- reports from the tree -----------------------------------------------------

void TreeHistory::note(Entry entry) {
    // Changes the history makes itself while replaying are not recorded again.
    if (applying_) return;
    // The selection is captured with a step's first report and kept as the step's selection
    // before.
    if (open_.empty()) openBefore_ = tree_.selection();
    open_.push_back(std::move(entry));
}

void TreeHistory::linked(ItemHandle item) { note(Entry(Kind::Linked, item)); }

void TreeHistory::unlinking(ItemHandle item) {
    Entry e(Kind::Unlinked, item);
    // Taking the item out may clear the selection; the step starts where it was.
    const bool first = open_.empty();
    const ItemHandle selected = tree_.selection();
    // The history performs the removal itself here: takeOut unlinks the item and marks its subtree
    // dead.
    takeOut(e);
    note(std::move(e));
    // note ran after takeOut, which may have cleared the selection, so the value saved before is
    // used instead.
    if (first && !applying_) openBefore_ = selected;
}

void TreeHistory::fieldsChanging(ItemHandle item) {
    Entry e(Kind::Fields, item);
    // The raw fields and the item's text, if it has one, are saved so that swapFields can exchange
    // them.
    const CVariationTree::Node& n = tree_.nodes_[item];
    e.dataLow = n.dataLow;
    e.meta = n.meta;
    if (const auto it = tree_.texts_.find(item); it != tree_.texts_.end()) {
        e.had = true;
        e.text = it->second;
    }
    note(std::move(e));
}

void TreeHistory::keptChanging(uint32_t id) {
    Entry e(Kind::Kept);
    e.key = id;
    if (const std::optional<std::string_view> stored = tree_.kept_.find(id)) {
        e.had = true;
        e.text = *stored;
    }
    note(std::move(e));
}

void TreeHistory::entryChanging(const IdTextMap& map, uint32_t key) {
    // Only the tree's comment and label maps are recorded. Reports from any other map are ignored.
    Entry e(&map == &tree_.comments_ ? Kind::Comment : Kind::Label);
    if (&map != &tree_.comments_ && &map != &tree_.labels_) return;
    e.key = key;
    if (const std::optional<std::string_view> stored = map.find(key)) {
        e.had = true;
        e.text = *stored;
    }
    note(std::move(e));
}

void TreeHistory::gameInfoChanging(ItemHandle game) {
    Entry e(Kind::Game, game);
    // The whole GameInfo is copied so that the swap can exchange it in one step.
    e.info = std::make_unique<GameInfo>(tree_.gameInfoOf(game));
    note(std::move(e));
}

void TreeHistory::flagsChanging() {
    Entry e(Kind::Flags);
    e.flag = tree_.recountVariations;
    note(std::move(e));
}

// --- undo and redo ---------------------------------------------------------------

// Links are undone by taking the item out or putting it back; every other
// entry holds the state before (after an undo: after) its change and swaps
// it with the tree's, so the same call serves both directions.
void TreeHistory::apply(Entry& e, bool undo) {
    switch (e.kind) {
        case Kind::Linked:
            if (undo) takeOut(e);
            else putBack(e);
            return;
        case Kind::Unlinked:
            if (undo) putBack(e);
            else takeOut(e);
            return;
        case Kind::Fields: swapFields(e); return;
        case Kind::Comment: swapMapEntry(e, tree_.comments_); return;
        case Kind::Label: swapMapEntry(e, tree_.labels_); return;
        case Kind::Kept: swapMapEntry(e, tree_.kept_); return;
        case Kind::Game: {
            GameInfo& slot = tree_.gameInfoOf(e.item);
            // sourcePath is kept across the swap, so undo and redo never change the file the
            // record belongs to.
            const std::string path = slot.sourcePath;
            std::swap(slot, *e.info);
            slot.sourcePath = path;
            return;
        }
        case Kind::Flags: std::swap(tree_.recountVariations, e.flag); return;
    }
}

void TreeHistory::swapFields(Entry& e) {
    CVariationTree::Node& n = tree_.nodes_[e.item];
    // Each swap counts as a tree change, as an edit would.
    ++tree_.changes_;
    // Whether the item is shown expanded and alive is not the record's.
    constexpr uint32_t kViewBits = CVariationTree::Node::kExpanded | CVariationTree::Node::kAlive;
    // The expanded and alive bits are taken from the live node. e.meta then gets the full current
    // meta, and the next swap masks those bits out again.
    const uint32_t meta = (e.meta & ~kViewBits) | (n.meta & kViewBits);
    std::swap(n.dataLow, e.dataLow);
    e.meta = n.meta;
    n.meta = meta;
    const auto it = tree_.texts_.find(e.item);
    const bool had = it != tree_.texts_.end();
    std::string text = had ? std::move(it->second) : std::string();
    // An entry that had no text removes the item's text, so text presence swaps as well as text
    // content.
    if (e.had) tree_.texts_.insert_or_assign(e.item, std::move(e.text));
    else if (had) tree_.texts_.erase(it);
    e.had = had;
    e.text = std::move(text);
}

void TreeHistory::swapMapEntry(Entry& e, IdTextMap& map) {
    const std::optional<std::string_view> stored = map.find(e.key);
    const bool had = stored.has_value();
    std::string text = had ? std::string(*stored) : std::string();
    // An entry that was not there becomes empty, which reads as none.
    if (e.had) map.set(e.key, e.text);
    else if (had) map.set(e.key, {});
    e.had = had;
    e.text = std::move(text);
}

void TreeHistory::takeOut(Entry& e) {
    // The parent and previous sibling are recorded so putBack can relink the item at the same
    // place; no previous sibling means it was first.
    e.parent = tree_.parent(e.item);
    e.after = tree_.prevSibling(e.item);
    tree_.unlink(e.item);
    if (e.item == tree_.root_) tree_.root_ = kNoItem;
    setSubtreeAlive(e.item, false);
}

void TreeHistory::putBack(const Entry& e) {
    tree_.link(e.item, e.parent, e.after == kNoItem ? kInsertFirst : e.after);
    if (e.parent == kNoItem) tree_.root_ = e.item;
    setSubtreeAlive(e.item, true);
}

// Without recursion: records nest thousands deep.
void TreeHistory::setSubtreeAlive(ItemHandle item, bool alive) {
    std::vector<ItemHandle> pending{item};
    while (!pending.empty()) {
        const ItemHandle current = pending.back();
        pending.pop_back();
        CVariationTree::Node& n = tree_.nodes_[current];
        for (ItemHandle c = n.firstChild; c != kNoItem; c = tree_.nodes_[c].next) pending.push_back(c);
        if (n.flag(CVariationTree::Node::kAlive) == alive) continue;
        n.setFlag(CVariationTree::Node::kAlive, alive);
        if (alive) {
            ++tree_.count_;
        } else {
            --tree_.count_;
            if (current == tree_.selection_) tree_.selection_ = kNoItem;
        }
    }
}

// The items a step that can no longer be redone had made are freed.
void TreeHistory::freeUndone(Step& step) {
    // A set removes duplicates: an item linked more than once in one step is freed only once.
    std::unordered_set<ItemHandle> roots;
    for (const Entry& e : step.entries) {
        if (e.kind == Kind::Linked) roots.insert(e.item);
    }
    for (ItemHandle item : roots) {
        const CVariationTree::Node& top = tree_.nodes_[item];
        // Only items the step created that are now dead, detached and not the root are freed. Any
        // other item is still in use.
        if (top.flag(CVariationTree::Node::kAlive) || top.parent != kNoItem || item == tree_.root_) continue;
        std::vector<ItemHandle> pending{item};
        while (!pending.empty()) {
            const ItemHandle current = pending.back();
            pending.pop_back();
            CVariationTree::Node& n = tree_.nodes_[current];
            for (ItemHandle c = n.firstChild; c != kNoItem; c = tree_.nodes_[c].next) pending.push_back(c);
            // A game item's game information is erased along with the item.
            if (n.icon() == kIconGame) tree_.games_.erase(current);
            tree_.texts_.erase(current);
            // Every node in the subtree is reset, and its handle goes to the free list for reuse.
            n = CVariationTree::Node{};
            tree_.free_.push_back(current);
        }
    }
}

}  // namespace vanto
