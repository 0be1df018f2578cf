/*
 * Runs the library window: directory, index and search tabs on the left, and a table of games over
 * GameListModel on the right. fillGameList fills the table asynchronously. Its worker callbacks
 * queue batches under pendingMutex_, and drainRows appends them on the UI thread in timed slices,
 * skipping batches from a superseded fill by generation number. Searches and id lists fill
 * synchronously through fillGameListNow. Opening a row hands a file path or the record bytes to
 * opener_, and writeBack saves an edited record into the row it came from.
 */
#include "library/ui/library_dlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/go_set_ini.h"
#include "base/ui/qt_text.h"
#include "base/ui/retranslator.h"
#include "base/user_prompt.h"
#include "library/game_list_layout.h"
#include "library/index_file_rows.h"
#include "library/item_criteria.h"
#include "library/search_history.h"
#include "library/ui/game_list_model.h"
#include "library/ui/search_pane.h"
#include "library/ui/teach_side.h"

namespace vanto::library_ui {

using namespace library;
using base_ui::fromUtf8;
using base_ui::toUtf8;

namespace {
// Names of the ini sections that keep the two search histories.
constexpr const char* kEventHistory = "DbFind";
constexpr const char* kOtherHistory = "DbKeyFind";
// An other-info search text longer than this, counted in UTF-8 bytes, is ignored.
constexpr size_t kOtherInfoMaxBytes = 60;
}  // namespace

CLibraryDlg::CLibraryDlg(LibraryFiles files, UserPrompt& prompt, std::filesystem::path goSetIni,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), files_(std::move(files)), prompt_(prompt), goSetIni_(std::move(goSetIni)) {
    setObjectName("libraryWindow");
    // Texts set again when the language changes.
    texts_ = new base_ui::Retranslator(this);
    texts_->add([this] { setWindowTitle(tr("Go Record Manager")); });
    model_ = new GameListModel(this);
    texts_->add([this] { model_->retranslateHeaders(); });

    tabs_ = new QTabWidget;
    tree_ = new CLibraryTree(files_, LibraryKind::Game, prompt_);
    tree_->setObjectName("directoryTree");
    tabs_->addTab(tree_, QString());
    tabs_->addTab(makeIndexPane(), QString());
    tabs_->addTab(makeSearchPane(), QString());
    texts_->add([this] {
        tabs_->setTabText(0, tr("Directory"));
        tabs_->setTabText(1, tr("Index"));
        tabs_->setTabText(2, tr("Search"));
    });
    connect(tree_, &CLibraryTree::rowsDropped, this, &CLibraryDlg::dropRows);
    // Activating a directory item replaces the list with that item's games.
    connect(tree_, &CLibraryTree::itemActivated, this, [this](int32_t item) { listItem(item, true); });
    connect(tree_, &CLibraryTree::directoryChanged, this, &CLibraryDlg::rebuildIndexPane);
    tree_->setMenuMiddle([this](QMenu& menu) { extendTreeMenu(menu); });
    tree_->setMenuExtension([this](QMenu& menu) {
        menu.addAction(tr("&Search..."), this, [this] { tabs_->setCurrentIndex(2); });
    });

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
    gameView_->horizontalHeader()->setMinimumSectionSize(10);
    gameView_->setContextMenuPolicy(Qt::CustomContextMenu);
    gameView_->setDragEnabled(true);
    gameView_->setDragDropMode(QAbstractItemView::DragOnly);
    connect(gameView_->horizontalHeader(), &QHeaderView::sectionClicked, model_,
            &GameListModel::sortByHeader);
    connect(gameView_, &QTableView::customContextMenuRequested, this, &CLibraryDlg::showContextMenu);
    connect(gameView_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // A double click opens the record only while editing is off. With Modify checked, the
        // DoubleClicked edit trigger starts editing the cell instead.
        if (!model_->editable()) openRow(index.row());
    });
    connect(gameView_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // Outside edit mode, a click copies the cell's text into the filter box for a quick
        // filter.
        if (!model_->editable()) filterEdit_->setText(index.data().toString());
    });
    connect(model_, &GameListModel::cellEdited, this, &CLibraryDlg::cellEdited);

    filterEdit_ = new QLineEdit;
    filterEdit_->setObjectName("filterEdit");
    auto* filterButton = new QPushButton;
    connect(filterButton, &QPushButton::clicked, this, [this] { applyFilter(filterEdit_->text()); });
    connect(filterEdit_, &QLineEdit::returnPressed, this, [this] { applyFilter(filterEdit_->text()); });
    modifyBox_ = new QCheckBox;
    // The Modify checkbox switches editability directly on the model, which then decides through
    // flags which cells can be edited.
    connect(modifyBox_, &QCheckBox::toggled, model_, &GameListModel::setEditable);
    advancedButton_ = new QPushButton;
    advancedButton_->setObjectName("advanced");
    connect(advancedButton_, &QPushButton::clicked, this, &CLibraryDlg::positionSearch);
    auto* closeButton = new QPushButton;
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    progress_ = new QProgressBar;
    progress_->setRange(0, 100);
    progress_->setValue(0);
    cancelButton_ = new QPushButton;
    cancelButton_->setObjectName("cancelWork");
    cancelButton_->hide();
    connect(cancelButton_, &QPushButton::clicked, this, &CLibraryDlg::cancelWork);
    workPoll_ = new QTimer(this);
    connect(workPoll_, &QTimer::timeout, this, &CLibraryDlg::pollWork);

    hideLeftButton_ = new QToolButton;
    hideLeftButton_->setObjectName("hideLeft");
    hideLeftButton_->setArrowType(Qt::LeftArrow);
    showLeftButton_ = new QToolButton;
    showLeftButton_->setObjectName("showLeft");
    showLeftButton_->setArrowType(Qt::RightArrow);
    showLeftButton_->hide();
    texts_->add([this, filterButton, closeButton] {
        filterEdit_->setPlaceholderText(tr("Please select either of one:"));
        filterButton->setText(tr("Search"));
        modifyBox_->setText(tr("Modify Record Information"));
        advancedButton_->setText(tr("Advanced"));
        closeButton->setText(tr("Close"));
        cancelButton_->setText(tr("Cancel"));
        hideLeftButton_->setToolTip(tr("Hide the left part"));
        showLeftButton_->setToolTip(tr("Show the left part"));
    });
    connect(hideLeftButton_, &QToolButton::clicked, this, [this] { setLeftShown(false); });
    connect(showLeftButton_, &QToolButton::clicked, this, [this] { setLeftShown(true); });

    auto* bar = new QHBoxLayout;
    bar->addWidget(hideLeftButton_);
    bar->addWidget(showLeftButton_);
    bar->addWidget(filterEdit_, 1);
    bar->addWidget(filterButton);
    bar->addWidget(advancedButton_);
    bar->addWidget(modifyBox_);
    bar->addWidget(progress_);
    bar->addWidget(cancelButton_);
    bar->addWidget(closeButton);
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addLayout(bar);
    rightLayout->addWidget(gameView_, 1);

    splitter_ = new QSplitter(Qt::Horizontal);
    left_ = tabs_;
    splitter_->addWidget(tabs_);
    splitter_->addWidget(right);
    splitter_->setStretchFactor(1, 3);
    // Neither side goes below 50 pixels: the boundary stays clear of the edges.
    splitter_->setChildrenCollapsible(false);
    tabs_->setMinimumWidth(kSplitterMargin);
    right->setMinimumWidth(kSplitterMargin);
    connect(splitter_, &QSplitter::splitterMoved, this, [this](int position) {
        emit splitterPositionChanged(position);
        // Column widths are applied again after every move of the splitter.
        applyColumnWidths();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter_);
    setUpTeachSide(bar, rightLayout);
    resize(1000, 640);
}

CLibraryDlg::~CLibraryDlg() {
    // Stops every worker before the members they use are destroyed.
    fill_.stop();
    importTask_.stop();
    sameTask_.stop();
    exportTask_.stop();
    deleteTask_.stop();
}

QWidget* CLibraryDlg::makeSearchPane() {
    const SearchPane p =
        library_ui::makeSearchPane(QT_TRANSLATE_NOOP("SearchPane", "Search Event"), "eventSearch",
                                   QT_TRANSLATE_NOOP("SearchPane", "Search Other Info"), "otherSearch");
    eventCombo_ = p.first;
    otherCombo_ = p.second;
    exactBox_ = p.exact;
    connect(p.firstSearch, &QPushButton::clicked, this, &CLibraryDlg::searchEvent);
    connect(p.secondSearch, &QPushButton::clicked, this, &CLibraryDlg::searchOtherInfo);
    connect(eventCombo_->lineEdit(), &QLineEdit::returnPressed, this, &CLibraryDlg::searchEvent);
    connect(otherCombo_->lineEdit(), &QLineEdit::returnPressed, this, &CLibraryDlg::searchOtherInfo);
    loadHistory(eventCombo_, kEventHistory);
    loadHistory(otherCombo_, kOtherHistory);
    return p.pane;
}

void CLibraryDlg::loadHistory(QComboBox* combo, const char* section) {
    loadSearchHistory(combo, goSetIni_, section);
}

void CLibraryDlg::remember(QComboBox* combo, const char* section, const QString& text) {
    rememberSearchText(combo, goSetIni_, section, text);
}

void CLibraryDlg::searchEvent() {
    const QString text = eventCombo_->currentText();
    // An empty event search does nothing.
    if (text.isEmpty()) return;
    fillGameListNow(eventSearchQuery(toUtf8(text), exactBox_->isChecked()), true);
    // Only a search that found rows is added to the history.
    if (model_->rowCount() > 0) remember(eventCombo_, kEventHistory, text);
}

void CLibraryDlg::searchOtherInfo() {
    const QString text = otherCombo_->currentText();
    if (toUtf8(text).size() > kOtherInfoMaxBytes) return;
    fillGameListNow(otherInfoSearchQuery(toUtf8(text)), true);
    if (model_->rowCount() > 0) remember(otherCombo_, kOtherHistory, text);
}

void CLibraryDlg::showLibrary() {
    reloadDirectory();
    teach_->reload();
    showMaximized();
    raise();
    activateWindow();
}

void CLibraryDlg::reloadDirectory() { tree_->reload(); }

bool CLibraryDlg::fileRowsUnder(const std::vector<size_t>& rows, int32_t item) {
    std::vector<int32_t> ids;
    for (size_t r : rows) {
        const GameSlot& slot = model_->list().rowSlot(r);
        // Only library rows are filed; rows showing a file are skipped, and when none are left
        // nothing is filed and the result is false.
        if (!slot.showsFile()) ids.push_back(slot.id);
    }
    if (ids.empty()) return false;
    return bool(fileRecordsUnder(files_, ids, item));
}

void CLibraryDlg::editItemCriteria() {
    const std::optional<int32_t> selected = tree_->selectedItem();
    if (!selected) return;
    const int32_t item = *selected;
    Result<ItemCriteria> stored = loadItemCriteria(files_, item);
    // Missing or unreadable criteria start from an empty ItemCriteria.
    ItemCriteria criteria = stored ? *stored : ItemCriteria{};

    QDialog dialog(this);
    dialog.setWindowTitle(tr("Create Item Index"));
    auto* form = new QFormLayout(&dialog);
    auto* andButton = new QRadioButton(tr("And"));
    auto* orButton = new QRadioButton(tr("Or"));
    (criteria.orConnector ? orButton : andButton)->setChecked(true);
    auto* connector = new QHBoxLayout;
    connector->addWidget(andButton);
    connector->addWidget(orButton);
    form->addRow(connector);
    struct Line {
        const char* label;
        std::string* value;
    };
    // Two "Both" lines hold the two players of a pair. The order matters: edits[i] is written back
    // into lines[i].value.
    const Line lines[] = {
        {QT_TR_NOOP("Player"), &criteria.player},   {QT_TR_NOOP("Black"), &criteria.black},
        {QT_TR_NOOP("White"), &criteria.white},     {QT_TR_NOOP("Both"), &criteria.pairFirst},
        {QT_TR_NOOP("Both"), &criteria.pairSecond}, {QT_TR_NOOP("Event"), &criteria.event},
        {QT_TR_NOOP("Date"), &criteria.date},       {QT_TR_NOOP("Place"), &criteria.place}};
    std::vector<QLineEdit*> edits;
    for (const Line& line : lines) {
        auto* edit = new QLineEdit(fromUtf8(*line.value));
        edit->setMaxLength(50);
        // Object names criteria_0 to criteria_7 follow the order of the lines.
        edit->setObjectName(QString("criteria_%1").arg(edits.size()));
        form->addRow(tr(line.label), edit);
        edits.push_back(edit);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return;
    criteria.orConnector = orButton->isChecked();
    // Fields are written back only after OK; the result of the save is not checked.
    for (size_t i = 0; i < edits.size(); ++i) *lines[i].value = toUtf8(edits[i]->text());
    (void)saveItemCriteria(files_, item, criteria);
}

void CLibraryDlg::extendTreeMenu(QMenu& menu) {
    // The game library's own commands, after New Item.
    const std::optional<int32_t> selected = tree_->selectedItem();
    const bool isItem = selected.has_value();
    // 0 is used when nothing is selected, and every action that needs an item is disabled then.
    const int32_t id = selected.value_or(0);
    menu.addAction(tr("&Create Item Index..."), this, &CLibraryDlg::editItemCriteria)->setEnabled(isItem);
    menu.addSeparator();
    menu.addAction(tr("S&end Record to List"), this, [this, id] { listItem(id, true); })->setEnabled(isItem);
    menu.addAction(tr("&Add Record to List"), this, [this, id] { listItem(id, false); })
        ->setEnabled(isItem && mode_ != Mode::Files);
    menu.addSeparator();
    menu.addAction(tr("&Load Record from Folder..."), this,
                   [this, id] { importFrom(ImportSource::Folder, id); })
        ->setEnabled(isItem && !importBusy());
    menu.addAction(tr("Load Record from &Files..."), this,
                   [this, id] { importFrom(ImportSource::Files, id); })
        ->setEnabled(isItem && !importBusy());
    menu.addAction(tr("Load Record from Ig&o File..."), this,
                   [this, id] { importFrom(ImportSource::IndexFile, id); })
        ->setEnabled(isItem && !importBusy());
    // Loading the latest files needs no item, so it passes 0.
    menu.addAction(tr("Load lastest &Go Files..."), this, [this] { importFrom(ImportSource::Latest, 0); })
        ->setEnabled(!importBusy());
}

bool CLibraryDlg::listItem(int32_t item, bool replace) {
    if (!fillGameList(itemQueryOf(files_, item), replace)) return false;
    // currentItem_ changes only when a fill started; the context menu's import actions use it.
    currentItem_ = item;
    return true;
}

bool CLibraryDlg::fillGameList(const TableQuery& query, bool replace) {
    // Busy until the last rows have reached the list.
    // Rows may still be added while a deletion runs, not replaced.
    if (filling_ || sameRecordBusy() || (replace && deleteBusy())) return false;
    // The rows replaced are let go of by the worker, after its first rows.
    GameList replaced = replace ? model_->takeList() : GameList();
    // Each fill gets a new generation number. Batches tagged with an older one are taken out of
    // the queue but never shown.
    const int generation = ++fillGeneration_;
    // The callbacks run on the worker thread, so they touch only pending_ and finishedGeneration_,
    // under the mutex, and post drainRows to the UI thread. The replaced list goes to the fill.
    const bool started = fill_.start(
        files_, query,
        [this, generation](GameListFill::Batch&& batch) {
            // Whole batches wait for the UI thread: rows and slots together.
            std::lock_guard lock(pendingMutex_);
            pending_.emplace_back(generation, std::move(batch));
            postDrainLocked();
        },
        [this, generation](const Status&) {
            std::lock_guard lock(pendingMutex_);
            // filling_ ends only once this generation has finished and all of its queued batches
            // have been appended.
            finishedGeneration_ = generation;
            postDrainLocked();
        },
        std::move(replaced));
    // When the worker does not start, filling_ and mode_ stay as they were.
    if (!started) return false;
    filling_ = true;
    mode_ = Mode::Game;
    return true;
}

void CLibraryDlg::postDrainLocked() {
    // Called with pendingMutex_ held. drainPosted_ makes sure at most one queued drainRows is
    // waiting, however many batches arrive.
    if (drainPosted_) return;
    drainPosted_ = true;
    // A queued call runs drainRows later on the UI thread, after the current event.
    QMetaObject::invokeMethod(this, &CLibraryDlg::drainRows, Qt::QueuedConnection);
}

void CLibraryDlg::drainRows() {
    // Appends waiting rows in slices for a few milliseconds at most, then
    // lets the event loop run (paint, input, timers) before the next turn.
    // The slice shrinks when a slice took long, so no turn runs over. Each
    // turn that adds rows also costs the view time in proportion to the
    // rows it holds, so turns come at most every kDrainGapMs once rows show.
    constexpr qint64 kBudgetNs = 6'000'000;
    constexpr qint64 kDrainGapMs = 25;
    // If rows already show and the last turn began 10 ms ago, the next turn is rescheduled 15 ms
    // later. drainPosted_ stays true meanwhile, so callbacks do not post extra turns.
    if (model_->rowCount() > 0 && lastDrain_.isValid() && lastDrain_.elapsed() < kDrainGapMs) {
        QTimer::singleShot(static_cast<int>(kDrainGapMs - lastDrain_.elapsed()), this,
                           &CLibraryDlg::drainRows);
        return;
    }
    lastDrain_.start();
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        int generation = 0;
        GameListFill::Batch slice;
        {
            std::lock_guard lock(pendingMutex_);
            if (pending_.empty()) {
                // Clearing drainPosted_ under the lock lets the next incoming batch post a fresh
                // turn.
                drainPosted_ = false;
                if (filling_ && finishedGeneration_ == fillGeneration_) {
                    filling_ = false;
                    // fillFinished is queued, so it runs after this turn returns.
                    QMetaObject::invokeMethod(this, &CLibraryDlg::fillFinished, Qt::QueuedConnection);
                }
                return;
            }
            // Past the 6 ms budget, the turn stops and resumes in 25 ms; drainPosted_ stays true
            // until the queue is empty.
            if (clock.nsecsElapsed() >= kBudgetNs) {
                QTimer::singleShot(kDrainGapMs, this, &CLibraryDlg::drainRows);
                return;
            }
            auto& [batchGeneration, batch] = pending_.front();
            generation = batchGeneration;
            // pendingOffset_ records how far into the front batch earlier slices went. For
            // example, a batch of 3000 rows with sliceRows_ at 1000 is taken in three slices.
            const size_t take = std::min(sliceRows_, batch.size() - pendingOffset_);
            const auto from = batch.begin() + static_cast<std::ptrdiff_t>(pendingOffset_);
            slice.assign(std::make_move_iterator(from),
                         std::make_move_iterator(from + static_cast<std::ptrdiff_t>(take)));
            pendingOffset_ += take;
            if (pendingOffset_ == batch.size()) {
                pending_.pop_front();
                pendingOffset_ = 0;
            }
        }
        // A slice from an older fill is discarded here, after being taken from the queue.
        if (generation != fillGeneration_) continue;
        const qint64 start = clock.nsecsElapsed();
        model_->append(std::move(slice));
        // Aim at a slice of about a millisecond.
        const qint64 took = clock.nsecsElapsed() - start;
        // Halves the slice when appending took over 1.5 ms and doubles it below 0.5 ms, within
        // kMinSliceRows and kMaxSliceRows.
        if (took > 1'500'000 && sliceRows_ > kMinSliceRows) sliceRows_ /= 2;
        else if (took < 500'000 && sliceRows_ < kMaxSliceRows) sliceRows_ *= 2;
    }
}

void CLibraryDlg::fillGameListNow(const TableQuery& query, bool replace) {
    // Runs the query on the calling thread and appends every row in one batch.
    if (replace) model_->clear();
    std::vector<GameSlot> rows;
    (void)forEachGameRowOf(files_, query, [&](const SgfLibRow& row) {
        rows.push_back(slotFromRow(row));
        return true;
    });
    model_->append(std::move(rows));
    mode_ = Mode::Game;
}

void CLibraryDlg::listRecords(const std::vector<int32_t>& ids) {
    stopFill();
    model_->clear();
    // 1200 ids give three queries with 500, 500 and 200 placeholders; each query is ordered by nId
    // only within itself.
    constexpr size_t kChunk = 500;  // bound values per query
    for (size_t at = 0; at < ids.size(); at += kChunk) {
        TableQuery query;
        std::string marks;
        for (size_t i = at; i < std::min(ids.size(), at + kChunk); ++i) {
            marks += marks.empty() ? "?" : ",?";
            query.values.emplace_back(int64_t{ids[i]});
        }
        // The ids go in as bound values, and only the "?" marks are placed in the clause text.
        query.clause = "WHERE nId IN (" + marks + ") ORDER BY nId";
        fillGameListNow(query, false);
    }
    mode_ = Mode::Game;
}

bool CLibraryDlg::listIndexFile(const QString& path, bool replace) {
    Result<std::vector<GameSlot>> rows = indexFileRows(base_ui::toPath(path));
    if (!rows) return false;
    if (replace) model_->clear();
    model_->append(std::move(*rows));
    // Files mode marks a list whose rows show files rather than library records.
    mode_ = Mode::Files;
    return true;
}

void CLibraryDlg::selectRow(int row) {
    gameView_->clearSelection();
    // Column 1 becomes the current cell, and then the whole row is selected.
    gameView_->setCurrentIndex(model_->index(row, 1));
    gameView_->selectRow(row);
}

bool CLibraryDlg::openRow(int row) {
    if (row < 0 || static_cast<size_t>(row) >= model_->list().rowCount()) return false;
    const GameSlot& slot = model_->list().rowSlot(static_cast<size_t>(row));
    selectRow(row);
    bool opened = false;
    if (slot.showsFile()) {
        // An opener_ callback that is not set means nothing opens.
        opened = opener_.file && opener_.file(base_ui::fromPath(slot.filePath()));
        if (opened) {
            mode_ = Mode::Files;
            // openedId_ is cleared, so writeBack refuses to save a file-based record into the
            // library.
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
    // The window minimizes after a successful open, but only when it is visible.
    if (opened && isVisible()) showMinimized();
    return opened;
}

void CLibraryDlg::stepRecord(bool next) {
    // In Teach mode, stepping is handed to the teach side.
    if (mode_ == Mode::Teach) {
        teach_->stepRecord(next);
        return;
    }
    const QModelIndex current = gameView_->currentIndex();
    const std::optional<size_t> selected =
        current.isValid() ? std::optional<size_t>(static_cast<size_t>(current.row())) : std::nullopt;
    // library::stepRecord picks the next row or reports that the top or the bottom was reached,
    // which shows a message instead.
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
    if (!openedId_) {
        // The library it came from was replaced: no row to write into.
        prompt_.message("", toUtf8(tr("The record could not be saved into the library: the library it came "
                                      "from was replaced. Save it as a file to keep it.")));
        return false;
    }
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
    // The filter runs synchronously, so the progress bar only goes from 0 to 100.
    model_->filter(toUtf8(text));
    setProgress(100);
}

void CLibraryDlg::cellEdited(int row, int column, const QString& text) {
    const GameSlot& slot = model_->list().rowSlot(static_cast<size_t>(row));
    if (slot.showsFile() || column < kColEvent || column > kColResult) return;
    // Maps kColEvent through kColResult in order, so kColEvent+2 edits Black. Edits in the Index
    // column pass the model's flags but are not written here.
    static constexpr IndexColumn kColumns[] = {IndexColumn::Event, IndexColumn::Date,  IndexColumn::Black,
                                               IndexColumn::White, IndexColumn::Place, IndexColumn::Result};
    (void)editIndexText(files_, slot.id, kColumns[column - kColEvent], toUtf8(text));
}

std::vector<size_t> CLibraryDlg::selectedRows() const {
    std::vector<size_t> rows;
    // selectedRows gives one index per fully selected row; the rows are then sorted ascending.
    for (const QModelIndex& i : gameView_->selectionModel()->selectedRows())
        rows.push_back(static_cast<size_t>(i.row()));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CLibraryDlg::setProgress(int percent) { progress_->setValue(std::clamp(percent, 0, 100)); }

void CLibraryDlg::stopFill() {
    fill_.stop();
    ++fillGeneration_;  // rows still on their way are dropped
    filling_ = false;
    // The queue is cleared after the worker stops and the generation changes, so no new batch is
    // kept.
    std::lock_guard lock(pendingMutex_);
    pending_.clear();
    pendingOffset_ = 0;
}

void CLibraryDlg::showContextMenu(const QPoint& pos) {
    QMenu menu(this);
    const bool hasSelection = !selectedRows().empty();
    const bool hasRows = model_->rowCount() > 0;
    // Export, duplicate search and deletion are disabled while a duplicate search or a deletion
    // runs.
    const bool idle = !sameRecordBusy() && !deleteBusy();
    menu.addAction(tr("&Load Record from Folder..."), this,
                   [this] { importFrom(ImportSource::Folder, currentItem_); })
        ->setEnabled(hasRows && !importBusy());
    menu.addAction(tr("Load Record from &Files..."), this,
                   [this] { importFrom(ImportSource::Files, currentItem_); })
        ->setEnabled(hasRows && !importBusy());
    menu.addSeparator();
    menu.addAction(tr("Export All Record..."), this, [this] { exportRows(true); })
        ->setEnabled(hasRows && idle);
    menu.addAction(tr("Export Selection Record..."), this, [this] { exportRows(false); })
        ->setEnabled(hasSelection && idle);
    menu.addSeparator();
    menu.addAction(tr("Search the Same Record"), this, &CLibraryDlg::searchSameRecord)->setEnabled(idle);
    menu.addAction(tr("Delete the Same Record"), this, &CLibraryDlg::deleteSameRecord)->setEnabled(idle);
    menu.addSeparator();
    menu.addAction(tr("Delete Selection"), this, &CLibraryDlg::deleteSelection)
        ->setEnabled(hasSelection && idle);
    menu.exec(gameView_->viewport()->mapToGlobal(pos));
}

void CLibraryDlg::closeEvent(QCloseEvent* event) {
    // Closing hides the window and ends a running fill.
    event->ignore();
    stopFill();
    // A duplicate search stops too; the list gets its rows back.
    stopSameRecord(true);
    pollWork();
    hide();
}

void CLibraryDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape minimizes the window instead of closing it.
        showMinimized();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace vanto::library_ui
