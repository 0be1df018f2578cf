#pragma once
// A layout of equal buttons in rows of up to a number of columns. It asks for
// the width of all its columns at the widest item's least width; given less
// (longer labels after a change of language, in a column kept narrow), it
// puts fewer in a row instead of cutting them or drawing them over each
// other. The columns share the width equally.

#include <QLayout>
#include <QList>

namespace vanto::base_ui {

class ColumnsLayout : public QLayout {
public:
    explicit ColumnsLayout(int maxColumns, QWidget* parent = nullptr);
    ~ColumnsLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

    // The columns a width holds.
    int columnsFor(int width) const;

private:
    QSize cell() const;  // the widest least width, the tallest height

    int maxColumns_;
    QList<QLayoutItem*> items_;
};

}  // namespace vanto::base_ui
