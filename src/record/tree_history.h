#pragma once
// Undo and redo of the edits of a game tree. While a history is attached,
// the tree reports every change before it makes it: items linked in and
// taken out, an item's own fields (data, icon, text, node name, node
// boundary), entries of the comment and label maps and of the kept
// properties, a game's information and the VF[] flag. The changes between
// two commits form one step with a name ("Placement", "Delete"...). Items
// taken out are kept, not freed, so that undo can put them back; each entry
// costs in proportion to what changed, never a copy of the tree.
//
// Changes made outside an edit (the charset a save declares, an empty
// variation named on selection) join the step before them; before the
// first step they belong to the record as it was opened.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "record/id_text_map.h"
#include "record/variation_tree.h"

namespace vanto {

class TreeHistory : public IdTextMapWatcher {
public:
    // Attaches itself to the tree, which must outlive it.
    explicit TreeHistory(CVariationTree& tree);
    ~TreeHistory() override;
    TreeHistory(const TreeHistory&) = delete;
    TreeHistory& operator=(const TreeHistory&) = delete;

    // Forgets every step; the record as it is now is the saved state. Also
    // attaches the history again to a tree whose contents were replaced.
    void reset();

    // Closes the changes since the last step into one step; false when
    // nothing changed. selectionAfter is the item a redo shows.
    bool commit(std::string name, ItemHandle selectionAfter);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    const std::string& undoName() const;
    const std::string& redoName() const;
    // Takes back the last step (or does the next one again) and returns the
    // item to show: the selection before the step (or after it).
    ItemHandle undo();
    ItemHandle redo();

    // The record as it is now is saved; atSaved() tells whether undo and
    // redo have come back to it.
    void markSaved();
    bool atSaved() const;
    size_t stepCount() const { return steps_.size(); }

    // Reports from the tree.
    void linked(ItemHandle item);
    void unlinking(ItemHandle item);
    void fieldsChanging(ItemHandle item);
    void keptChanging(uint32_t id);
    void gameInfoChanging(ItemHandle game);
    void flagsChanging();
    void treeCleared();
    void entryChanging(const IdTextMap& map, uint32_t key) override;

private:
    enum class Kind : uint8_t { Linked, Unlinked, Fields, Comment, Label, Kept, Game, Flags };
    struct Entry {
        explicit Entry(Kind k, ItemHandle i = kNoItem) : kind(k), item(i) {}
        Kind kind;
        ItemHandle item = kNoItem;    // the item (the game for Game)
        ItemHandle parent = kNoItem;  // Linked, Unlinked: where the item stands when linked
        ItemHandle after = kNoItem;   //   and the sibling before it (none: first)
        uint32_t dataLow = 0;         // Fields
        uint32_t meta = 0;
        uint32_t key = 0;   // Comment, Label, Kept
        bool had = false;   // Fields: a text in the map; maps: an entry
        bool flag = false;  // Flags
        std::string text;
        std::unique_ptr<GameInfo> info;
    };
    struct Step {
        std::string name;
        std::vector<Entry> entries;
        ItemHandle before = kNoItem;
        ItemHandle after = kNoItem;
    };

    void attach();
    void detach();
    void note(Entry entry);
    // Changes made outside an edit join the step before them.
    void absorbOpen();
    void apply(Entry& e, bool undo);
    void swapFields(Entry& e);
    void swapMapEntry(Entry& e, IdTextMap& map);
    void takeOut(Entry& e);
    void putBack(const Entry& e);
    void setSubtreeAlive(ItemHandle item, bool alive);
    void freeUndone(Step& step);

    CVariationTree& tree_;
    std::vector<Step> steps_;
    size_t done_ = 0;          // steps_[0, done_) are done, the rest can be redone
    std::vector<Entry> open_;  // changes not yet in a step
    ItemHandle openBefore_ = kNoItem;
    // The number of done steps at the saved state; npos when no number of
    // undos or redos gets back to it.
    size_t saved_ = 0;
    bool applying_ = false;  // undo and redo make changes without noting them
};

}  // namespace vanto
