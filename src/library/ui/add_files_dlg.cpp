/*
 * Builds a dialog that edits the file order before an import. An AddFilesList holds the real
 * order, and the two QListWidgets only show it. Each button takes the selected rows of its list
 * and hands them to lists_. refill then rebuilds both widgets from lists_, so what the widgets
 * show always comes from lists_. choose runs the dialog modally and returns the list's chosen
 * files on Load, or nullopt on Cancel.
 */
#include "library/ui/add_files_dlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ui/qt_text.h"

namespace vanto::library_ui {

CAddFilesDlg::CAddFilesDlg(std::vector<std::string> files, QWidget* parent)
    : QDialog(parent), lists_(std::move(files)) {
    setWindowTitle(tr("Init Files Index"));
    setObjectName("addFilesDialog");
    left_ = new QListWidget;
    right_ = new QListWidget;
    // ExtendedSelection lets Delete and the arrow buttons act on several rows at once, while Move
    // Up and Move Down act only when exactly one row is selected.
    for (QListWidget* list : {left_, right_}) list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    left_->setObjectName("fileIndex");
    right_->setObjectName("newFileIndex");

    // Shared helper for both button columns: it creates a button and connects its click to the
    // given lambda with this as context, so the connection ends with the dialog.
    const auto button = [this](const QString& text, auto slot) {
        auto* b = new QPushButton(text);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto* leftButtons = new QVBoxLayout;
    leftButtons->addWidget(button(tr("Delete"), [this] { removeSelected(false); }));
    leftButtons->addWidget(button(tr("Move Up"), [this] { moveSelected(false, true); }));
    leftButtons->addWidget(button(tr("Move Down"), [this] { moveSelected(false, false); }));
    leftButtons->addStretch(1);
    // ">>" passes fromRight=false and moves the left list's selected rows to the right list; "<<"
    // below moves the right list's selected rows back.
    leftButtons->addWidget(button(QStringLiteral(">>"), [this] { moveAcross(false); }));
    leftButtons->addWidget(button(QStringLiteral("<<"), [this] { moveAcross(true); }));
    leftButtons->addStretch(1);
    auto* rightButtons = new QVBoxLayout;
    rightButtons->addWidget(button(tr("Delete"), [this] { removeSelected(true); }));
    rightButtons->addWidget(button(tr("Move Up"), [this] { moveSelected(true, true); }));
    rightButtons->addWidget(button(tr("Move Down"), [this] { moveSelected(true, false); }));
    rightButtons->addStretch(1);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("File Index")), 0, 0);
    grid->addWidget(new QLabel(tr("New File Index")), 0, 2);
    grid->addWidget(left_, 1, 0);
    grid->addLayout(leftButtons, 1, 1);
    grid->addWidget(right_, 1, 2);
    grid->addLayout(rightButtons, 1, 3);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Load"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(buttons);
    resize(900, 480);
    // Fills both widgets from lists_ once the layout is built, since the constructor only created
    // empty widgets.
    refill();
}

// Rows come back in ascending order whatever order the user picked them in: clicking row 4 and
// then row 1 gives {1, 4}. A list widget has one column, so each selected row appears once.
std::vector<size_t> CAddFilesDlg::selected(bool right) const {
    std::vector<size_t> rows;
    const QListWidget* list = right ? right_ : left_;
    for (const QModelIndex& i : list->selectionModel()->selectedIndexes())
        rows.push_back(static_cast<size_t>(i.row()));
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Clears and re-adds every row, which also drops the current selection; base_ui::fromPath turns
// each stored path into display text.
void CAddFilesDlg::refill() {
    const auto fill = [](QListWidget* list, const std::vector<std::string>& files) {
        list->clear();
        for (const std::string& f : files) list->addItem(base_ui::fromPath(f));
    };
    fill(left_, lists_.left());
    fill(right_, lists_.right());
}

void CAddFilesDlg::removeSelected(bool right) {
    lists_.remove(right, selected(right));
    refill();
}

void CAddFilesDlg::moveSelected(bool right, bool up) {
    const std::vector<size_t> rows = selected(right);
    // With zero rows or several rows selected, Move Up and Move Down do nothing.
    if (rows.size() != 1) return;
    const size_t now = lists_.move(right, rows.front(), up);
    // refill cleared the selection, so the moved row is made current again at the position
    // AddFilesList::move returned, which lets the user press Move Up repeatedly on the same file.
    refill();
    (right ? right_ : left_)->setCurrentRow(static_cast<int>(now));
}

void CAddFilesDlg::moveAcross(bool fromRight) {
    lists_.moveAcross(fromRight, selected(fromRight));
    refill();
}

std::optional<std::vector<std::string>> CAddFilesDlg::choose(std::vector<std::string> files,
                                                             QWidget* parent) {
    CAddFilesDlg dialog(std::move(files), parent);
    // The dialog lives on the stack; after Load, lists().chosen() decides which files are
    // imported.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.lists().chosen();
}

}  // namespace vanto::library_ui
