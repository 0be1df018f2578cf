// Delete Selection and Delete the Same Record: the records go on a worker
// with the progress bar and Cancel while the window stays usable. The list
// changes once, when the run ends: the rows whose record or file went leave
// it; cancelled, the rest stay in the library and the list.
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <functional>
#include <set>
#include <string>

#include "base/ui/qt_text.h"
#include "base/user_prompt.h"
#include "library/library_records.h"
#include "library/record_deleter.h"
#include "library/ui/game_list_model.h"
#include "library/ui/library_dlg.h"

namespace vanto::library_ui {

using namespace library;
using base_ui::fromUtf8;
using base_ui::toUtf8;

struct CLibraryDlg::DeleteResult {
    // One step: a library record to delete and/or a file for the trash.
    struct Step {
        std::optional<int32_t> record;
        std::string trashFile;
    };
    std::vector<Step> steps;
    // Delete the Same Record: its plan over the rows as they were.
    std::vector<SameRecordAction> actions;
    std::vector<int> rowsBefore;
    std::vector<size_t> keysBefore;
    // The worker's: how many steps ran, and which of them succeeded.
    size_t done = 0;
    std::vector<char> ok;
};

namespace {

// The deletions of a run: files go to the trash (never destroyed) at once;
// records gather on one connection and are committed every few hundred or
// every fifth of a second, and a step counts as done once its record's
// removal is committed.
template <class Result>
void runSteps(const LibraryFiles& files, Result& result, BackgroundTask::Control& control) {
    using Clock = std::chrono::steady_clock;
    constexpr size_t kBatch = 250;
    constexpr auto kBatchTime = std::chrono::milliseconds(200);
    const size_t total = result.steps.size();
    result.ok.assign(total, 0);
    RecordDeleter deleter(files, LibraryKind::Game);
    std::vector<size_t> waiting;  // steps whose record awaits the commit
    auto batchStart = Clock::now();
    // The steps before `done` have their outcome for good.
    const auto settle = [&](size_t done) {
        if (!waiting.empty() && !deleter.commit())
            for (size_t i : waiting) result.ok[i] = 0;
        waiting.clear();
        result.done = done;
        control.setPercent(static_cast<int>(done * 100 / total));
        batchStart = Clock::now();
    };
    size_t i = 0;
    for (; i < total && !control.cancelled(); ++i) {
        const auto& step = result.steps[i];
        bool ok = true;
        if (!step.trashFile.empty()) ok = QFile::moveToTrash(base_ui::fromPath(step.trashFile));
        if (step.record) {
            if (deleter.remove(*step.record)) waiting.push_back(i);
            else ok = false;
        }
        result.ok[i] = ok ? 1 : 0;
        if (waiting.size() >= kBatch || Clock::now() - batchStart >= kBatchTime) settle(i + 1);
    }
    settle(i);
}

// What each row shows, to tell whether the list still shows what the plan
// saw: a list emptied and filled afresh may reuse the same slot numbers.
std::vector<size_t> rowKeys(const GameList& list) {
    std::vector<size_t> keys;
    keys.reserve(list.rowCount());
    for (size_t r = 0; r < list.rowCount(); ++r) {
        const GameSlot& slot = list.rowSlot(r);
        keys.push_back(slot.showsFile() ? std::hash<std::string_view>{}(slot.filePath())
                                        : static_cast<size_t>(slot.id));
    }
    return keys;
}

}  // namespace

bool CLibraryDlg::deleteSelection() {
    if (deleteBusy() || sameRecordBusy()) return false;
    const std::vector<size_t> rows = selectedRows();
    if (rows.empty()) return false;
    if (!prompt_.askYesNo("", toUtf8(tr("Are you sure to delete?")))) return false;
    auto result = std::make_shared<DeleteResult>();
    // The last row first, as the rows were selected.
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
        const GameSlot& slot = model_->list().rowSlot(*r);
        DeleteResult::Step step;
        if (slot.showsFile()) step.trashFile = slot.filePath();
        else step.record = slot.id;
        result->steps.push_back(std::move(step));
    }
    return startDelete(std::move(result));
}

bool CLibraryDlg::deleteSameRecord() {
    if (deleteBusy() || sameRecordBusy()) return false;
    if (!prompt_.askYesNo(
            "", toUtf8(tr("After deleted the record can not be restore, are you sure want to delete?"))))
        return false;
    auto result = std::make_shared<DeleteResult>();
    result->actions = sameRecordDeletions(model_->list());
    if (result->actions.empty()) return false;
    result->rowsBefore = model_->list().rows();
    result->keysBefore = rowKeys(model_->list());
    for (const SameRecordAction& a : result->actions) result->steps.push_back({a.deleteRecord, a.trashFile});
    return startDelete(std::move(result));
}

bool CLibraryDlg::startDelete(std::shared_ptr<DeleteResult> result) {
    const bool started = deleteTask_.start(
        [files = files_, result](BackgroundTask::Control& control) { runSteps(files, *result, control); });
    if (!started) return false;
    deleteResult_ = std::move(result);
    setProgress(0);
    cancelButton_->show();
    workPoll_->start(kWorkPollMs);
    return true;
}

void CLibraryDlg::finishDelete() {
    deleteTask_.join();
    const std::shared_ptr<DeleteResult> result = std::move(deleteResult_);
    deleteResult_.reset();
    if (!result) return;
    const size_t done = std::min(result->done, result->steps.size());
    size_t failed = 0;
    for (size_t i = 0; i < done; ++i) failed += result->ok[i] ? 0 : 1;
    const std::vector<int>& rows = model_->list().rows();
    if (!result->actions.empty() && rows == result->rowsBefore &&
        rowKeys(model_->list()) == result->keysBefore) {
        // The list is as the plan saw it: the rows change as planned, in
        // one go (a row at a time would cost a long list a pass per row).
        std::vector<SameRecordAction> applied;
        for (size_t i = 0; i < done; ++i)
            if (result->ok[i]) applied.push_back(result->actions[i]);
        if (!applied.empty()) model_->setRows(rowsAfter(rows, applied));
    } else {
        // Rows showing a deleted record or a file moved away leave the
        // list, wherever the list has put them meanwhile.
        std::set<int32_t> records;
        std::set<std::string> trashed;
        for (size_t i = 0; i < done; ++i) {
            if (!result->ok[i]) continue;
            if (result->steps[i].record) records.insert(*result->steps[i].record);
            if (!result->steps[i].trashFile.empty()) trashed.insert(result->steps[i].trashFile);
        }
        std::vector<int> kept;
        kept.reserve(rows.size());
        for (int s : rows) {
            const GameSlot& slot = model_->list().slot(s);
            const bool gone = slot.showsFile() ? trashed.count(std::string(slot.filePath())) > 0
                                               : records.count(slot.id) > 0;
            if (!gone) kept.push_back(s);
        }
        if (kept.size() != rows.size()) model_->setRows(std::move(kept));
    }
    setProgress(100);
    if (failed > 0)
        prompt_.message("", toUtf8(tr("%n record(s) could not be deleted; their rows stay in the list.", "",
                                      static_cast<int>(failed))));
    emit deleteFinished();
}

}  // namespace vanto::library_ui
