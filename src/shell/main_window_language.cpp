// The main window's texts in the current language: menus, toolbar titles,
// tooltips and status tips are built again from the command table.

#include <QMenuBar>
#include <QToolBar>

#include "app/ui/app_settings.h"
#include "base/command_ids.h"
#include "base/ui/command_table.h"
#include "shell/main_window.h"
#include "shell/quilvane_doc.h"

namespace vanto::shell {

const char* const MainWindow::kSourceTextProperty = "sourceText";

void MainWindow::setActionText(QAction* action, const QString& text) {
    action->setText(text);
    action->setToolTip(QString(text).remove('&').section('\t', 0, 0).trimmed());
    action->setStatusTip(action->toolTip());
}

void MainWindow::retranslateUi() {
    const auto sourceOf = [](const QObject* object) {
        return object->property(kSourceTextProperty).toByteArray();
    };
    for (QAction* menuAction : menuBar()->actions()) {
        QMenu* menu = menuAction->menu();
        if (!menu) continue;
        const QByteArray source = sourceOf(menu);
        if (!source.isEmpty()) menu->setTitle(base_ui::translatedMenuText(source.constData()));
    }
    if (recentMenu_) recentMenu_->setTitle(base_ui::translatedMenuText(sourceOf(recentMenu_).constData()));
    for (QToolBar* bar : std::as_const(toolBars_)) {
        const QByteArray source = sourceOf(bar);
        if (!source.isEmpty()) bar->setWindowTitle(base_ui::translatedMenuText(source.constData()));
    }
    for (QAction* action : std::as_const(allActions_)) {
        const int id = action->property("commandId").toInt();
        // The recent files show file names, not texts.
        if (id >= cmd::kRecentFile1 && id < cmd::kRecentFile1 + app_ui::RecentFiles::kMax) continue;
        const QByteArray source = sourceOf(action);
        const QString text =
            source.isEmpty() ? base_ui::commandText(id) : base_ui::menuLabel(source.constData());
        if (!text.isEmpty()) setActionText(action, text);
    }
    // The title names the result in words.
    setWindowTitle(doc_.windowTitle());
    // Texts that follow the state (Undo's) come back with the refresh.
    refreshCommands();
}

}  // namespace vanto::shell
