#pragma once
// The game result list as a Qt item model over the core's GameList: one
// entry per row, no widget item per row. Rows come in batches with their
// slot data (from the worker or the calling thread) and are appended
// together, so a view never sees a row without its slot.

#include <QAbstractTableModel>
#include <QIcon>

#include "library/game_list.h"

namespace vanto::library_ui {

class GameListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GameListModel(QObject* parent = nullptr);

    library::GameList& list() { return list_; }
    const library::GameList& list() const { return list_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edited cell shows the new text and is announced (cellEdited).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void clear();
    void append(std::vector<library::GameSlot>&& incoming);
    // A second click on the same header sorts descending.
    void sortByHeader(int column);
    void sort(int column, Qt::SortOrder order) override;
    size_t filter(const std::string& text);
    void removeListRow(size_t row);
    // Shows new rows in a new order (a duplicate search's result).
    void setRows(std::vector<int> rows);
    void setRowSlot(size_t row, int slot);

    void setEditable(bool editable) { editable_ = editable; }
    bool editable() const { return editable_; }

signals:
    void cellEdited(int row, int column, const QString& text);

private:
    library::GameList list_;
    bool editable_ = false;
    int sortColumn_ = -1;
    bool descending_ = false;
    QIcon commentIcon_, plainIcon_;
};

}  // namespace vanto::library_ui
