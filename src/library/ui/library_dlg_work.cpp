// The library window's work on worker threads besides the list fill: the
// import commands and Search the Same Record. Both show their share on the
// progress bar and can be cancelled with the Cancel button; the window
// stays usable meanwhile.
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "base/ui/qt_text.h"
#include "base/user_prompt.h"
#include "library/index_file.h"
#include "library/library_import.h"
#include "library/ui/game_list_model.h"
#include "library/ui/library_dlg.h"

namespace vanto::library_ui {

using namespace library;
using base_ui::fromUtf8;
using base_ui::toUtf8;

struct CLibraryDlg::ImportResult {
    std::optional<Result<ImportReport>> report;
};

struct CLibraryDlg::SameRecordResult {
    GameList list;     // the list as it was, the worker's while it runs
    GameList grouped;  // the duplicates, numbered afresh, when complete
    bool complete = false;
    bool stopped = false;  // asked to stop (UI thread only)
};

namespace {
constexpr const char* kRecordPatterns = "*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.ishi;*.go;*.man;*.gib";
}  // namespace

bool CLibraryDlg::importFrom(ImportSource source, int32_t item) {
    if (importBusy()) return false;
    std::vector<std::string> paths;
    switch (source) {
        case ImportSource::Folder:
        case ImportSource::Latest: {
            const auto folder = prompt_.chooseFolder(toUtf8(tr("Select table of content")));
            if (!folder) return false;
            paths = listFolderTree(*folder);
            break;
        }
        case ImportSource::Files: {
            const QString patterns = QString::fromLatin1(kRecordPatterns);
            const QString filter = tr("All Go Files") + "(" + patterns + ")|" + patterns + "||";
            paths = prompt_.chooseOpenFiles("", toUtf8(filter));
            break;
        }
        case ImportSource::IndexFile: {
            const QString filter = tr("IGO File") + "(*.igo)|*.igo|" + tr("All File") + "(*.*)|*.*||";
            const auto file = prompt_.chooseOpenFile("", "", toUtf8(filter));
            if (!file) return false;
            Result<std::vector<std::string>> listed = readIndexFileList(*file);
            if (!listed) return false;  // not an index file: ignored
            paths = std::move(*listed);
            break;
        }
    }
    if (paths.empty()) return false;
    const bool latest = source == ImportSource::Latest;
    return importPaths(std::move(paths), latest ? 0 : item, latest);
}

bool CLibraryDlg::importPaths(std::vector<std::string> paths, int32_t item, bool latest) {
    if (importBusy()) return false;
    auto result = std::make_shared<ImportResult>();
    const bool started = importTask_.start(
        [files = files_, paths = std::move(paths), item, latest, result](BackgroundTask::Control& control) {
            ImportOptions options;
            options.item = item;
            options.latest = latest;
            options.cancel = &control.cancel;
            options.progress = [&control](const ImportProgress& p) {
                if (p.total) control.setPercent(static_cast<int>(p.done * 100 / p.total));
            };
            result->report = importGameRecords(files, paths, options);
        });
    if (!started) return false;
    importResult_ = std::move(result);
    currentItem_ = item;
    mode_ = Mode::Game;
    setProgress(0);
    cancelButton_->show();
    workPoll_->start(kWorkPollMs);
    return true;
}

void CLibraryDlg::finishImport() {
    importTask_.join();
    const std::shared_ptr<ImportResult> result = std::move(importResult_);
    importResult_.reset();
    if (!result || !result->report) return;
    setProgress(100);
    if (!*result->report) {
        prompt_.message(
            "",
            toUtf8(tr("The records could not be imported.\n\n%1").arg(fromUtf8(result->report->reason()))));
    } else if (const std::vector<int32_t>& ids = (*result->report)->ids; !ids.empty()) {
        // New ids follow one another: their rows come after the list's.
        auto [low, high] = std::minmax_element(ids.begin(), ids.end());
        TableQuery query;
        query.clause = "WHERE nId BETWEEN ? AND ? ORDER BY nId";
        query.values = {int64_t{*low}, int64_t{*high}};
        stopFill();
        fillGameList(query, false);
    }
    emit importFinished();
}

bool CLibraryDlg::searchSameRecord() {
    if (sameRecordBusy() || deleteBusy()) return false;
    stopFill();
    auto result = std::make_shared<SameRecordResult>();
    // The whole list goes to the worker and comes back, a million rows in
    // one move each way.
    result->list = model_->takeList();
    const bool started = sameTask_.start([result](BackgroundTask::Control& control) {
        const std::vector<int> groups =
            sameRecordGroups(result->list, result->list.rows(), [&control](int percent) {
                control.setPercent(percent);
                return !control.cancelled();
            });
        result->complete = !control.cancelled();
        if (result->complete) result->grouped = result->list.copyOfRows(groups);
    });
    if (!started) {
        model_->setList(std::move(result->list));
        return false;
    }
    sameResult_ = std::move(result);
    setProgress(0);
    cancelButton_->show();
    workPoll_->start(kWorkPollMs);
    return true;
}

void CLibraryDlg::finishSameRecord() {
    sameTask_.join();
    const std::shared_ptr<SameRecordResult> result = std::move(sameResult_);
    sameResult_.reset();
    if (!result) return;
    // Stopped, the rows go back as they were.
    const bool showGroups = result->complete && !result->stopped;
    model_->setList(std::move(showGroups ? result->grouped : result->list));
    // The other list goes on a worker: a million rows take a while to free.
    auto gone = std::make_shared<GameList>(std::move(showGroups ? result->list : result->grouped));
    (void)releaseTask_.start([gone](BackgroundTask::Control&) mutable { gone.reset(); });
    setProgress(100);
    emit sameRecordFinished();
}

void CLibraryDlg::pollWork() {
    if (importResult_ && !importTask_.running()) finishImport();
    if (sameResult_ && !sameTask_.running()) finishSameRecord();
    if (exportResult_ && !exportTask_.running()) finishExport();
    if (deleteResult_ && !deleteTask_.running()) finishDelete();
    if (importTask_.running()) setProgress(importTask_.percent());
    else if (sameTask_.running()) setProgress(sameTask_.percent());
    else if (exportTask_.running()) setProgress(exportTask_.percent());
    else if (deleteTask_.running()) setProgress(deleteTask_.percent());
    if (!importBusy() && !sameRecordBusy() && !exportBusy() && !deleteBusy()) {
        workPoll_->stop();
        cancelButton_->hide();
    }
}

void CLibraryDlg::cancelWork() {
    importTask_.cancel();
    exportTask_.cancel();
    deleteTask_.cancel();
    stopSameRecord(false);
}

void CLibraryDlg::stopSameRecord(bool wait) {
    if (sameResult_) sameResult_->stopped = true;
    sameTask_.cancel();
    if (wait) sameTask_.join();
}

void CLibraryDlg::stopWorkers() {
    stopFill();
    importTask_.stop();
    exportTask_.stop();
    deleteTask_.stop();
    stopSameRecord(true);
    pollWork();
}

void CLibraryDlg::gameLibraryReplaced() {
    stopWorkers();
    model_->clear();
    openedId_.reset();
    // The teaching side and its record stay: only the game library changed.
    if (mode_ != Mode::Teach) mode_ = Mode::None;
    reloadDirectory();
}

}  // namespace vanto::library_ui
