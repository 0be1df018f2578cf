#pragma once
// The folders the record tools start in: the last one the user chose for
// the same field, else the home folder. Kept in the settings under "Tools/".

#include <QString>

class QWidget;

namespace vanto::tools_ui {

QString lastToolFolder(const QString& key);
void rememberToolFolder(const QString& key, const QString& folder);

// Lets the user pick a folder, starting at start; "" when cancelled.
QString chooseFolder(QWidget* parent, const QString& caption, const QString& start);

}  // namespace vanto::tools_ui
