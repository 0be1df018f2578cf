#pragma once
// CAddFilesDlg ("Init Files Index"): before a teaching import the user
// prunes and orders the files found. Left "File Index" holds them, right
// "New File Index" starts empty; Delete, Move Up / Down and the arrows
// between the lists work on the selected rows. Load imports the right
// list when it has rows, else the left. The rules are the core's
// AddFilesList.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "library/add_files_list.h"

class QListWidget;

namespace vanto::library_ui {

class CAddFilesDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAddFilesDlg(std::vector<std::string> files, QWidget* parent = nullptr);

    const library::AddFilesList& lists() const { return lists_; }
    QListWidget* leftList() const { return left_; }
    QListWidget* rightList() const { return right_; }

    void removeSelected(bool right);
    void moveSelected(bool right, bool up);
    void moveAcross(bool fromRight);

    // Runs the dialog: the files to import, nullopt on Cancel.
    static std::optional<std::vector<std::string>> choose(std::vector<std::string> files, QWidget* parent);

private:
    std::vector<size_t> selected(bool right) const;
    void refill();

    library::AddFilesList lists_;
    QListWidget* left_ = nullptr;
    QListWidget* right_ = nullptr;
};

}  // namespace vanto::library_ui
