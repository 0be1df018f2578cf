/*
 * Presents a GameList as a flat table model: data, flags and setData read and write through list_,
 * which maps view rows to slots. Small lists are sorted inline. Larger lists are sorted on
 * sortTask_, working on a copy of the row order in a shared SortJob, while a 15 ms timer polls
 * until the task ends and finishSort shows the result. Every call that changes the rows calls
 * dropSort first, so a stale sort never overwrites them. showOrder reorders rows while keeping
 * persistent indexes on the same slots.
 */
#include "library/ui/game_list_model.h"

#include <QMimeData>
#include <QTimer>
#include <set>

#include "base/ui/qt_text.h"
#include "library/ui/record_icons.h"
#include "library/ui/tree_drag_data.h"

namespace vanto::library_ui {

using namespace library;

// The worker's own copy of the sort input and output. done records whether sortRowOrder ran to the
// end rather than being cancelled, and rowsAtStart marks where rows appended during the sort
// begin.
struct GameListModel::SortJob {
    std::vector<int> rows;
    std::vector<const GameSlot*> addresses;
    int column = 0;
    bool descending = false;
    size_t rowsAtStart = 0;
    bool done = false;
};

GameListModel::GameListModel(QObject* parent) : QAbstractTableModel(parent) {
    sortPoll_ = new QTimer(this);
    connect(sortPoll_, &QTimer::timeout, this, &GameListModel::pollSort);
}

// Stops the worker before the list and job it reads are destroyed.
GameListModel::~GameListModel() { sortTask_.stop(); }

int GameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(list_.rowCount());
}

int GameListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kGameColumnCount;
}

QVariant GameListModel::data(const QModelIndex& index, int role) const {
    // Guards against indexes that outlive a shrink of the list.
    if (!index.isValid() || static_cast<size_t>(index.row()) >= list_.rowCount()) return {};
    const auto row = static_cast<size_t>(index.row());
    if (role == Qt::DecorationRole && index.column() == kColComments)
        return recordIcon(list_.rowSlot(row).comments ? kIconMarked : kIconPlain);
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        // The file name column shows the slot's path rather than cellText.
        if (index.column() == kColFileName) return base_ui::fromPath(list_.rowSlot(row).filePath());
        return base_ui::fromUtf8(list_.cellText(row, index.column()));
    }
    if (role == Qt::ToolTipRole && index.column() == kColComments && list_.rowSlot(row).comments)
        return tr("Has comments");
    return {};
}

QVariant GameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kGameColumnCount)
        return {};
    static const char* const headers[kGameColumnCount] = {"",
                                                          QT_TR_NOOP("Index"),
                                                          QT_TR_NOOP("Event"),
                                                          QT_TR_NOOP("Time"),
                                                          QT_TR_NOOP("Black"),
                                                          QT_TR_NOOP("White"),
                                                          QT_TR_NOOP("Place"),
                                                          QT_TR_NOOP("Result"),
                                                          QT_TR_NOOP("File Name")};
    // Column 0's empty header stays blank instead of going through tr. The other headers are
    // translated at each call, so retranslateHeaders only needs to signal a change.
    return *headers[section] ? tr(headers[section]) : QString();
}

void GameListModel::retranslateHeaders() { emit headerDataChanged(Qt::Horizontal, 0, kGameColumnCount - 1); }

Qt::ItemFlags GameListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled;
    // Only library rows are edited, in columns 1 to 7.
    if (editable_ && index.isValid() && index.column() >= kColIndex && index.column() <= kColResult &&
        !list_.rowSlot(static_cast<size_t>(index.row())).showsFile())
        f |= Qt::ItemIsEditable;
    return f;
}

bool GameListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Going through flags means only editable library rows in the Index to Result columns reach
    // the list.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    dropSort();
    const QString text = value.toString();
    const auto row = static_cast<size_t>(index.row());
    // Unchanged text returns false and emits nothing, so no cellEdited write happens without a
    // change.
    if (base_ui::fromUtf8(list_.cellText(row, index.column())) == text) return false;
    list_.setCellText(row, index.column(), base_ui::toUtf8(text));
    emit dataChanged(index, index);
    emit cellEdited(index.row(), index.column(), text);
    return true;
}

QStringList GameListModel::mimeTypes() const { return {kGameRowsMime}; }

QMimeData* GameListModel::mimeData(const QModelIndexList& indexes) const {
    std::set<size_t> rows;
    // The set removes the duplicates that come from one index per column and sorts the rows:
    // selecting rows 7 and 2 across all columns yields "2,7".
    for (const QModelIndex& i : indexes) rows.insert(static_cast<size_t>(i.row()));
    auto* data = new QMimeData;
    data->setData(kGameRowsMime, numbersText({rows.begin(), rows.end()}));
    return data;
}

void GameListModel::clear() { (void)takeList(); }

// The old list leaves inside the reset bracket and list_ gets a fresh GameList, so views never
// read the moved-from list.
library::GameList GameListModel::takeList() {
    dropSort();
    beginResetModel();
    library::GameList old = std::move(list_);
    list_ = library::GameList();
    sortColumn_ = -1;
    endResetModel();
    return old;
}

void GameListModel::setList(library::GameList list) {
    dropSort();
    beginResetModel();
    list_ = std::move(list);
    sortColumn_ = -1;
    endResetModel();
}

void GameListModel::append(std::vector<GameSlot>&& incoming) {
    if (incoming.empty()) return;
    const int first = static_cast<int>(list_.rowCount());
    // Rows are appended at the end: with 10 rows and a batch of 3, rows 10 to 12 are announced.
    beginInsertRows({}, first, first + static_cast<int>(incoming.size()) - 1);
    for (GameSlot& s : incoming) list_.add(std::move(s));
    endInsertRows();
}

void GameListModel::sortByHeader(int column) {
    // Clicking column 3 twice sorts ascending and then descending. Clicking a different column, or
    // clicking after a dropped sort (sortColumn_ is -1), starts ascending.
    const bool descending = column == sortColumn_ && !descending_;
    sort(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void GameListModel::sort(int column, Qt::SortOrder order) {
    // The file name column and any out-of-range column cannot be sorted.
    if (column < 0 || column >= kColFileName) return;
    dropSort();
    sortColumn_ = column;
    descending_ = order == Qt::DescendingOrder;
    // At or under the threshold (20000 rows by default), the sort runs on the UI thread and shows
    // at once.
    if (list_.rowCount() <= backgroundSortRows_) {
        std::vector<int> rows = list_.rows();
        (void)sortRowOrder(rows, list_.slotAddresses(), column, descending_);
        showOrder(std::move(rows));
        emit sortFinished();
        return;
    }
    auto job = std::make_shared<SortJob>();
    job->rows = list_.rows();
    job->addresses = list_.slotAddresses();
    job->column = column;
    job->descending = descending_;
    job->rowsAtStart = list_.rowCount();
    // The lambda holds its own shared_ptr to the job, so the job's data outlive a dropSort that
    // releases sortJob_. If the task does not start, no job is stored and the poll timer stays
    // off.
    if (!sortTask_.start([job](BackgroundTask::Control& control) {
            job->done =
                sortRowOrder(job->rows, job->addresses, job->column, job->descending, &control.cancel);
        }))
        return;
    sortJob_ = std::move(job);
    sortPoll_->start(15);
}

void GameListModel::pollSort() {
    // Polling does nothing until the worker has ended.
    if (sortTask_.running()) return;
    finishSort();
}

void GameListModel::finishSort() {
    sortPoll_->stop();
    if (!sortJob_) return;
    sortTask_.join();
    const std::shared_ptr<SortJob> job = std::move(sortJob_);
    sortJob_.reset();
    // A cancelled sort leaves the current order on screen.
    if (!job->done) return;
    // Rows that arrived meanwhile follow the sorted ones.
    std::vector<int> rows = std::move(job->rows);
    const std::vector<int>& now = list_.rows();
    // Rows added while the worker ran follow the sorted ones: with 25000 rows at the start and
    // 25100 now, the last 100 rows keep their arrival order.
    rows.insert(rows.end(), now.begin() + static_cast<std::ptrdiff_t>(job->rowsAtStart), now.end());
    showOrder(std::move(rows));
    emit sortFinished();
}

void GameListModel::dropSort() {
    if (!sortJob_) return;
    // The task is stopped before the job is released. sortColumn_ becomes -1, so the next header
    // click sorts ascending.
    sortTask_.stop();
    sortPoll_->stop();
    sortJob_.reset();
    sortColumn_ = -1;
}

void GameListModel::showOrder(std::vector<int> rows) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> slotsBefore;
    slotsBefore.reserve(static_cast<size_t>(before.size()));
    // Records which slot each persistent index points at, because row numbers change with the new
    // order.
    for (const QModelIndex& i : before) slotsBefore.push_back(list_.slotOfRow(static_cast<size_t>(i.row())));
    list_.setRows(std::move(rows));
    if (!before.isEmpty()) {
        // Inverse map from slot to row. Each persistent index is then moved to its slot's new row,
        // so the selection and the current item stay on the same games.
        std::vector<int> rowOfSlot(list_.slotCount(), -1);
        for (size_t r = 0; r < list_.rowCount(); ++r)
            rowOfSlot[static_cast<size_t>(list_.slotOfRow(r))] = static_cast<int>(r);
        QModelIndexList after;
        for (qsizetype i = 0; i < before.size(); ++i)
            after.append(index(rowOfSlot[static_cast<size_t>(slotsBefore[static_cast<size_t>(i)])],
                               before[i].column()));
        changePersistentIndexList(before, after);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

size_t GameListModel::filter(const std::string& text) {
    dropSort();
    beginResetModel();
    // Returns the number of rows the filter left.
    const size_t left = list_.filter(text);
    endResetModel();
    return left;
}

void GameListModel::removeListRow(size_t row) {
    dropSort();
    beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
    list_.removeRow(row);
    endRemoveRows();
}

void GameListModel::setRows(std::vector<int> rows) {
    dropSort();
    beginResetModel();
    list_.setRows(std::move(rows));
    endResetModel();
}

void GameListModel::setRowSlot(size_t row, int slot) {
    dropSort();
    list_.setRowSlot(row, slot);
    // The whole row is refreshed because every column is read from the slot.
    emit dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), kGameColumnCount - 1));
}

}  // namespace vanto::library_ui
