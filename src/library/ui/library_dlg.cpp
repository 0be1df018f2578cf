#include "library/ui/library_dlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ui/qt_text.h"
#include "base/user_prompt.h"
#include "library/index_file_rows.h"
#include "library/ui/game_list_model.h"

namespace vanto::library_ui {

using namespace library;
using base_ui::fromUtf8;
using base_ui::toUtf8;

namespace {
constexpr int kItemIdRole = Qt::UserRole + 1;
constexpr int kIsItemRole = Qt::UserRole + 2;

void addNodes(QTreeWidgetItem* parent, const DirectoryNode& node) {
    for (const DirectoryNode& child : node.children) {
        auto* item = new QTreeWidgetItem(parent, {fromUtf8(child.name)});
        item->setData(0, kIsItemRole, !child.isClass);
        item->setData(0, kItemIdRole, child.id);
        if (child.isClass) addNodes(item, child);
    }
}

struct SearchField {
    const char* name;
    const char* label;
};
constexpr SearchField kSearchFields[] = {{"player", "Player"}, {"black", "Black"}, {"white", "White"},
                                         {"event", "Event"},   {"date", "Time"},   {"place", "Place"}};
}  // namespace

CLibraryDlg::CLibraryDlg(LibraryFiles files, UserPrompt& prompt, QWidget* parent)
    : QWidget(parent, Qt::Window), files_(std::move(files)), prompt_(prompt) {
    setWindowTitle(tr("Go Record Manager"));
    setObjectName("libraryWindow");
    model_ = new GameListModel(this);

    tabs_ = new QTabWidget;
    tree_ = new QTreeWidget;
    tree_->setHeaderHidden(true);
    tree_->setObjectName("directoryTree");
    tabs_->addTab(tree_, tr("Directory"));
    tabs_->addTab(makeSearchPane(), tr("Search"));
    connect(tree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { directoryItemClicked(item); });

    gameView_ = new QTableView;
    gameView_->setObjectName("gameList");
    gameView_->setModel(model_);
    gameView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gameView_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::SelectedClicked);
    gameView_->verticalHeader()->hide();
    gameView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gameView_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    gameView_->horizontalHeader()->setSectionsClickable(true);
    gameView_->setContextMenuPolicy(Qt::CustomContextMenu);
    const int widths[kGameColumnCount] = {25, 50, 160, 70, 70, 70, 80, 80, 200};
    for (int c = 0; c < kGameColumnCount; ++c) gameView_->setColumnWidth(c, widths[c]);
    connect(gameView_->horizontalHeader(), &QHeaderView::sectionClicked, model_,
            &GameListModel::sortByHeader);
    connect(gameView_, &QTableView::customContextMenuRequested, this, &CLibraryDlg::showContextMenu);
    connect(gameView_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!model_->editable()) openRow(index.row());
    });
    connect(gameView_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (!model_->editable()) filterEdit_->setText(index.data().toString());
    });
    connect(model_, &GameListModel::cellEdited, this, &CLibraryDlg::cellEdited);

    filterEdit_ = new QLineEdit;
    filterEdit_->setObjectName("filterEdit");
    filterEdit_->setPlaceholderText(tr("Please select either of one:"));
    auto* filterButton = new QPushButton(tr("Search"));
    connect(filterButton, &QPushButton::clicked, this, [this] { applyFilter(filterEdit_->text()); });
    connect(filterEdit_, &QLineEdit::returnPressed, this, [this] { applyFilter(filterEdit_->text()); });
    modifyBox_ = new QCheckBox(tr("Modify Record Information"));
    connect(modifyBox_, &QCheckBox::toggled, model_, &GameListModel::setEditable);
    auto* closeButton = new QPushButton(tr("Close"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    progress_ = new QProgressBar;
    progress_->setRange(0, 100);
    progress_->setValue(0);

    auto* bar = new QHBoxLayout;
    bar->addWidget(filterEdit_, 1);
    bar->addWidget(filterButton);
    bar->addWidget(modifyBox_);
    bar->addWidget(progress_);
    bar->addWidget(closeButton);
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addLayout(bar);
    rightLayout->addWidget(gameView_, 1);

    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->addWidget(tabs_);
    splitter_->addWidget(right);
    splitter_->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter_);
    resize(1000, 640);
}

CLibraryDlg::~CLibraryDlg() { fill_.stop(); }

QWidget* CLibraryDlg::makeSearchPane() {
    auto* pane = new QWidget;
    auto* form = new QFormLayout(pane);
    for (const SearchField& f : kSearchFields) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QString("search_") + f.name);
        connect(edit, &QLineEdit::returnPressed, this, &CLibraryDlg::runSearchPane);
        form->addRow(tr(f.label), edit);
    }
    auto* run = new QPushButton(tr("Search"));
    connect(run, &QPushButton::clicked, this, &CLibraryDlg::runSearchPane);
    form->addRow(run);
    return pane;
}

QLineEdit* CLibraryDlg::searchField(const char* name) const {
    return findChild<QLineEdit*>(QString("search_") + name);
}

void CLibraryDlg::runSearchPane() {
    GameRowFilter filter;
    filter.player = toUtf8(searchField("player")->text().trimmed());
    filter.black = toUtf8(searchField("black")->text().trimmed());
    filter.white = toUtf8(searchField("white")->text().trimmed());
    filter.event = toUtf8(searchField("event")->text().trimmed());
    filter.date = toUtf8(searchField("date")->text().trimmed());
    filter.place = toUtf8(searchField("place")->text().trimmed());
    fillGameListNow(filter, true);
}

void CLibraryDlg::showLibrary() {
    reloadDirectory();
    showMaximized();
    raise();
    activateWindow();
}

void CLibraryDlg::reloadDirectory() {
    tree_->clear();
    Result<LibraryDirectory> dir = loadDirectory(files_, LibraryKind::Game);
    if (!dir || dir->empty()) return;
    auto* root = new QTreeWidgetItem(tree_, {fromUtf8(dir->root().name)});
    root->setData(0, kIsItemRole, false);
    addNodes(root, dir->root());
    tree_->expandAll();
}

void CLibraryDlg::directoryItemClicked(QTreeWidgetItem* item) {
    if (!item || !item->data(0, kIsItemRole).toBool()) return;
    GameRowFilter filter;
    filter.item = item->data(0, kItemIdRole).toInt();
    if (fillGameList(filter, true)) currentItem_ = *filter.item;
}

bool CLibraryDlg::fillGameList(const GameRowFilter& filter, bool replace) {
    if (fill_.busy()) return false;
    if (replace) model_->clear();
    const int generation = ++fillGeneration_;
    GameListModel* model = model_;
    const bool started = fill_.start(
        files_, filter,
        [this, model, generation](GameListFill::Batch&& batch) {
            // The batch travels whole to the UI thread: rows and slots together.
            QMetaObject::invokeMethod(
                model,
                [this, model, generation, rows = std::move(batch)]() mutable {
                    if (generation == fillGeneration_) model->append(std::move(rows));
                },
                Qt::QueuedConnection);
        },
        [this, generation](const Status&) {
            QMetaObject::invokeMethod(
                this,
                [this, generation] {
                    if (generation == fillGeneration_) emit fillFinished();
                },
                Qt::QueuedConnection);
        });
    if (started) mode_ = Mode::Game;
    return started;
}

void CLibraryDlg::fillGameListNow(const GameRowFilter& filter, bool replace) {
    if (replace) model_->clear();
    std::vector<GameSlot> rows;
    (void)forEachGameRow(files_, filter, [&](const SgfLibRow& row) {
        rows.push_back(slotFromRow(row));
        return true;
    });
    model_->append(std::move(rows));
    mode_ = Mode::Game;
}

bool CLibraryDlg::listIndexFile(const QString& path, bool replace) {
    Result<std::vector<GameSlot>> rows = indexFileRows(base_ui::toPath(path));
    if (!rows) return false;
    if (replace) model_->clear();
    model_->append(std::move(*rows));
    mode_ = Mode::Files;
    return true;
}

void CLibraryDlg::selectRow(int row) {
    gameView_->clearSelection();
    gameView_->setCurrentIndex(model_->index(row, 1));
    gameView_->selectRow(row);
}

bool CLibraryDlg::openRow(int row) {
    if (row < 0 || static_cast<size_t>(row) >= model_->list().rowCount()) return false;
    const GameSlot& slot = model_->list().rowSlot(static_cast<size_t>(row));
    selectRow(row);
    bool opened = false;
    if (slot.showsFile()) {
        opened = opener_.file && opener_.file(base_ui::fromPath(slot.filePath));
        if (opened) {
            mode_ = Mode::Files;
            openedId_.reset();
        }
    } else {
        Result<std::string> bytes = loadRecord(files_, LibraryKind::Game, slot.id);
        if (!bytes) return false;
        opened = opener_.libraryRecord && opener_.libraryRecord(std::move(*bytes));
        if (opened) {
            mode_ = Mode::Game;
            openedId_ = slot.id;
        }
    }
    if (opened && isVisible()) showMinimized();
    return opened;
}

void CLibraryDlg::stepRecord(bool next) {
    const QModelIndex current = gameView_->currentIndex();
    const std::optional<size_t> selected =
        current.isValid() ? std::optional<size_t>(static_cast<size_t>(current.row())) : std::nullopt;
    const RecordStep step = library::stepRecord(model_->list().rowCount(), selected, next);
    switch (step.kind) {
        case RecordStep::Kind::Nothing: return;
        case RecordStep::Kind::Top: prompt_.message("", toUtf8(tr("This is top!"))); return;
        case RecordStep::Kind::Bottom: prompt_.message("", toUtf8(tr("This is bottom"))); return;
        case RecordStep::Kind::Moved: openRow(static_cast<int>(step.row)); return;
    }
}

void CLibraryDlg::previousRecord() { stepRecord(false); }
void CLibraryDlg::nextRecord() { stepRecord(true); }

bool CLibraryDlg::writeBack(const CVariationTree& tree) {
    if (!openedId_) return false;
    if (Status s = saveBackRecord(files_, LibraryKind::Game, *openedId_, tree); !s) {
        prompt_.message("",
                        toUtf8(tr("The record could not be saved into the library: its row is gone.\n\n%1")
                                   .arg(fromUtf8(s.reason()))));
        return false;
    }
    return true;
}

void CLibraryDlg::applyFilter(const QString& text) {
    setProgress(0);
    model_->filter(toUtf8(text));
    setProgress(100);
}

void CLibraryDlg::cellEdited(int row, int column, const QString& text) {
    const GameSlot& slot = model_->list().rowSlot(static_cast<size_t>(row));
    if (slot.showsFile() || column < kColEvent || column > kColResult) return;
    static constexpr IndexColumn kColumns[] = {IndexColumn::Event, IndexColumn::Date,  IndexColumn::Black,
                                               IndexColumn::White, IndexColumn::Place, IndexColumn::Result};
    (void)editIndexText(files_, slot.id, kColumns[column - kColEvent], toUtf8(text));
}

std::vector<size_t> CLibraryDlg::selectedRows() const {
    std::vector<size_t> rows;
    for (const QModelIndex& i : gameView_->selectionModel()->selectedRows())
        rows.push_back(static_cast<size_t>(i.row()));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CLibraryDlg::setProgress(int percent) { progress_->setValue(std::clamp(percent, 0, 100)); }

void CLibraryDlg::deleteSelection() {
    const std::vector<size_t> rows = selectedRows();
    if (rows.empty()) return;
    if (!prompt_.askYesNo("", toUtf8(tr("Are you sure to delete?")))) return;
    size_t done = 0;
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
        const GameSlot& slot = model_->list().rowSlot(*r);
        // Files go to the trash, never destroyed.
        if (slot.showsFile()) (void)QFile::moveToTrash(base_ui::fromPath(slot.filePath));
        else (void)deleteRecord(files_, LibraryKind::Game, slot.id);
        model_->removeListRow(*r);
        setProgress(static_cast<int>(++done * 100 / rows.size()));
    }
}

void CLibraryDlg::searchSameRecord() {
    fill_.stop();
    const GameList& list = model_->list();
    const std::vector<int> groups = sameRecordGroups(list, list.rows(), [this](int percent) {
        setProgress(percent);
        return true;
    });
    std::vector<GameSlot> rows;
    rows.reserve(groups.size());
    for (int s : groups) rows.push_back(list.slot(s));
    model_->clear();
    model_->append(std::move(rows));
}

void CLibraryDlg::deleteSameRecord() {
    if (!prompt_.askYesNo(
            "", toUtf8(tr("After deleted the record can not be restore, are you sure want to delete?"))))
        return;
    const std::vector<SameRecordAction> actions = sameRecordDeletions(model_->list());
    size_t done = 0;
    for (const SameRecordAction& a : actions) {
        if (!a.trashFile.empty()) (void)QFile::moveToTrash(base_ui::fromPath(a.trashFile));
        if (a.deleteRecord) (void)deleteRecord(files_, LibraryKind::Game, *a.deleteRecord);
        if (a.keptRow) model_->setRowSlot(*a.keptRow, a.keptSlot);
        model_->removeListRow(a.removedRow);
        setProgress(static_cast<int>(++done * 100 / actions.size()));
    }
}

void CLibraryDlg::showContextMenu(const QPoint& pos) {
    QMenu menu(this);
    const bool hasSelection = !selectedRows().empty();
    menu.addAction(tr("Search the Same Record"), this, &CLibraryDlg::searchSameRecord);
    menu.addAction(tr("Delete the Same Record"), this, &CLibraryDlg::deleteSameRecord);
    menu.addSeparator();
    menu.addAction(tr("Delete Selection"), this, &CLibraryDlg::deleteSelection)->setEnabled(hasSelection);
    menu.exec(gameView_->viewport()->mapToGlobal(pos));
}

void CLibraryDlg::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

void CLibraryDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        showMinimized();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace vanto::library_ui
