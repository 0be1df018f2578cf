/*
 * Runs the teaching side of the library window. The left tabs hold the directory tree, an index
 * with type-ahead, and a title and key-word search; the list pane holds a table of records with
 * Move Up and Move Down. Tree selection, index choice and searches all refill the model through
 * listItem or listQuery, and currentItem_ remembers which item is listed. Imports, pastes, drops
 * and deletions use it to decide whether the list must change. Opening a row loads it through
 * opener_, stores openedId_ for writeBack and marks the record read. Each edit or mark change is
 * written to the library first, and the row the library returns then replaces the shown one.
 */
#include "library/ui/teach_side.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/go_set_ini.h"
#include "base/ui/qt_text.h"
#include "base/ui/retranslator.h"
#include "base/user_prompt.h"
#include "library/game_list.h"
#include "library/library_import.h"
#include "library/library_records.h"
#include "library/search_history.h"
#include "library/teach_records.h"
#include "library/ui/add_files_dlg.h"
#include "library/ui/library_tree.h"
#include "library/ui/search_pane.h"
#include "library/ui/teach_list_model.h"

namespace vanto::library_ui {

using namespace library;
using base_ui::fromUtf8;
using base_ui::toUtf8;

namespace {
// Section names in GoSetIni for the three history boxes.
constexpr const char* kTitleHistory = "TeachFind";
constexpr const char* kKeyWordsHistory = "TeachKeyFind";
constexpr const char* kIndexHistory = "TeachIndex";
// Appended to the translated "All Go Files" label to form the file dialog's first filter.
constexpr const char* kRecordPatterns =
    " (*.sgf *.mgt *.vlo *.ngf *.ugf *.bdx *.gos *.ishi *.go *.man *.gib)";
}  // namespace

CTeachSide::CTeachSide(LibraryFiles files, UserPrompt& prompt, QProgressBar& progress,
                       std::filesystem::path goSetIni, QWidget* dialog)
    : QObject(dialog),
      files_(std::move(files)),
      prompt_(prompt),
      progress_(progress),
      goSetIni_(std::move(goSetIni)),
      dialog_(dialog) {
    // A cancelled dialog yields no paths, and addFromFiles stops on an empty result.
    choosers_.files = [this] {
        std::vector<std::string> paths;
        for (const QString& p : QFileDialog::getOpenFileNames(
                 dialog_, tr("Add Record from Files"), {},
                 tr("All Go Files") + kRecordPatterns + ";;" + tr("All Files") + " (*)"))
            paths.push_back(base_ui::toPath(p));
        return paths;
    };
    // The chooser lets the user thin the list. importFiles treats nullopt or an empty result as a
    // cancel.
    choosers_.prune = [this](std::vector<std::string> paths) {
        return CAddFilesDlg::choose(std::move(paths), dialog_);
    };

    tabs_ = new QTabWidget;
    tabs_->setObjectName("teachTabs");
    tree_ = new CLibraryTree(files_, LibraryKind::Teach, prompt_);
    tree_->setObjectName("teachTree");
    tabs_->addTab(tree_, QString());
    tabs_->addTab(makeIndexPane(), QString());
    tabs_->addTab(makeSearchPane(), QString());
    // The index is rebuilt whenever the directory is read or changed, so renamed or new items
    // appear in it.
    connect(tree_, &CLibraryTree::directoryChanged, this, &CTeachSide::fillIndex);
    connect(tree_, &CLibraryTree::itemSelected, this, &CTeachSide::listItem);
    // Selecting a class shows no records, and listCleared tells the window so.
    connect(tree_, &CLibraryTree::classSelected, this, [this] {
        clearList();
        emit listCleared();
    });
    // Both import commands stay disabled unless an item, not a class, is selected in the tree.
    tree_->setMenuExtension([this](QMenu& menu) {
        menu.addAction(tr("&Load Record from Folder..."), this, &CTeachSide::addFromFolder)
            ->setEnabled(canAdd());
        menu.addAction(tr("Load Record from &Files..."), this, &CTeachSide::addFromFiles)
            ->setEnabled(canAdd());
    });
    connect(tree_, &CLibraryTree::recordsDropped, this, &CTeachSide::fileRecords);
    // The list is cleared only when the deleted item is the one currently listed.
    connect(tree_, &CLibraryTree::recordsDeleted, this, [this](int32_t item) {
        if (item == currentItem_) clearList();
    });

    model_ = new TeachListModel(this);
    view_ = new QTableView;
    view_->setObjectName("teachList");
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // These triggers only take effect on cells flagged editable. With editing off, the
    // double-click handler below opens the record instead.
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::SelectedClicked);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height of the font's height plus 4 pixels.
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 4);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    view_->setDragEnabled(true);
    // Rows can be dragged onto the tree's items, but the list itself accepts no drops.
    view_->setDragDropMode(QAbstractItemView::DragOnly);
    view_->setColumnWidth(kTeachColRead, 35);
    view_->setColumnWidth(kTeachColBookMark, 35);
    view_->setColumnWidth(kTeachColTitle, 280);
    view_->setColumnWidth(kTeachColRemark, 120);
    // Resizes of the viewport reach eventFilter, which shares the width between the two text
    // columns.
    view_->viewport()->installEventFilter(this);
    connect(view_, &QTableView::customContextMenuRequested, this, &CTeachSide::showMenu);
    connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!model_->editable()) openRow(index.row());
    });
    // A click on a mark column toggles that mark through cellClicked, only while editing is on.
    connect(view_, &QTableView::clicked, this,
            [this](const QModelIndex& index) { cellClicked(index.row(), index.column()); });
    connect(model_, &TeachListModel::cellEdited, this, &CTeachSide::cellEdited);

    upButton_ = new QPushButton;
    upButton_->setObjectName("teachMoveUp");
    downButton_ = new QPushButton;
    downButton_->setObjectName("teachMoveDown");
    connect(upButton_, &QPushButton::clicked, this, [this] { moveSelection(true); });
    connect(downButton_, &QPushButton::clicked, this, [this] { moveSelection(false); });
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CTeachSide::updateButtons);
    // The buttons follow the selection and every change of the row set. A move's own row swap
    // updates them through selectRow.
    connect(model_, &QAbstractItemModel::modelReset, this, &CTeachSide::updateButtons);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &CTeachSide::updateButtons);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &CTeachSide::updateButtons);

    list_ = new QWidget;
    auto* layout = new QVBoxLayout(list_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(upButton_);
    buttons->addWidget(downButton_);
    layout->addLayout(buttons);
    // Sets the buttons for the empty list before any signal has come.
    updateButtons();

    // The texts set again when the language changes: the tabs follow the
    // left pane, the buttons and headers the list pane.
    auto* tabTexts = new base_ui::Retranslator(tabs_);
    tabTexts->add([this] {
        tabs_->setTabText(0, tr("Directory"));
        tabs_->setTabText(1, tr("Index"));
        tabs_->setTabText(2, tr("Search"));
    });
    auto* listTexts = new base_ui::Retranslator(list_);
    listTexts->add([this] {
        upButton_->setText(tr("Move Up"));
        downButton_->setText(tr("Move Down"));
        model_->retranslateHeaders();
    });
}

CTeachSide::~CTeachSide() = default;

// Worked example: a viewport 900 pixels wide gives (900 - 85) = 815, so the title column gets 543
// and the key-words column 271. Any width below 600 is treated as 600, which gives 343 and 171.
// The event is then passed on unchanged.
bool CTeachSide::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() && event->type() == QEvent::Resize) {
        // Title and key words share the width beside the two mark columns, two to one.
        const int w = std::max(view_->viewport()->width(), 600);
        view_->setColumnWidth(kTeachColTitle, 2 * (w - 85) / 3);
        view_->setColumnWidth(kTeachColRemark, (w - 85) / 3);
    }
    return QObject::eventFilter(watched, event);
}

QWidget* CTeachSide::leftPane() const { return tabs_; }
QWidget* CTeachSide::listPane() const { return list_; }

QWidget* CTeachSide::makeSearchPane() {
    // QT_TRANSLATE_NOOP only marks the labels. The pane translates them under the "SearchPane"
    // context each time the language changes.
    const SearchPane p =
        library_ui::makeSearchPane(QT_TRANSLATE_NOOP("SearchPane", "Search Title"), "titleSearch",
                                   QT_TRANSLATE_NOOP("SearchPane", "Search Key Words"), "keyWordsSearch");
    titleCombo_ = p.first;
    keyCombo_ = p.second;
    exactBox_ = p.exact;
    connect(p.firstSearch, &QPushButton::clicked, this, &CTeachSide::searchTitle);
    connect(p.secondSearch, &QPushButton::clicked, this, &CTeachSide::searchKeyWords);
    // Return in either box's edit runs the same search as its button.
    connect(titleCombo_->lineEdit(), &QLineEdit::returnPressed, this, &CTeachSide::searchTitle);
    connect(keyCombo_->lineEdit(), &QLineEdit::returnPressed, this, &CTeachSide::searchKeyWords);
    loadHistory(titleCombo_, kTitleHistory);
    loadHistory(keyCombo_, kKeyWordsHistory);
    return p.pane;
}

QWidget* CTeachSide::makeIndexPane() {
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    indexCombo_ = new QComboBox;
    indexCombo_->setEditable(true);
    indexCombo_->setObjectName("teachIndexCombo");
    indexCombo_->setInsertPolicy(QComboBox::NoInsert);
    indexCombo_->setMaxCount(static_cast<int>(kSearchHistoryLimit));
    indexList_ = new QListWidget;
    indexList_->setObjectName("teachIndexList");
    layout->addWidget(indexCombo_);
    layout->addWidget(indexList_, 1);
    // textEdited fires only on the user's typing. Setting the text in indexChosen therefore does
    // not start a type-ahead.
    connect(indexCombo_->lineEdit(), &QLineEdit::textEdited, this, &CTeachSide::indexTyped);
    connect(indexList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { indexChosen(indexList_->row(item)); });
    loadHistory(indexCombo_, kIndexHistory);
    return pane;
}

void CTeachSide::fillIndex() {
    // indexEntries_ and the list rows stay parallel: row i of indexList_ is entry i. indexTyped
    // and indexChosen rely on that.
    indexEntries_ = indexEntries(tree_->directory());
    // The signals of indexList_ are held while it is cleared and refilled.
    const QSignalBlocker block(indexList_);
    indexList_->clear();
    for (const IndexEntry& e : indexEntries_) indexList_->addItem(fromUtf8(e.name));
}

void CTeachSide::indexTyped(const QString& text) {
    const std::optional<size_t> at = typeAheadMatch(indexEntries_, toUtf8(text));
    if (!at) {
        // Nothing begins so: nothing is selected, and nothing listed.
        indexList_->clearSelection();
        indexList_->setCurrentRow(-1);
        // Lists item -1 and makes it the current item, so nothing from an earlier item stays on
        // show.
        listItem(-1);
        return;
    }
    // Moving the highlight to the matched row sends no signals of indexList_. The match's item is
    // listed directly below.
    const QSignalBlocker block(indexList_);
    indexList_->setCurrentRow(static_cast<int>(*at));
    listItem(indexEntries_[*at].id);
}

void CTeachSide::indexChosen(int row) {
    // Clicks outside the entries are ignored. The chosen name fills the edit, its item is listed,
    // and the name goes to the top of the index history.
    if (row < 0 || static_cast<size_t>(row) >= indexEntries_.size()) return;
    const QString name = fromUtf8(indexEntries_[static_cast<size_t>(row)].name);
    indexCombo_->setEditText(name);
    listItem(indexEntries_[static_cast<size_t>(row)].id);
    remember(indexCombo_, kIndexHistory, name);
}

void CTeachSide::loadHistory(QComboBox* combo, const char* section) {
    loadSearchHistory(combo, goSetIni_, section);
}

void CTeachSide::remember(QComboBox* combo, const char* section, const QString& text) {
    rememberSearchText(combo, goSetIni_, section, text);
}

void CTeachSide::searchTitle() {
    const QString text = titleCombo_->currentText();
    // An empty title is not searched. A title enters the history only when the search found rows.
    if (text.isEmpty()) return;
    listQuery(teachTitleQuery(toUtf8(text), exactBox_->isChecked()));
    if (model_->rowCount() > 0) remember(titleCombo_, kTitleHistory, text);
}

void CTeachSide::searchKeyWords() {
    const QString text = keyCombo_->currentText();
    // Unlike the title search, an empty key-word text still runs the query, but it never enters
    // the history.
    listQuery(teachKeyWordsQuery(toUtf8(text)));
    if (model_->rowCount() > 0 && !text.isEmpty()) remember(keyCombo_, kKeyWordsHistory, text);
}

void CTeachSide::setEditable(bool editable) { model_->setEditable(editable); }

void CTeachSide::reload() { tree_->reload(); }

void CTeachSide::listItem(int32_t item) {
    // A failed read lists nothing. currentItem_ still changes, so later imports and drops compare
    // against this item.
    Result<std::vector<TeachRow>> rows = teachRowsOfItem(files_, item);
    model_->assign(rows ? std::move(*rows) : std::vector<TeachRow>{});
    currentItem_ = item;
}

void CTeachSide::listQuery(const TableQuery& query) {
    Result<std::vector<TeachRow>> rows = teachRowsOf(files_, query);
    // Search results leave currentItem_ as it was.
    model_->assign(rows ? std::move(*rows) : std::vector<TeachRow>{});
}

void CTeachSide::clearList() { model_->clear(); }

void CTeachSide::selectRow(int row) {
    view_->clearSelection();
    // The current index is put on the title column, so keyboard editing starts on a text cell. The
    // selection is cleared first, so only this row stays selected.
    view_->setCurrentIndex(model_->index(row, kTeachColTitle));
    view_->selectRow(row);
}

bool CTeachSide::openRow(int row) {
    // Fails for rows outside the list, when the record cannot be loaded, or when no opener_ is set
    // or it refuses the bytes. In each case openedId_ keeps its old value.
    if (row < 0 || row >= model_->rowCount()) return false;
    const int32_t id = model_->list().row(static_cast<size_t>(row)).nId;
    selectRow(row);
    Result<std::string> bytes = loadRecord(files_, LibraryKind::Teach, id);
    if (!bytes) return false;
    if (!opener_ || !opener_(std::move(*bytes))) return false;
    openedId_ = id;
    // Opening marks the record read, in the library and in the list.
    if (Result<TeachRow> marked = setTeachMark(files_, id, TeachMark::Read, true)) {
        if (auto at = model_->list().rowOf(id)) model_->setRow(*at, *marked);
    }
    emit recordOpened();
    return true;
}

void CTeachSide::stepRecord(bool next) {
    const QModelIndex current = view_->currentIndex();
    const std::optional<size_t> selected =
        current.isValid() ? std::optional<size_t>(static_cast<size_t>(current.row())) : std::nullopt;
    // The core step decides from the list size and the current row: nothing to do, a message at
    // either end, or the row to open next.
    const RecordStep step = library::stepRecord(model_->list().size(), selected, next);
    switch (step.kind) {
        case RecordStep::Kind::Nothing: return;
        case RecordStep::Kind::Top: prompt_.message("", toUtf8(tr("This is top!"))); return;
        case RecordStep::Kind::Bottom: prompt_.message("", toUtf8(tr("This is bottom"))); return;
        case RecordStep::Kind::Moved: openRow(static_cast<int>(step.row)); return;
    }
}

bool CTeachSide::writeBack(const CVariationTree& tree) {
    // Needs a record opened from this list. Deleting that record resets openedId_, so writeBack
    // then refuses.
    if (!openedId_) return false;
    if (Status s = saveBackRecord(files_, LibraryKind::Teach, *openedId_, tree); !s) {
        prompt_.message("", toUtf8(tr("The record could not be saved into the teaching library: its row is "
                                      "gone. Save As keeps it in a file.\n\n%1")
                                       .arg(fromUtf8(s.reason()))));
        return false;
    }
    return true;
}

std::vector<size_t> CTeachSide::selectedRows() const {
    std::vector<size_t> rows;
    // selectedRows lists each row whose cells are all selected. It comes in selection order, hence
    // the sort: deleteSelection walks the rows backwards and moveSelection takes the first.
    for (const QModelIndex& i : view_->selectionModel()->selectedRows())
        rows.push_back(static_cast<size_t>(i.row()));
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool CTeachSide::canAdd() const { return tree_->selectedItem().has_value(); }

bool CTeachSide::canMove(bool up) const { return model_->list().canMove(selectedRows(), up); }

void CTeachSide::updateButtons() {
    upButton_->setEnabled(canMove(true));
    downButton_->setEnabled(canMove(false));
}

// Progress from the core helpers is clamped to 0..100 before it reaches the shared bar.
void CTeachSide::setProgress(int percent) { progress_.setValue(std::clamp(percent, 0, 100)); }

void CTeachSide::addFromFolder() {
    if (!canAdd()) return;
    const auto folder = prompt_.chooseFolder(toUtf8(tr("Select table of content")));
    if (!folder) return;
    // The folder's files go through the same import path as chosen files, including the pruning
    // dialog.
    importFiles(listFolderTree(*folder));
}

void CTeachSide::addFromFiles() {
    if (!canAdd() || !choosers_.files) return;
    std::vector<std::string> paths = choosers_.files();
    if (paths.empty()) return;
    importFiles(std::move(paths));
}

void CTeachSide::importFiles(std::vector<std::string> paths) {
    // The target is read again here, because the selection may have changed since the menu was
    // built.
    const std::optional<int32_t> item = tree_->selectedItem();
    if (!item) return;
    const std::optional<std::vector<std::string>> chosen = choosers_.prune(std::move(paths));
    if (!chosen || chosen->empty()) return;
    ImportOptions options;
    options.item = *item;
    // A cancelled key-word prompt gives empty key words and the import still goes on.
    options.keywords =
        prompt_.askText(toUtf8(tr("Search Key Words")), toUtf8(tr("Please Input Key Words")), "")
            .value_or(std::string());
    options.progress = [this](const ImportProgress& p) {
        // A total of 0 is skipped to avoid dividing by zero. With 3 of 8 files done, the bar shows
        // 37.
        if (p.total > 0) setProgress(static_cast<int>(p.done * 100 / p.total));
    };
    Result<ImportReport> report = importTeachRecords(files_, *chosen, options);
    if (!report) {
        prompt_.message("",
                        toUtf8(tr("The records could not be added.\n\n%1").arg(fromUtf8(report.reason()))));
        return;
    }
    // The item's list shows the new records at once.
    if (*item == currentItem_) listItem(*item);
}

void CTeachSide::cutRecords() {
    const std::vector<size_t> rows = selectedRows();
    if (rows.empty()) return;
    // Cutting only remembers the rows in cut_. Nothing moves until pasteRecords, which is enabled
    // while cut_ is pending and an item is selected.
    cut_ = library::cutRecords(model_->list(), rows);
}

void CTeachSide::pasteRecords() {
    const std::optional<int32_t> item = tree_->selectedItem();
    if (!cut_.pending || !item) return;
    Result<TeachPasteReport> pasted =
        library::pasteRecords(files_, cut_, *item, [this](int percent) { setProgress(percent); });
    if (!pasted) return;
    // Worked example: rows cut from listed item 4 and pasted into item 7 leave the list. Pasted
    // into item 4 itself, they stay, and none are added twice.
    for (TeachRow& row : pasted->moved) {
        // A record moved away from the listed item leaves its row; it joins
        // the list when that item is the target.
        if (auto at = model_->list().rowOf(row.nId)) {
            if (row.nClassId != currentItem_) model_->removeListRow(*at);
        }
        if (row.nClassId == currentItem_ && !model_->list().rowOf(row.nId)) model_->append(std::move(row));
    }
}

void CTeachSide::fileRecords(const std::vector<int32_t>& ids, int32_t item) {
    // Each dropped id is filed on its own, so one missing record does not stop the rest. The list
    // is then brought in line as after a paste.
    for (int32_t id : ids) {
        Result<TeachRow> moved = setTeachItem(files_, id, item);
        if (!moved) continue;  // gone meanwhile
        const std::optional<size_t> at = model_->list().rowOf(id);
        if (at && item != currentItem_) model_->removeListRow(*at);
        if (!at && item == currentItem_) model_->append(*moved);
    }
}

void CTeachSide::moveSelection(bool up) {
    const std::vector<size_t> rows = selectedRows();
    if (!model_->list().canMove(rows, up)) return;
    // Only the first selected row moves. move writes the new order to the library and returns the
    // row's new place.
    const size_t row = rows.front();
    Result<size_t> now = model_->list().move(files_, row, up);
    if (!now) return;
    // Worked example: row 3 moved up lands on row 2. Rows 2 and 3 are repainted and the selection
    // follows to row 2.
    model_->rowsChanged(std::min(row, *now), std::max(row, *now));
    selectRow(static_cast<int>(*now));
}

void CTeachSide::exportSelection() {
    const std::vector<size_t> rows = selectedRows();
    if (rows.empty()) return;
    const auto folder = prompt_.chooseFolder(toUtf8(tr("Select table of content")));
    if (!folder) return;
    std::vector<int32_t> ids;
    // Ids are gathered in ascending row order, the order the export receives them.
    for (size_t r : rows) ids.push_back(model_->list().row(r).nId);
    Result<TeachExportReport> report =
        exportTeachRecords(files_, ids, *folder, [this](int percent) { setProgress(percent); });
    if (!report) {
        prompt_.message(
            "", toUtf8(tr("The records could not be exported.\n\n%1").arg(fromUtf8(report.reason()))));
        return;
    }
    // Worked example: 2 records skipped out of 5 gives "2 of 5 records could not be exported".
    if (!report->skipped.empty())
        prompt_.message(
            "",
            toUtf8(
                tr("%1 of %2 records could not be exported.").arg(report->skipped.size()).arg(ids.size())));
}

void CTeachSide::deleteSelection() {
    const std::vector<size_t> rows = selectedRows();
    if (rows.empty()) return;
    if (!prompt_.askYesNo("", toUtf8(tr("Are you sure to delete?")))) return;
    size_t done = 0;
    // Walking from the last row keeps the earlier row numbers valid. For rows {1, 4}, row 4 is
    // removed first, so row 1 is still row 1.
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
        const int32_t id = model_->list().row(*r).nId;
        // A row whose record is already gone leaves the list too.
        (void)deleteRecord(files_, LibraryKind::Teach, id);
        if (openedId_ == id) openedId_.reset();
        model_->removeListRow(*r);
        // The bar counts finished rows: with 2 rows it shows 50, then 100.
        setProgress(static_cast<int>(++done * 100 / rows.size()));
    }
}

void CTeachSide::cellClicked(int row, int column) {
    if (row < 0 || row >= model_->rowCount() || !model_->editable()) return;
    if (column != kTeachColRead && column != kTeachColBookMark) return;
    const int32_t id = model_->list().row(static_cast<size_t>(row)).nId;
    const TeachMark mark = column == kTeachColRead ? TeachMark::Read : TeachMark::BookMark;
    // Passes no value, unlike openRow's true, and leaves the new state to setTeachMark. The
    // returned row replaces the shown one.
    if (Result<TeachRow> updated = setTeachMark(files_, id, mark, std::nullopt))
        model_->setRow(static_cast<size_t>(row), *updated);
}

void CTeachSide::cellEdited(int row, int column, const QString& text) {
    if (row < 0 || row >= model_->rowCount()) return;
    const int32_t id = model_->list().row(static_cast<size_t>(row)).nId;
    // Only the title and key-words columns get here, since setData refuses lower columns. Any
    // column other than the title writes the remark.
    Result<TeachRow> updated = column == kTeachColTitle ? setTeachTitle(files_, id, toUtf8(text))
                                                        : setTeachRemark(files_, id, toUtf8(text));
    if (updated) model_->setRow(static_cast<size_t>(row), *updated);
}

void CTeachSide::showMenu(const QPoint& pos) {
    // Each command is enabled by the same checks its handler makes, so a disabled entry matches a
    // handler that would do nothing.
    const bool selected = !selectedRows().empty();
    QMenu menu(dialog_);
    menu.addAction(tr("&Add Record From Folder..."), this, &CTeachSide::addFromFolder)->setEnabled(canAdd());
    menu.addAction(tr("Add Record from &Files..."), this, &CTeachSide::addFromFiles)->setEnabled(canAdd());
    menu.addSeparator();
    menu.addAction(tr("&Cut Record"), this, &CTeachSide::cutRecords)->setEnabled(selected);
    menu.addAction(tr("&Paste Record"), this, &CTeachSide::pasteRecords)
        ->setEnabled(cut_.pending && canAdd());
    menu.addSeparator();
    menu.addAction(tr("&Move Selection Up"), this, [this] { moveSelection(true); })
        ->setEnabled(canMove(true));
    menu.addAction(tr("Move &Selection Down"), this, [this] { moveSelection(false); })
        ->setEnabled(canMove(false));
    menu.addSeparator();
    menu.addAction(tr("&Export Reocrd..."), this, &CTeachSide::exportSelection)->setEnabled(selected);
    menu.addAction(tr("&Delete"), this, &CTeachSide::deleteSelection)->setEnabled(selected);
    menu.exec(view_->viewport()->mapToGlobal(pos));
}

}  // namespace vanto::library_ui
