#pragma once
// ButtonOverflow keeps a row of tool buttons whole when the row is narrower
// than the buttons: the buttons that do not fit are hidden and offered in the
// menu of a "»" button at the end of the row, instead of being squeezed into
// slivers nobody can read. As the row widens they come back in order.

#include <QList>
#include <QObject>

class QMenu;
class QToolButton;
class QWidget;

namespace vanto::board_ui {

class ButtonOverflow : public QObject {
    Q_OBJECT
public:
    // `row` lays out `buttons` from the left, then `overflow`, then
    // `trailing` (widgets that always stay, such as a close button); the
    // row's layout margins and spacing are taken into account.
    ButtonOverflow(QWidget* row, QList<QToolButton*> buttons, QToolButton* overflow,
                   QList<QWidget*> trailing);

    // The buttons now in the overflow menu, in row order.
    QList<QToolButton*> hiddenButtons() const;
    QToolButton* overflowButton() const { return overflow_; }
    // The menu as it would open now.
    QMenu* menu() const { return menu_; }

    // Hides and shows buttons for the row's width.
    void arrange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillMenu();

    QWidget* row_;
    QList<QToolButton*> buttons_;
    QToolButton* overflow_;
    QList<QWidget*> trailing_;
    QMenu* menu_;
};

}  // namespace vanto::board_ui
