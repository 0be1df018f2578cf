/*
 * Paints one line of text, elided on the right, and keeps its size hint at the widest text seen,
 * so that most changes of text only repaint it.
 */
#include "base/ui/text_line.h"

#include <QEvent>
#include <QPainter>

namespace vanto::base_ui {

namespace {
constexpr int kMargin = 2;  // left and right of the text
}

TextLine::TextLine(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TextLine::setText(const QString& text) {
    // An unchanged text skips the repaint as well.
    if (text == text_) return;
    text_ = text;
    const int width = fontMetrics().horizontalAdvance(text_);
    // The width only grows: a shorter text leaves the hint and the layout alone. Example: with a
    // digit 8 px wide, a text of 40 px sets widest_ to 56, so later texts up to 56 px only
    // repaint.
    if (width > widest_) {
        // Room for a digit or two more, so that counting up does not ask
        // again at every step.
        widest_ = width + 2 * fontMetrics().horizontalAdvance(QLatin1Char('0'));
        updateGeometry();
    }
    update();
}

QSize TextLine::sizeHint() const { return {widest_ + 2 * kMargin, fontMetrics().height() + 2}; }

// The minimum is the margins alone, so a tight layout may shrink the line and the text is elided
// instead.
QSize TextLine::minimumSizeHint() const { return {2 * kMargin, fontMetrics().height() + 2}; }

void TextLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect area = contentsRect().adjusted(kMargin, 0, -kMargin, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               fontMetrics().elidedText(text_, Qt::ElideRight, area.width()));
}

void TextLine::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // A new font measures differently, so the widest width starts again from the current text
        // alone.
        widest_ = fontMetrics().horizontalAdvance(text_);
        updateGeometry();
    }
}

}  // namespace vanto::base_ui
