// The library window's position search ("Advanced"): the pattern comes
// from the try-play window in pattern mode; the list keeps the games that
// hold it in any of the eight orientations.
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <atomic>
#include <unordered_set>

#include "base/ui/qt_text.h"
#include "base/user_prompt.h"
#include "library/move_index_store.h"
#include "library/ui/game_list_model.h"
#include "library/ui/library_dlg.h"
#include "record/game_record.h"
#include "tools/ui/try_play_window.h"

namespace vanto::library_ui {

namespace {

// The moves a record file holds, as the index would keep them; nothing
// when the file cannot be read.
std::optional<std::string> movesOfFile(const std::string& path, int limit) {
    CVariationTree tree;
    CGameRecord record(tree);
    if (!record.readForDisplay(path)) return std::nullopt;
    return library::encodeMoves(library::indexedMovesOf(tree, limit));
}

}  // namespace

void CLibraryDlg::positionSearch() {
    if (fillBusy()) {
        prompt_.message(
            "", base_ui::toUtf8(tr("The list is still being filled; please search when it is done.")));
        return;
    }
    tools_ui::TryPlayWindow window(prompt_, this);
    if (window.exec() != QDialog::Accepted) return;
    Result<library::PositionPattern> pattern =
        library::PositionPattern::make(window.patternStones(), window.patternOptions());
    if (!pattern) {
        prompt_.message("", pattern.reason());
        return;
    }
    narrowToPattern(*pattern);
}

std::optional<size_t> CLibraryDlg::narrowToPattern(const library::PositionPattern& pattern) {
    const library::GameList& list = model_->list();
    const size_t rows = list.rowCount();
    std::atomic<bool> cancel{false};
    QProgressDialog progress(tr("Searching the games..."), tr("Cancel"), 0, 100, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    int shownPercent = -1;
    size_t done = 0;
    const auto advance = [&] {
        ++done;
        const int percent = rows == 0 ? 100 : static_cast<int>(done * 100 / rows);
        if (percent == shownPercent) return;
        shownPercent = percent;
        setProgress(percent);
        progress.setValue(percent);
        if (progress.wasCanceled()) cancel = true;
    };

    // Library rows through the index in one search; file rows one by one.
    std::vector<int32_t> ids;
    for (size_t r = 0; r < rows; ++r) {
        const library::GameSlot& slot = list.rowSlot(r);
        if (!slot.showsFile()) ids.push_back(slot.id);
    }
    std::unordered_set<int32_t> matchingIds;
    if (!ids.empty()) {
        library::SearchControl control;
        control.cancel = &cancel;
        control.progress = [&](const library::SearchProgress&) { advance(); };
        Result<library::SearchReport> report = library::findGamesAmong(files_, pattern, ids, control);
        if (!report) {
            setProgress(0);
            prompt_.message("", report.reason());
            return std::nullopt;
        }
        // A library row whose record is gone is no match either.
        done += ids.size() - std::min(ids.size(), report->examined + report->unreadable);
        matchingIds.insert(report->matches.begin(), report->matches.end());
    }
    std::vector<int> kept;
    std::vector<bool> keep(rows, false);
    // From the last row to the first, as the list is narrowed.
    for (size_t r = rows; r-- > 0 && !cancel;) {
        const library::GameSlot& slot = list.rowSlot(r);
        if (!slot.showsFile()) {
            keep[r] = matchingIds.count(slot.id) > 0;
            continue;
        }
        const std::optional<std::string> moves =
            movesOfFile(std::string(slot.filePath()), pattern.movesExamined());
        keep[r] = moves && pattern.matches(*moves);
        advance();
    }
    setProgress(0);
    if (cancel) return std::nullopt;
    for (size_t r = 0; r < rows; ++r) {
        if (keep[r]) kept.push_back(list.slotOfRow(r));
    }
    const size_t left = kept.size();
    model_->setRows(std::move(kept));
    return left;
}

}  // namespace vanto::library_ui
