#pragma once
// The search pane of either side of the library window: two search boxes
// with their histories (the texts searched before, newest first, kept in a
// section of "GoSet.ini"; no file: for this run only), the Exact Match check
// of the first and a Search button for each.

#include <QString>
#include <filesystem>

class QCheckBox;
class QComboBox;
class QPushButton;
class QWidget;

namespace vanto::library_ui {

struct SearchPane {
    QWidget* pane = nullptr;
    QComboBox* first = nullptr;
    QComboBox* second = nullptr;
    QCheckBox* exact = nullptr;
    QPushButton* firstSearch = nullptr;
    QPushButton* secondSearch = nullptr;
};
// The pane with its labels and the boxes' object names; the caller connects
// the buttons and loads the histories. The labels are marked with
// QT_TRANSLATE_NOOP("SearchPane", ...): the pane sets its texts again when
// the language changes.
SearchPane makeSearchPane(const char* firstLabel, const char* firstName, const char* secondLabel,
                          const char* secondName);

// Fills the box from the section and leaves its text empty.
void loadSearchHistory(QComboBox* combo, const std::filesystem::path& goSetIni, const char* section);
// Puts `text` on top of the box's history and writes the history back.
void rememberSearchText(QComboBox* combo, const std::filesystem::path& goSetIni, const char* section,
                        const QString& text);

}  // namespace vanto::library_ui
