#pragma once
// The game result list as a Qt item model over the core's GameList: one
// entry per row, no widget item per row. Rows come in batches with their
// slot data (from the worker or the calling thread) and are appended
// together, so a view never sees a row without its slot.

#include <QAbstractTableModel>

#include <memory>

#include "base/background_task.h"
#include "library/game_list.h"

class QTimer;

namespace vanto::library_ui {

class GameListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GameListModel(QObject* parent = nullptr);
    ~GameListModel() override;

    library::GameList& list() { return list_; }
    const library::GameList& list() const { return list_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The header texts in the current language: the view's owner calls it
    // when the language changes.
    void retranslateHeaders();
    // Rows dragged onto a directory item carry their row numbers.
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // An edited cell shows the new text and is announced (cellEdited).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void clear();
    // Empties the list and hands its rows over, to be let go of elsewhere
    // (freeing a million rows takes a while).
    library::GameList takeList();
    // Shows another list whole, its rows in their order.
    void setList(library::GameList list);
    void append(std::vector<library::GameSlot>&& incoming);
    // A second click on the same header sorts descending.
    void sortByHeader(int column);
    // Lists of more than backgroundSortRows() rows are sorted on a worker:
    // a copy of the row order is sorted there and shown when done
    // (sortFinished); the view stays usable meanwhile and rows may still
    // arrive (they follow the sorted ones). Any other change of the list
    // drops a sort under way.
    void sort(int column, Qt::SortOrder order) override;
    bool sorting() const { return sortJob_ != nullptr; }
    void setBackgroundSortRows(size_t rows) { backgroundSortRows_ = rows; }
    size_t backgroundSortRows() const { return backgroundSortRows_; }
    // Waits for a sort under way and shows its order.
    void finishSort();
    size_t filter(const std::string& text);
    void removeListRow(size_t row);
    // Shows new rows in a new order (a duplicate search's result).
    void setRows(std::vector<int> rows);
    void setRowSlot(size_t row, int slot);

    void setEditable(bool editable) { editable_ = editable; }
    bool editable() const { return editable_; }

signals:
    void cellEdited(int row, int column, const QString& text);
    void sortFinished();

private:
    struct SortJob;
    void showOrder(std::vector<int> rows);
    void dropSort();
    void pollSort();

    library::GameList list_;
    size_t backgroundSortRows_ = 20000;
    std::shared_ptr<SortJob> sortJob_;
    QTimer* sortPoll_ = nullptr;
    BackgroundTask sortTask_;
    bool editable_ = false;
    int sortColumn_ = -1;
    bool descending_ = false;
};

}  // namespace vanto::library_ui
