/*
 * Builds the two small dialogs of printing and image export from plain Qt widgets. In "Image
 * Attribute", a spin box holds the board size and an exclusive radio group holds the colour depth.
 * In "Hide Markers", a spin box holds the start number, and an extra button resets it to 1. The
 * getters read the widgets at the moment they are called, so a caller reads them once the dialog
 * has closed.
 */
#include "board/ui/figure_dialogs.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vanto::board_ui {

ImageAttributeDialog::ImageAttributeDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Image Attribute"));
    setObjectName("imageAttributeDialog");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    size_ = new QSpinBox(this);
    size_->setObjectName("boardSize");
    // The spin box keeps every value inside 50..10000, so boardSize() never leaves that range; it
    // starts at 700.
    size_->setRange(50, 10000);
    size_->setValue(700);
    form->addRow(tr("Game Board Size(Image Resolution)"), size_);
    layout->addLayout(form);
    auto* box = new QGroupBox(tr("Color Depth"), this);
    auto* row = new QHBoxLayout(box);
    depth_ = new QButtonGroup(this);
    // Each button's id in the group is its bit count, so checkedId() gives 1, 4, 8 or 24 directly
    // and button(bits) finds the matching button.
    for (const int bits : {1, 4, 8, 24}) {
        auto* button = new QRadioButton(tr("%1 Bit").arg(bits), box);
        button->setObjectName(QStringLiteral("depth%1").arg(bits));
        depth_->addButton(button, bits);
        row->addWidget(button);
    }
    // Checking 8 at the start means checkedId() answers 8 until another depth is picked.
    depth_->button(8)->setChecked(true);
    layout->addWidget(box);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int ImageAttributeDialog::boardSize() const { return size_->value(); }
int ImageAttributeDialog::colourDepth() const { return depth_->checkedId(); }
void ImageAttributeDialog::setBoardSize(int pixels) { size_->setValue(pixels); }
void ImageAttributeDialog::setColourDepth(int bits) {
    // A bit count other than 1, 4, 8 or 24 finds no button, so the current choice stays as it was.
    if (auto* button = depth_->button(bits)) button->setChecked(true);
}

HideMarkersDialog::HideMarkersDialog(int proposed, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Hide Markers"));
    setObjectName("hideMarkersDialog");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    number_ = new QSpinBox(this);
    number_->setObjectName("startNumber");
    number_->setRange(1, 100000);
    // Out-of-range proposals are pulled to the nearest end: 0 gives 1, and 200000 gives 100000.
    number_->setValue(std::clamp(proposed, 1, 100000));
    form->addRow(tr("Hide Markers"), number_);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // An ActionRole button does not close the dialog; it only puts 1 in the field, and the user
    // still has to press OK.
    auto* recount = buttons->addButton(tr("Re-count Move Number"), QDialogButtonBox::ActionRole);
    recount->setObjectName("recount");
    connect(recount, &QPushButton::clicked, this, [this] { number_->setValue(1); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int HideMarkersDialog::startNumber() const { return number_->value(); }
void HideMarkersDialog::setStartNumber(int number) { number_->setValue(number); }

}  // namespace vanto::board_ui
