/*
 * Shows the rows of a TeachList as a four-column table for a QTableView. The read and bookmark
 * states appear as painted icons with tooltips, and the title and key words as text. Edits are not
 * stored here: setData only announces them through cellEdited, and the owner writes the change and
 * calls setRow with the row the library returns. Dragging rows packs their record ids under
 * CLibraryTree::kTeachRowsMime for the directory tree to take. assign, append, setRow and
 * removeListRow wrap every change of the list in the matching model notifications.
 */
#include "library/ui/teach_list_model.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QIODevice>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <set>

#include "base/ui/qt_text.h"
#include "library/ui/library_tree.h"

namespace vanto::library_ui {

using namespace library;

namespace {

// None gives a blank icon of the same size, so the bookmark column keeps its width for unmarked
// rows.
enum class Shape { Dot, Ring, Flag, None };

// The list's small marks, drawn once: a dot for unread, a ring for read, a
// flag for a bookmark.
QIcon markIcon(Shape shape, const QColor& colour) {
    QPixmap pixmap(16, 14);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.5));
    switch (shape) {
        case Shape::Dot:
            p.setBrush(colour);
            p.drawEllipse(QRectF(4, 3, 8, 8));
            break;
        case Shape::Ring:
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(4, 3, 8, 8));
            break;
        case Shape::Flag: {
            p.drawLine(QPointF(4, 1), QPointF(4, 13));
            QPainterPath flag;
            flag.moveTo(4.5, 1.5);
            flag.lineTo(13, 4.5);
            flag.lineTo(4.5, 7.5);
            flag.closeSubpath();
            p.fillPath(flag, colour);
            break;
        }
        case Shape::None: break;
    }
    // The painter must end before the pixmap is copied into the icon, so that all drawing is in
    // it.
    p.end();
    return QIcon(pixmap);
}

}  // namespace

TeachListModel::TeachListModel(QObject* parent) : QAbstractTableModel(parent) {
    // QPixmap needs a QGuiApplication. Without one, for example in a console run, the four icons
    // stay null and the mark columns show nothing.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        unread_ = markIcon(Shape::Dot, QColor(30, 90, 200));
        read_ = markIcon(Shape::Ring, QColor(140, 140, 140));
        marked_ = markIcon(Shape::Flag, QColor(200, 40, 40));
        unmarked_ = markIcon(Shape::None, Qt::transparent);
    }
}

int TeachListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(list_.size());
}

int TeachListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kTeachColumnCount;
}

QVariant TeachListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<size_t>(index.row()) >= list_.size()) return {};
    const TeachRow& row = list_.row(static_cast<size_t>(index.row()));
    switch (index.column()) {
        case kTeachColRead:
            // Any nonzero Readed counts as read. The same holds for BookMark below.
            if (role == Qt::DecorationRole) return row.Readed != 0 ? read_ : unread_;
            if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
                return row.Readed != 0 ? tr("Read") : tr("Unread");
            return {};
        case kTeachColBookMark:
            if (role == Qt::DecorationRole) return row.BookMark != 0 ? marked_ : unmarked_;
            if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
                return row.BookMark != 0 ? tr("Bookmarked") : tr("Not bookmarked");
            return {};
        case kTeachColTitle:
        case kTeachColRemark:
            if (role == Qt::DisplayRole || role == Qt::EditRole)
                return base_ui::fromUtf8(index.column() == kTeachColTitle ? row.chTitle : row.chRemark);
            return {};
        default: return {};
    }
}

QVariant TeachListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section == kTeachColTitle) return tr("Teach Title");
    if (section == kTeachColRemark) return tr("Key Words");
    // The two mark columns get an empty header, not a null one.
    return QString();
}

// The header texts come from tr() on each request. Announcing every column as changed makes the
// view ask again in the current language.
void TeachListModel::retranslateHeaders() {
    emit headerDataChanged(Qt::Horizontal, 0, kTeachColumnCount - 1);
}

Qt::ItemFlags TeachListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled;
    // Only the title and key-words columns (column 2 and up) become editable, and only while
    // editing is on. Every cell can be dragged.
    if (editable_ && index.isValid() && index.column() >= kTeachColTitle) f |= Qt::ItemIsEditable;
    return f;
}

bool TeachListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Returns true without storing the text: the cell shows the new value only after the owner
    // writes it and calls setRow. If the write fails, the old text comes back on the next repaint.
    if (role != Qt::EditRole || !index.isValid() || index.column() < kTeachColTitle) return false;
    emit cellEdited(index.row(), index.column(), value.toString());
    return true;
}

QStringList TeachListModel::mimeTypes() const { return {CLibraryTree::kTeachRowsMime}; }

QMimeData* TeachListModel::mimeData(const QModelIndexList& indexes) const {
    // A row selection hands in one index per column. The set keeps each row once and in ascending
    // order: selecting rows 5 and 2 gives 8 indexes, the set holds {2, 5}, and two qint32 ids are
    // written, row 2's first.
    std::set<int> rows;
    for (const QModelIndex& i : indexes) {
        if (i.isValid() && static_cast<size_t>(i.row()) < list_.size()) rows.insert(i.row());
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (int r : rows) out << qint32(list_.row(static_cast<size_t>(r)).nId);
    auto* mime = new QMimeData;
    mime->setData(CLibraryTree::kTeachRowsMime, bytes);
    return mime;
}

void TeachListModel::assign(std::vector<TeachRow> rows) {
    // A full reset, because the new rows need not share anything with the old ones.
    beginResetModel();
    list_.assign(std::move(rows));
    endResetModel();
}

void TeachListModel::append(TeachRow row) {
    // The new row always goes at the end, so the insert notice names the old size as both its
    // first and last row.
    const int at = static_cast<int>(list_.size());
    beginInsertRows({}, at, at);
    list_.append(std::move(row));
    endInsertRows();
}

void TeachListModel::clear() { assign({}); }

void TeachListModel::setRow(size_t r, TeachRow row) {
    // An index past the end is ignored, with no notice sent.
    if (r >= list_.size()) return;
    list_.setRow(r, std::move(row));
    rowsChanged(r, r);
}

void TeachListModel::removeListRow(size_t r) {
    if (r >= list_.size()) return;
    beginRemoveRows({}, static_cast<int>(r), static_cast<int>(r));
    list_.removeRow(r);
    endRemoveRows();
}

void TeachListModel::rowsChanged(size_t first, size_t last) {
    // The range covers all columns, so both icons and both texts of each row in first..last are
    // repainted.
    emit dataChanged(index(static_cast<int>(first), 0), index(static_cast<int>(last), kTeachColumnCount - 1));
}

}  // namespace vanto::library_ui
