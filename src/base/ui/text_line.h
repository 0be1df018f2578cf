#pragma once
// A line of plain text that changes at every step: the move number, the
// counting texts, the board bar. A label lays the whole window out again
// whenever its text changes; this line asks for more room only when a text
// is wider than any before, and otherwise repaints itself alone.

#include <QString>
#include <QWidget>

namespace vanto::base_ui {

class TextLine : public QWidget {
    Q_OBJECT
public:
    explicit TextLine(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString text_;
    int widest_ = 0;  // the widest text shown so far, in pixels
};

}  // namespace vanto::base_ui
