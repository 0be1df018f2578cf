// Export All and Export Selection of the library window.
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "base/ui/qt_text.h"
#include "base/user_prompt.h"
#include "library/game_list_export.h"
#include "library/ui/export_name_dialog.h"
#include "library/ui/game_list_model.h"
#include "library/ui/library_dlg.h"

namespace vanto::library_ui {

using namespace library;
using base_ui::fromUtf8;
using base_ui::toUtf8;

// Shared by the UI thread and the worker: items and folder are filled in before the task starts,
// the worker writes report, and finishExport reads it only after join.
struct CLibraryDlg::ExportResult {
    std::vector<ExportItem> items;
    std::string folder;
    ExportReport report;
};

void CLibraryDlg::exportRows(bool all) {
    if (exportBusy()) return;
    std::vector<size_t> rows;
    if (all) {
        // Export All takes every row in list order.
        for (size_t r = 0; r < model_->list().rowCount(); ++r) rows.push_back(r);
    } else {
        rows = selectedRows();
        // The selection is taken in the reverse of the order selectedRows returns it.
        std::reverse(rows.begin(), rows.end());
    }
    // With nothing to export, no folder or naming dialog is shown.
    if (rows.empty()) return;
    const auto folder = prompt_.chooseFolder(toUtf8(tr("Select table of content")));
    if (!folder) return;
    ExportNameDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    auto result = std::make_shared<ExportResult>();
    // The plan is built here on the UI thread from the current list, so the worker only reads
    // items and never touches the model.
    result->items = exportPlan(model_->list(), rows, dialog.naming());
    result->folder = *folder;
    const bool started = exportTask_.start([files = files_, result](BackgroundTask::Control& control) {
        const size_t total = result->items.size();
        // The callback turns the count of finished items into a percent, for example 30 of 120
        // gives 25, and returns false once Cancel was pressed so exportPlanned can stop.
        result->report = exportPlanned(files, result->items, result->folder, [&](size_t done) {
            control.setPercent(static_cast<int>(done * 100 / total));
            return !control.cancelled();
        });
    });
    // When the task does not start, exportResult_ stays empty, so pollWork never calls
    // finishExport for it.
    if (!started) return;
    exportResult_ = std::move(result);
    setProgress(0);
    cancelButton_->show();
    workPoll_->start(kWorkPollMs);
}

void CLibraryDlg::finishExport() {
    // Joining first makes the worker's report complete before it is read, and moving the result
    // out makes a second call return at once.
    exportTask_.join();
    const std::shared_ptr<ExportResult> result = std::move(exportResult_);
    exportResult_.reset();
    if (!result) return;
    setProgress(100);
    // A record that could not be written is said, not passed over.
    if (!result->report.failedRows.empty())
        prompt_.message("", toUtf8(tr("%1 of %2 records could not be exported to %3.")
                                       .arg(result->report.failedRows.size())
                                       .arg(result->items.size())
                                       .arg(fromUtf8(result->folder))));
    emit exportFinished();
}

}  // namespace vanto::library_ui
