// Export All and Export Selection of the library window.
#include <QProgressBar>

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

void CLibraryDlg::exportRows(bool all) {
    std::vector<size_t> rows;
    if (all) {
        for (size_t r = 0; r < model_->list().rowCount(); ++r) rows.push_back(r);
    } else {
        rows = selectedRows();
        std::reverse(rows.begin(), rows.end());
    }
    if (rows.empty()) return;
    const auto folder = prompt_.chooseFolder(toUtf8(tr("Select table of content")));
    if (!folder) return;
    ExportNameDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    setProgress(0);
    const ExportReport report =
        exportGameRows(files_, model_->list(), rows, *folder, dialog.naming(), [&](size_t done) {
            setProgress(static_cast<int>(done * 100 / rows.size()));
            return true;
        });
    // A record that could not be written is said, not passed over.
    if (!report.failedRows.empty())
        prompt_.message("", toUtf8(tr("%1 of %2 records could not be exported to %3.")
                                       .arg(report.failedRows.size())
                                       .arg(rows.size())
                                       .arg(fromUtf8(*folder))));
}

}  // namespace vanto::library_ui
