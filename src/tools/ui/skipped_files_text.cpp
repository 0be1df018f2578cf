/*
 * Turns the paths of unread files into one translated sentence that names only their file names,
 * joined by ", ".
 */
#include "tools/ui/skipped_files_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace vanto::tools_ui {

QString skippedFilesText(const std::vector<std::string>& paths) {
    if (paths.empty()) return {};
    QStringList names;
    for (const std::string& path : paths) names << QFileInfo(QString::fromStdString(path)).fileName();
    // The list of names is data: one value in the sentence.
    const QString list = names.join(QStringLiteral(", "));
    // A single path picks the singular text: "/x/a.ngf" gives "1 file could not be read: a.ngf".
    if (paths.size() == 1)
        return QCoreApplication::translate("RecordTools", "1 file could not be read: %1").arg(list);
    return QCoreApplication::translate("RecordTools", "%1 files could not be read: %2")
        .arg(QString::number(paths.size()), list);
}

}  // namespace vanto::tools_ui
