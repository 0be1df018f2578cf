#pragma once
// The rows the record tools' dialogs share: a labelled path field with its
// "..." button, and the progress bar over the run and cancel buttons.

#include <QString>

class QGridLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vanto::tools_ui {

struct PathRow {
    QLineEdit* field = nullptr;
    QPushButton* browse = nullptr;
};

// Adds the label, the field (named `name`, read-only when the user picks
// the path through the button only) and the button on `row`.
PathRow addPathRow(QGridLayout& grid, int row, const QString& label, const char* name, bool readOnly);

struct RunRows {
    QProgressBar* progress = nullptr;
    QPushButton* run = nullptr;
    QPushButton* cancel = nullptr;
};

// Adds a progress bar at 0 on `row` and the button that starts the run
// (`runText`) beside a Cancel button on the row below.
RunRows addRunRows(QGridLayout& grid, int row, const QString& runText);

}  // namespace vanto::tools_ui
