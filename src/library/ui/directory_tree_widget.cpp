/*
 * A tree widget that turns drags into requests instead of moving its own items. mimeData encodes a
 * dragged node as a comma-separated path of child positions, and the game list encodes its rows
 * the same way through numbersText. The enter and move handlers accept only the two known formats.
 * dropEvent decodes the numbers and emits nodeDropped or rowsDropped together with the item under
 * the cursor.
 */
#include "library/ui/directory_tree_widget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace vanto::library_ui {

DirectoryTreeWidget::DirectoryTreeWidget(QWidget* parent) : QTreeWidget(parent) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // MoveAction is only the proposed action; dropEvent sets IgnoreAction, so QTreeWidget never
    // removes the source item.
    setDefaultDropAction(Qt::MoveAction);
}

std::vector<size_t> numbersOf(const QMimeData* data, const char* format) {
    std::vector<size_t> numbers;
    if (!data || !data->hasFormat(format)) return numbers;
    // Parts that do not parse as unsigned numbers are skipped: "3,,x,5" gives {3, 5}, and missing
    // data or a missing format gives an empty vector.
    for (const QByteArray& part : data->data(format).split(',')) {
        bool ok = false;
        const qulonglong n = part.toULongLong(&ok);
        if (ok) numbers.push_back(static_cast<size_t>(n));
    }
    return numbers;
}

QByteArray numbersText(const std::vector<size_t>& numbers) {
    QByteArray text;
    // Puts a comma only between numbers, so {0, 2, 1} becomes "0,2,1" and an empty vector gives
    // empty text.
    for (size_t n : numbers) text += (text.isEmpty() ? "" : ",") + QByteArray::number(qulonglong(n));
    return text;
}

QStringList DirectoryTreeWidget::mimeTypes() const { return {kDirectoryNodeMime, kGameRowsMime}; }

QMimeData* DirectoryTreeWidget::mimeData(const QList<QTreeWidgetItem*>& items) const {
    // Only the first selected item is encoded. A top-level item has no parent and cannot be
    // dragged, which keeps the root in place.
    if (items.isEmpty() || !items.first()->parent()) return nullptr;  // the root stays
    std::vector<size_t> path;
    // Walks up toward the top-level item and prepends each item's position under its parent. An
    // item that is child 2 of child 0 of the top item gives the path {0, 2}; the top item's own
    // position is not recorded.
    for (QTreeWidgetItem* item = items.first(); item->parent(); item = item->parent())
        path.insert(path.begin(), static_cast<size_t>(item->parent()->indexOfChild(item)));
    auto* data = new QMimeData;
    data->setData(kDirectoryNodeMime, numbersText(path));
    return data;
}

void DirectoryTreeWidget::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(kGameRowsMime) || data->hasFormat(kDirectoryNodeMime)) event->acceptProposedAction();
    else event->ignore();
}

void DirectoryTreeWidget::dragMoveEvent(QDragMoveEvent* event) {
    const QMimeData* data = event->mimeData();
    const bool known = data->hasFormat(kGameRowsMime) || data->hasFormat(kDirectoryNodeMime);
    // Accepting only over an item makes a drop on empty space show as refused.
    if (known && itemAt(event->position().toPoint())) event->acceptProposedAction();
    else event->ignore();
}

void DirectoryTreeWidget::dropEvent(QDropEvent* event) {
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    const QMimeData* data = event->mimeData();
    // The window files the rows or moves the node in the directory and
    // shows the tree afresh; the tree's own move is not done.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    // A drop outside any item is still accepted with IgnoreAction, so it emits nothing and moves
    // nothing.
    if (!target) return;
    if (data->hasFormat(kGameRowsMime)) emit rowsDropped(numbersOf(data, kGameRowsMime), target);
    else if (data->hasFormat(kDirectoryNodeMime))
        emit nodeDropped(numbersOf(data, kDirectoryNodeMime), target);
}

}  // namespace vanto::library_ui
