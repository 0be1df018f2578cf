/*
 * Holds a library's game list as slots and rows. Slots are the stored games, addressed by slot
 * number and only ever appended. rows_ holds the shown order as slot numbers, so sorting,
 * filtering and removing rows never move a slot. Index text the user edits is kept in shownIndex_,
 * keyed by slot. The free functions work on row vectors: sortRowOrder can be stopped through an
 * atomic flag. The same-record functions match games by a key of date, players and result, and
 * plan deletions as actions that rowsAfter applies to a row vector.
 */
#include "library/game_list.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "library/library_records.h"

namespace vanto::library {

GameSlot slotFromRow(const SgfLibRow& row) {
    GameSlot slot;
    slot.id = row.nId;
    slot.size = row.nSize;
    slot.comments = row.bCom;
    // The last text, read through the file-name column, is left empty for a library row.
    slot.texts.setAll({row.chEvent, row.chDate, row.chBlack, row.chWhite, row.chPlace, row.chRecult, {}});
    return slot;
}

std::string indexText(int64_t number) {
    // Pads to five digits: 42 becomes "000042", whose last five characters are "00042".
    const std::string text = "0000" + std::to_string(number);
    return text.substr(text.size() - 5);
}

namespace {

std::string withoutChars(std::string_view text, std::string_view drop) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (drop.find(c) == std::string_view::npos) out += c;
    return out;
}

// The text of a column: columns 2 to 8 are the slot's texts in their order.
std::string_view slotText(const GameSlot& slot, int column) {
    if (column < kColEvent || column > kColFileName) return {};
    return slot.texts.get(static_cast<SlotTexts::Field>(column - kColEvent));
}

}  // namespace

std::string sameRecordKey(const GameSlot& slot) {
    // Dates lose separators and names lose spaces, so "2001.05.03" and "2001-05-03" give the same
    // key; a game with all four texts empty gets an empty key.
    return withoutChars(slot.date(), ".-_/\\ ") + withoutChars(slot.black(), " ") +
           withoutChars(slot.white(), " ") + withoutChars(slot.result(), " ");
}

void GameList::clear() {
    slots_.clear();
    shownIndex_.clear();
    rows_.clear();
}

int GameList::add(GameSlot slot) {
    // Slot numbers are positions in slots_; clear empties slots and rows together, so numbering
    // restarts at 0.
    const int number = static_cast<int>(slots_.size());
    slots_.push_back(std::move(slot));
    rows_.push_back(number);
    return number;
}

std::string GameList::cellText(size_t row, int column) const {
    const int s = rows_[row];
    if (column == kColComments) return {};
    if (column == kColIndex) {
        const auto shown = shownIndex_.find(s);
        // Without an edited override, the index shown is the slot number padded by indexText.
        return shown != shownIndex_.end() ? shown->second : indexText(s);
    }
    return std::string(slotText(slot(s), column));
}

void GameList::setCellText(size_t row, int column, std::string text) {
    const int s = rows_[row];
    if (column == kColIndex) {
        shownIndex_[s] = std::move(text);
        return;
    }
    // Only event through result can be edited; edits to other columns are ignored.
    if (column >= kColEvent && column <= kColResult)
        slots_[static_cast<size_t>(s)].texts.set(static_cast<SlotTexts::Field>(column - kColEvent), text);
}

void GameList::sort(int column, bool descending) {
    (void)sortRowOrder(rows_, slotAddresses(), column, descending);
}

std::vector<const GameSlot*> GameList::slotAddresses() const {
    std::vector<const GameSlot*> out;
    out.reserve(slots_.size());
    for (const GameSlot& s : slots_) out.push_back(&s);
    return out;
}

namespace {
struct SortCancelled {};
}  // namespace

bool sortRowOrder(std::vector<int>& rows, const std::vector<const GameSlot*>& slots, int column,
                  bool descending, const std::atomic<bool>* cancel) {
    // The file-name column and out-of-range columns leave the rows as they are and count as
    // finished.
    if (column == kColFileName || column < 0 || column >= kGameColumnCount) return true;
    size_t compared = 0;
    auto less = [&](int a, int b) -> bool {
        // A sort of a million rows looks at the flag now and then.
        if (cancel && (++compared & 0xFFFF) == 0 && cancel->load(std::memory_order_relaxed))
            throw SortCancelled{};
        // Swapping the operands reverses the order, while stable_sort still keeps equal rows in
        // their current order.
        if (descending) std::swap(a, b);
        const GameSlot& x = *slots[static_cast<size_t>(a)];
        const GameSlot& y = *slots[static_cast<size_t>(b)];
        // Rows with comments sort before rows without, even in ascending order.
        if (column == kColComments) return x.comments > y.comments;
        // The index column orders by slot number, which is the order of adding.
        if (column == kColIndex) return a < b;
        return slotText(x, column) < slotText(y, column);
    };
    try {
        std::stable_sort(rows.begin(), rows.end(), less);
    } catch (const SortCancelled&) {
        return false;
    }
    return true;
}

size_t GameList::filter(std::string_view text) {
    // An empty text keeps every row; filtering only removes rows and never brings back rows an
    // earlier filter removed.
    if (text.empty()) return rows_.size();
    std::erase_if(rows_, [&](int s) {
        const GameSlot& g = slot(s);
        for (int column = kColEvent; column <= kColResult; ++column)
            if (slotText(g, column).find(text) != std::string::npos) return false;
        return true;
    });
    return rows_.size();
}

GameList GameList::copyOfRows(const std::vector<int>& rows) const {
    GameList out;
    // The copy numbers its slots from 0 in the given order and carries no edited index texts.
    for (int s : rows) out.add(slot(s));
    return out;
}

void GameList::removeRow(size_t row) { rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row)); }

void GameList::setRowSlot(size_t row, int slotNumber) { rows_[row] = slotNumber; }

RecordStep stepRecord(size_t rows, std::optional<size_t> selected, bool next) {
    // Fewer than two rows, or no valid selection, gives a default step.
    if (rows < 2 || !selected || *selected >= rows) return {};
    if (next) {
        // At the last row the selection stays put and Bottom is reported.
        if (*selected + 1 == rows) return {RecordStep::Kind::Bottom, *selected};
        return {RecordStep::Kind::Moved, *selected + 1};
    }
    if (*selected == 0) return {RecordStep::Kind::Top, 0};
    return {RecordStep::Kind::Moved, *selected - 1};
}

std::vector<int> sameRecordGroups(const GameList& list, const std::vector<int>& slots,
                                  const std::function<bool(int)>& progress) {
    // Slots of one key, in list order; a key's first slot leads its group,
    // the later ones follow from the last backwards.
    std::vector<std::string> keys;
    keys.reserve(slots.size());
    std::unordered_map<std::string, std::vector<size_t>> byKey;
    for (size_t i = 0; i < slots.size(); ++i) {
        keys.push_back(sameRecordKey(list.slot(slots[i])));
        // Empty keys are never grouped.
        if (!keys.back().empty()) byKey[keys.back()].push_back(i);
    }
    std::vector<int> out;
    for (size_t i = 0; i < slots.size(); ++i) {
        // Reports a percentage every 4096 slots; a false from progress abandons the work and
        // returns an empty result.
        if (progress && i % 4096 == 0 && !progress(static_cast<int>(i * 100 / slots.size()))) return {};
        if (keys[i].empty()) continue;
        const auto found = byKey.find(keys[i]);
        if (found == byKey.end()) continue;
        const auto& members = found->second;
        // Example: members at positions 2, 5 and 9 add slots[2], then slots[9], then slots[5].
        if (members.front() == i && members.size() > 1) {
            out.push_back(slots[i]);
            // Stops before the first member, which was already added as the group's lead.
            for (auto m = members.rbegin(); m + 1 != members.rend(); ++m) out.push_back(slots[*m]);
        }
    }
    if (progress) progress(100);
    return out;
}

std::vector<SameRecordAction> sameRecordDeletions(const GameList& list) {
    std::vector<int> rows = list.rows();
    // The nearest earlier row of the same key, found in one pass: removing
    // row E never moves the rows before it, and the row that stays keeps
    // its key, so these links hold while the rows are taken from the last.
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    for (int s : rows) keys.push_back(sameRecordKey(list.slot(s)));
    std::vector<std::ptrdiff_t> earlier(rows.size(), -1);
    {
        // The string_view keys point into keys, which is complete before this map is built and
        // does not change afterwards.
        std::unordered_map<std::string_view, size_t> last;
        for (size_t r = 0; r < rows.size(); ++r) {
            if (keys[r].empty()) continue;
            auto [at, fresh] = last.try_emplace(keys[r], r);
            if (!fresh) {
                earlier[r] = static_cast<std::ptrdiff_t>(at->second);
                at->second = r;
            }
        }
    }
    std::vector<SameRecordAction> actions;
    // Walks from the last row down to row 1; row 0 has no earlier row.
    for (size_t e = rows.size(); e-- > 1;) {
        if (earlier[e] < 0) continue;
        const auto n = static_cast<size_t>(earlier[e]);
        SameRecordAction action;
        action.removedRow = e;
        const GameSlot& gone = list.slot(rows[e]);
        const GameSlot& near = list.slot(rows[n]);
        // When the later row shows a file, that file is trashed and the earlier row keeps its
        // slot.
        if (gone.showsFile()) {
            action.trashFile = gone.filePath();
        } else if (near.showsFile()) {
            // A file row and a library row: the library copy stays and
            // the file is left on disk; the row shows the record.
            action.keptRow = n;
            action.keptSlot = rows[e];
            rows[n] = rows[e];
        } else {
            // Between two library rows the larger record stays; on a tie the earlier row's record
            // stays.
            const bool keepGone = gone.size > near.size;
            const int kept = keepGone ? rows[e] : rows[n];
            const GameSlot& other = keepGone ? near : gone;
            // The other record is deleted only when its id differs from the kept one's.
            if (other.id != list.slot(kept).id) action.deleteRecord = other.id;
            action.keptRow = n;
            action.keptSlot = kept;
            // The earlier row takes the kept slot, so a later action that compares this row with a
            // still earlier one sees the surviving record.
            rows[n] = kept;
        }
        actions.push_back(std::move(action));
    }
    return actions;
}

std::vector<int> rowsAfter(const std::vector<int>& rows, const std::vector<SameRecordAction>& actions) {
    // Each action removes a row after every row it changes, so the changes
    // land on the rows' first positions.
    std::vector<int> shown = rows;
    std::vector<bool> removed(rows.size(), false);
    for (const SameRecordAction& a : actions) {
        // Rows out of range are ignored.
        if (a.removedRow < removed.size()) removed[a.removedRow] = true;
        if (a.keptRow && *a.keptRow < shown.size()) shown[*a.keptRow] = a.keptSlot;
    }
    std::vector<int> out;
    out.reserve(rows.size());
    for (size_t r = 0; r < shown.size(); ++r)
        if (!removed[r]) out.push_back(shown[r]);
    return out;
}

}  // namespace vanto::library
