/*
 * Watches a row widget through an event filter. On each resize or show, arrange() measures the
 * room left after margins and visible trailing widgets and hides the buttons that do not fit.
 * Hidden buttons stay in buttons_. The overflow button's menu is rebuilt from them just before it
 * opens, so its items mirror the buttons' current state. Being parented to the row, the object is
 * deleted with it.
 */
#include "board/ui/button_overflow.h"

#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QToolButton>

namespace vanto::board_ui {

ButtonOverflow::ButtonOverflow(QWidget* row, QList<QToolButton*> buttons, QToolButton* overflow,
                               QList<QWidget*> trailing)
    : QObject(row),
      row_(row),
      buttons_(std::move(buttons)),
      overflow_(overflow),
      trailing_(std::move(trailing)) {
    // The menu is parented to the row, so it is deleted with it.
    menu_ = new QMenu(row_);
    menu_->setObjectName(row_->objectName() + "Overflow");
    overflow_->setText(QStringLiteral("\u00bb"));
    overflow_->setToolTip(tr("More buttons"));
    overflow_->setAutoRaise(true);
    overflow_->setPopupMode(QToolButton::InstantPopup);
    overflow_->setMenu(menu_);
    overflow_->hide();
    connect(menu_, &QMenu::aboutToShow, this, &ButtonOverflow::fillMenu);
    // Installed last, because the filter at once uses overflow_ and buttons_.
    row_->installEventFilter(this);
}

bool ButtonOverflow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == row_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) arrange();
    // On retranslation the tooltip is set again through tr().
    if (watched == row_ && event->type() == QEvent::LanguageChange) overflow_->setToolTip(tr("More buttons"));
    // The base result is returned, so every event still reaches the row.
    return QObject::eventFilter(watched, event);
}

void ButtonOverflow::arrange() {
    const QLayout* layout = row_->layout();
    // A negative spacing counts as none.
    const int spacing = layout ? std::max(layout->spacing(), 0) : 0;
    const QMargins margins = layout ? layout->contentsMargins() : QMargins();
    int room = row_->width() - margins.left() - margins.right();
    for (const QWidget* widget : std::as_const(trailing_)) {
        // Hidden trailing widgets take no room.
        if (!widget->isHidden()) room -= widget->sizeHint().width() + spacing;
    }
    int needed = 0;
    for (const QToolButton* button : std::as_const(buttons_)) needed += button->sizeHint().width() + spacing;
    // All fit: no overflow button. Otherwise it takes its own room first.
    const bool overflowing = needed > room;
    if (overflowing) room -= overflow_->sizeHint().width() + spacing;
    int used = 0;
    bool fits = true;
    for (QToolButton* button : std::as_const(buttons_)) {
        used += button->sizeHint().width() + spacing;
        // Once a button misses, fits stays false, so later buttons hide even if narrower and the
        // row order is kept.
        fits = fits && (!overflowing || used <= room);
        // setVisible is called only when the state actually changes, so no needless show or hide
        // requests are made.
        if (button->isHidden() == fits) button->setVisible(fits);
    }
    if (overflow_->isHidden() == overflowing) overflow_->setVisible(overflowing);
}

QList<QToolButton*> ButtonOverflow::hiddenButtons() const {
    QList<QToolButton*> hidden;
    for (QToolButton* button : buttons_) {
        if (button->isHidden()) hidden.append(button);
    }
    return hidden;
}

// Each hidden button as a menu item that clicks it, with its picture, name,
// enabling and check mark as they are now.
void ButtonOverflow::fillMenu() {
    // Clearing drops the previous opening's actions so items do not pile up.
    menu_->clear();
    for (QToolButton* button : hiddenButtons()) {
        QAction* action = menu_->addAction(button->icon(), button->toolTip());
        action->setEnabled(button->isEnabled());
        action->setCheckable(button->isCheckable());
        action->setChecked(button->isChecked());
        // With the button as context, the connection ends if the button is destroyed. click()
        // makes the item act like pressing the button itself.
        connect(action, &QAction::triggered, button, [button] { button->click(); });
    }
}

}  // namespace vanto::board_ui
