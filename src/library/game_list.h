#pragma once
// The game result list of the library window without any widget: the
// record slots (what each added row shows and which record it stands for)
// and the rows in their shown order, each naming its slot. Sorting,
// filtering, stepping and the duplicate grouping work on these, so the
// window only shows what the list holds.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "library/library_table.h"
#include "library/slot_texts.h"

namespace vanto::library {

// One added row: the record id and size (library rows), the comments flag
// as read, the six index texts and, for rows that show a file, its path.
struct GameSlot {
    int32_t id = 0;
    int32_t size = 0;
    int16_t comments = 0;
    SlotTexts texts;

    std::string_view event() const { return texts.get(SlotTexts::Event); }
    std::string_view date() const { return texts.get(SlotTexts::Date); }
    std::string_view black() const { return texts.get(SlotTexts::Black); }
    std::string_view white() const { return texts.get(SlotTexts::White); }
    std::string_view place() const { return texts.get(SlotTexts::Place); }
    std::string_view result() const { return texts.get(SlotTexts::Result); }
    std::string_view filePath() const { return texts.get(SlotTexts::FilePath); }
    bool showsFile() const { return !filePath().empty(); }
};

// The columns of the game list.
enum GameColumn : int {
    kColComments = 0,
    kColIndex = 1,
    kColEvent = 2,
    kColTime = 3,
    kColBlack = 4,
    kColWhite = 5,
    kColPlace = 6,
    kColResult = 7,
    kColFileName = 8,
    kGameColumnCount = 9
};

GameSlot slotFromRow(const SgfLibRow& row);

// The index column's text: the last five characters of "0000" + number.
std::string indexText(int64_t number);

// The texts two rows compare to be the same record: date without '.', '-',
// '_', '/', '\' and spaces, then black, white and result without spaces.
// Empty when all four are empty (such rows match nothing).
std::string sameRecordKey(const GameSlot& slot);

class GameList {
public:
    void clear();
    // Appends a row for a new slot; returns the slot number.
    int add(GameSlot slot);

    size_t rowCount() const { return rows_.size(); }
    size_t slotCount() const { return slots_.size(); }
    int slotOfRow(size_t row) const { return rows_[row]; }
    const GameSlot& slot(int slotNumber) const { return slots_[static_cast<size_t>(slotNumber)]; }
    const GameSlot& rowSlot(size_t row) const { return slot(rows_[row]); }

    // The text a cell shows (column 0 shows none).
    std::string cellText(size_t row, int column) const;
    // The cell shows a new text: columns 1 to 7 (column 1 for display only).
    void setCellText(size_t row, int column, std::string text);

    // Orders the rows by a column, stable: column 0 by the comments flag,
    // larger first; column 1 by slot; columns 2 to 7 by bytes; column 8
    // leaves the order. Descending reverses the comparison.
    void sort(int column, bool descending);
    // Every slot's address by slot number, for a sort of a copy of the row
    // order on another thread (slots stay where they are while rows are
    // appended; any other change must wait for that sort's end).
    std::vector<const GameSlot*> slotAddresses() const;
    // Keeps the rows whose columns 2 to 7 hold text (case-sensitive); an
    // empty text keeps every row. Returns the rows left.
    size_t filter(std::string_view text);

    void removeRow(size_t row);
    // The row shows another slot.
    void setRowSlot(size_t row, int slotNumber);
    // The rows in a new order (each a slot number).
    void setRows(std::vector<int> rows) { rows_ = std::move(rows); }
    const std::vector<int>& rows() const { return rows_; }
    // Copies of the slots of these rows (slot numbers) as a list of their
    // own, numbered afresh in that order.
    GameList copyOfRows(const std::vector<int>& rows) const;

private:
    // Deques: a million slots grow without moving the ones held (a vector's
    // regrowth would stall the UI thread that appends them).
    std::deque<GameSlot> slots_;
    std::unordered_map<int, std::string> shownIndex_;  // column 1 edited for display, by slot
    std::vector<int> rows_;
};

// Orders rows (slot numbers) as GameList::sort does, by the slots at
// `slots`. With `cancel` set meanwhile it stops early and returns false,
// the rows then in no particular order.
bool sortRowOrder(std::vector<int>& rows, const std::vector<const GameSlot*>& slots, int column,
                  bool descending, const std::atomic<bool>* cancel = nullptr);

// Previous / Next Record over a list of `rows` rows.
struct RecordStep {
    enum class Kind { Nothing, Top, Bottom, Moved };
    Kind kind = Kind::Nothing;
    size_t row = 0;
};
RecordStep stepRecord(size_t rows, std::optional<size_t> selected, bool next);

// Search the Same Record: the slots in the order the list then shows them,
// only those that have a duplicate, each group led by its first slot and
// followed by its matches from the last slot backwards. `progress` gets the
// share handled (0..100); it returns false to stop, leaving nothing.
std::vector<int> sameRecordGroups(const GameList& list, const std::vector<int>& slots,
                                  const std::function<bool(int)>& progress = {});

// Delete the Same Record, as a plan over the rows: which rows go, which
// records are deleted from the library, which files go to the trash and
// which row shows another slot. Applying it is the caller's work.
struct SameRecordAction {
    size_t removedRow = 0;          // row E, removed from the list
    std::optional<size_t> keptRow;  // row n, made to show keptSlot
    int keptSlot = -1;
    std::optional<int32_t> deleteRecord;  // library record to delete
    std::string trashFile;                // file to move to the trash
};
std::vector<SameRecordAction> sameRecordDeletions(const GameList& list);
// The rows (slot numbers) the list shows once the actions are applied.
std::vector<int> rowsAfter(const std::vector<int>& rows, const std::vector<SameRecordAction>& actions);

}  // namespace vanto::library
