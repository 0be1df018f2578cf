// The library window's Index tab, its left part and splitter, the column
// widths of the game list, and the drops onto the directory tree.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/go_set_ini.h"
#include "base/ui/qt_text.h"
#include "base/user_prompt.h"
#include "library/game_list_layout.h"
#include "library/search_history.h"
#include "library/ui/game_list_model.h"
#include "library/ui/library_dlg.h"

namespace vanto::library_ui {

using namespace library;
using base_ui::fromUtf8;
using base_ui::toUtf8;

namespace {
// Key under which the index box's history is loaded by loadHistory and stored by remember.
constexpr const char* kIndexHistory = "DbIndex";
// Data role holding an index entry's id on its list item.
constexpr int kEntryIdRole = Qt::UserRole + 1;
}  // namespace

QWidget* CLibraryDlg::makeIndexPane() {
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    indexCombo_ = new QComboBox;
    indexCombo_->setObjectName("indexEdit");
    indexCombo_->setEditable(true);
    // NoInsert keeps typed text out of the box. Only chooseIndexEntry adds a name to the history,
    // and setMaxCount caps its length.
    indexCombo_->setInsertPolicy(QComboBox::NoInsert);
    indexCombo_->setMaxCount(static_cast<int>(kSearchHistoryLimit));
    indexList_ = new QListWidget;
    indexList_->setObjectName("indexList");
    layout->addWidget(indexCombo_);
    layout->addWidget(indexList_, 1);
    loadHistory(indexCombo_, kIndexHistory);
    // Typing lists as it goes; a history entry picked from the box too.
    connect(indexCombo_->lineEdit(), &QLineEdit::textEdited, this, &CLibraryDlg::typeIndexText);
    connect(indexCombo_, &QComboBox::textActivated, this, &CLibraryDlg::typeIndexText);
    connect(indexList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseIndexEntry(indexList_->row(item)); });
    connect(indexList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { chooseIndexEntry(indexList_->row(item)); });
    return pane;
}

// Before the pane exists there is nothing to fill. indexEntries_ and the list rows are kept in the
// same order, since later code indexes indexEntries_ by list row.
void CLibraryDlg::rebuildIndexPane() {
    if (!indexList_) return;
    indexEntries_ = indexEntries(tree_->directory());
    // Signals stay blocked while the list is cleared and refilled.
    const QSignalBlocker block(indexList_);
    indexList_->clear();
    for (const IndexEntry& e : indexEntries_) {
        auto* item = new QListWidgetItem(fromUtf8(e.name), indexList_);
        item->setData(kEntryIdRole, e.id);
    }
}

void CLibraryDlg::listFromIndex(int row) {
    // Each keystroke lists afresh: a listing still on its way gives way.
    stopFill();
    // -1 is passed on when no entry matches the typed text.
    const int32_t item = row >= 0 ? indexEntries_[static_cast<size_t>(row)].id : -1;
    listItem(item, true);
}

void CLibraryDlg::typeIndexText(const QString& text) {
    const std::optional<size_t> match = typeAheadMatch(indexEntries_, toUtf8(text));
    // The blocker covers the whole function, so the row changes made here do not come back as
    // clicks.
    const QSignalBlocker block(indexList_);
    if (!match) {
        indexList_->clearSelection();
        indexList_->setCurrentRow(-1);
        listFromIndex(-1);
        return;
    }
    indexList_->setCurrentRow(static_cast<int>(*match));
    indexList_->scrollToItem(indexList_->currentItem());
    listFromIndex(static_cast<int>(*match));
}

void CLibraryDlg::chooseIndexEntry(int row) {
    // Rows outside indexEntries_, such as -1 for no item, are ignored.
    if (row < 0 || static_cast<size_t>(row) >= indexEntries_.size()) return;
    const QString name = fromUtf8(indexEntries_[static_cast<size_t>(row)].name);
    {
        const QSignalBlocker block(indexList_);
        indexList_->setCurrentRow(row);
    }
    listFromIndex(row);
    remember(indexCombo_, kIndexHistory, name);
}

bool CLibraryDlg::leftShown() const { return !left_->isHidden(); }

void CLibraryDlg::setLeftShown(bool shown) {
    left_->setVisible(shown);
    hideLeftButton_->setVisible(shown);
    showLeftButton_->setVisible(!shown);
    // Showing the left part again resets the splitter to a quarter of its width.
    if (shown) setSplitterPosition(splitter_->width() / 4);
    applyColumnWidths();
}

void CLibraryDlg::setSplitterPosition(int position) {
    const int width = splitter_->width();
    const int left = clampSplitter(position, width);
    // The right side gets the remainder after the handle, and never less than zero. With width
    // 800, a clamped left of 200 and a handle of 5, the right gets 595.
    splitter_->setSizes({left, std::max(0, width - left - splitter_->handleWidth())});
    applyColumnWidths();
}

// Returns 0 when the splitter reports no sizes.
int CLibraryDlg::splitterPosition() const { return splitter_->sizes().value(0); }

void CLibraryDlg::applyColumnWidths() {
    const int width = gameView_->viewport()->width();
    // Column widths are recomputed only when the viewport width really changed. lastListWidth_
    // remembers the last width applied.
    if (width == lastListWidth_) return;
    lastListWidth_ = width;
    const auto widths = gameColumnWidths(width);
    for (int c = 0; c < kGameColumnCount; ++c) gameView_->setColumnWidth(c, widths[static_cast<size_t>(c)]);
}

void CLibraryDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyColumnWidths();
}

// Row numbers from the drag that are no longer in the list are dropped silently before the rows
// are filed under the item.
void CLibraryDlg::dropRows(const std::vector<size_t>& rows, int32_t item) {
    std::vector<size_t> valid;
    for (size_t r : rows)
        if (r < model_->list().rowCount()) valid.push_back(r);
    fileRowsUnder(valid, item);
}

}  // namespace vanto::library_ui
