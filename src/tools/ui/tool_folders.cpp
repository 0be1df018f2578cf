/*
 * Keeps one start folder per field in QSettings under "Tools/" plus the key, and opens the folder
 * picker. lastToolFolder turns a missing or vanished folder into the home folder.
 */
#include "tools/ui/tool_folders.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>

namespace vanto::tools_ui {

QString lastToolFolder(const QString& key) {
    const QString folder = QSettings().value("Tools/" + key).toString();
    if (!folder.isEmpty() && QDir(folder).exists()) return folder;
    return QDir::homePath();
}

void rememberToolFolder(const QString& key, const QString& folder) {
    // An empty folder is ignored, so a cancelled pick never erases the saved one.
    if (!folder.isEmpty()) QSettings().setValue("Tools/" + key, folder);
}

QString chooseFolder(QWidget* parent, const QString& caption, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, caption, start);
}

}  // namespace vanto::tools_ui
