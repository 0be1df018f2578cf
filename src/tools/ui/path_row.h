#pragma once
// A labelled path field with its "..." button on one row of a dialog's grid:
// the source and target rows of the record tools' dialogs.

#include <QString>

class QGridLayout;
class QLineEdit;
class QPushButton;

namespace vanto::tools_ui {

struct PathRow {
    QLineEdit* field = nullptr;
    QPushButton* browse = nullptr;
};

// Adds the label, the field (named `name`, read-only when the user picks
// the path through the button only) and the button on `row`.
PathRow addPathRow(QGridLayout& grid, int row, const QString& label, const char* name, bool readOnly);

}  // namespace vanto::tools_ui
