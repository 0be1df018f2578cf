/*
 * A dialog with one text field for the board size. accept() checks the entry and closes the dialog
 * only when it passes, leaving the result in size_ for boardSize().
 */
#include "board/ui/board_size_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "board/board_geometry.h"

namespace vanto::board_ui {

BoardSizeDialog::BoardSizeDialog(int currentSize, QWidget* parent) : QDialog(parent), size_(currentSize) {
    setWindowTitle(tr("Setting Board Size"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    field_ = new QLineEdit(QString::number(currentSize));
    field_->setObjectName(QStringLiteral("boardSize"));
    form->addRow(tr("Board Size"), field_);
    layout->addLayout(form);
    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("message"));
    layout->addWidget(message_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &BoardSizeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &BoardSizeDialog::reject);
    layout->addWidget(buttons);
}

void BoardSizeDialog::accept() {
    bool ok = false;
    // Trimming lets surrounding spaces pass; ok stays false for an empty or non-numeric entry.
    const int value = field_->text().trimmed().toInt(&ok);
    // A parse failure is routed into the same refusal as a value acceptedBoardSize rejects by
    // returning 0.
    const int size = ok ? acceptedBoardSize(value) : 0;
    if (size == 0) {
        // The value is refused and the dialog stays open.
        message_->setText(tr("Please enter an integer between 3 and 29."));
        // Selecting the bad entry lets the next keystroke replace it.
        field_->selectAll();
        field_->setFocus();
        return;
    }
    // size_ keeps currentSize until an accepted value arrives, so a cancelled dialog still reports
    // the size it opened with.
    size_ = size;
    QDialog::accept();
}

}  // namespace vanto::board_ui
