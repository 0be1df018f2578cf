/*
 * Lays out visible items in a grid of equal cells, filled row by row, with as many columns as the
 * width holds, up to a maximum. cell() sets the common size, and columnsFor() turns a width into a
 * column count. heightForWidth() and setGeometry() both use them, so the height reported matches
 * the placement.
 */
#include "base/ui/columns_layout.h"

#include <QWidget>
#include <algorithm>

namespace vanto::base_ui {

ColumnsLayout::ColumnsLayout(int maxColumns, QWidget* parent)
    : QLayout(parent), maxColumns_(std::max(1, maxColumns)) {}

ColumnsLayout::~ColumnsLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void ColumnsLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* ColumnsLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    return items_.takeAt(index);
}

QSize ColumnsLayout::cell() const {
    QSize size(0, 0);
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        // A cell is as wide as the widest minimum and as tall as the tallest minimum or preferred
        // height; items that are not shown do not count.
        const QSize least =
            item->minimumSize().expandedTo(item->widget() ? item->widget()->minimumSizeHint() : QSize(0, 0));
        size = size.expandedTo(QSize(least.width(), std::max(least.height(), item->sizeHint().height())));
    }
    return size;
}

int ColumnsLayout::columnsFor(int width) const {
    const QMargins m = contentsMargins();
    const int inner = width - m.left() - m.right();
    const int widest = std::max(1, cell().width());
    // One extra spacing lets the last column go without a gap: with inner 300, widest 90 and
    // spacing 6, (306) / (96) gives 3 columns.
    const int fit = (inner + spacing()) / (widest + spacing());
    return std::clamp(fit, 1, maxColumns_);
}

int ColumnsLayout::heightForWidth(int width) const {
    int shown = 0;
    for (QLayoutItem* item : items_) shown += item->isEmpty() ? 0 : 1;
    if (shown == 0) return 0;
    const int columns = columnsFor(width);
    // Rounds up, so 7 items in 3 columns take 3 rows.
    const int rows = (shown + columns - 1) / columns;
    const QMargins m = contentsMargins();
    return m.top() + m.bottom() + rows * cell().height() + (rows - 1) * spacing();
}

QSize ColumnsLayout::minimumSize() const {
    // Asks for every column; given less (a column the user or the window
    // keeps narrow), the items wrap to more rows.
    return sizeHint();
}

QSize ColumnsLayout::sizeHint() const {
    const QMargins m = contentsMargins();
    const int width = maxColumns_ * cell().width() + (maxColumns_ - 1) * spacing() + m.left() + m.right();
    return {width, heightForWidth(width)};
}

void ColumnsLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    // columnsFor takes the full width and removes the margins itself.
    const int columns = columnsFor(rect.width());
    const int height = cell().height();
    // The room left after the gaps is shared equally, so cells may be wider than cell().width()
    // but keep its height.
    const int width = std::max(1, (inner.width() - (columns - 1) * spacing()) / columns);
    int index = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const int row = index / columns;
        const int column = index % columns;
        item->setGeometry(QRect(inner.left() + column * (width + spacing()),
                                inner.top() + row * (height + spacing()), width, height));
        ++index;
    }
}

}  // namespace vanto::base_ui
