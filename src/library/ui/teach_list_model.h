#pragma once
// The teaching result list as a Qt item model over the core's TeachList:
// column 0 the read mark, column 1 the bookmark (icons, no header),
// "Teach Title" and "Key Words". With editing on, the two text columns
// open an editor; an edited cell is announced (cellEdited) and the owner
// writes it to the library.

#include <QAbstractTableModel>
#include <QIcon>

#include "library/teach_list.h"

namespace vanto::library_ui {

enum TeachColumn { kTeachColRead = 0, kTeachColBookMark, kTeachColTitle, kTeachColRemark, kTeachColumnCount };

class TeachListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TeachListModel(QObject* parent = nullptr);

    const library::TeachList& list() const { return list_; }
    library::TeachList& list() { return list_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The header texts in the current language: the view's owner calls it
    // when the language changes.
    void retranslateHeaders();
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // Dragged rows carry their record ids (CLibraryTree::kTeachRowsMime).
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    void assign(std::vector<library::TeachRow> rows);
    void append(library::TeachRow row);
    void clear();
    // A row shows the record as written (after a row update or a swap).
    void setRow(size_t r, library::TeachRow row);
    void removeListRow(size_t r);
    // The rows of two records changed places (Move Up / Down).
    void rowsChanged(size_t first, size_t last);

    void setEditable(bool editable) { editable_ = editable; }
    bool editable() const { return editable_; }

signals:
    void cellEdited(int row, int column, const QString& text);

private:
    library::TeachList list_;
    bool editable_ = false;
    QIcon unread_, read_, marked_, unmarked_;
};

}  // namespace vanto::library_ui
