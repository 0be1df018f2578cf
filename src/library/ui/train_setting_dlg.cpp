/*
 * Builds the training settings dialog from the board's current values and reads the new ones back.
 * ask constructs it, runs it modally and, on OK, returns what settings() collects from the two
 * check boxes and the four side buttons; on Cancel it returns nullopt.
 */
#include "library/ui/train_setting_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vanto::library_ui {

CTrainSettingDlg::CTrainSettingDlg(const TrainingSettings& current, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Train Life and Death Setting"));
    setObjectName("trainSettingDialog");
    trainBox_ = new QCheckBox(tr("Toggle Train Life and Death mode"));
    trainBox_->setChecked(current.on);
    auto* sideBox = new QGroupBox;
    auto* sideLayout = new QHBoxLayout(sideBox);
    // The group makes the side buttons exclusive, and it is parented to the dialog, which owns it;
    // ids 0 to 3 match the sides_ index and TrainingSettings::side.
    auto* group = new QButtonGroup(this);
    // QT_TR_NOOP only marks the names for translation; tr in the loop translates them at run time.
    const char* const names[4] = {QT_TR_NOOP("First"), QT_TR_NOOP("Black"), QT_TR_NOOP("White"),
                                  QT_TR_NOOP("Bath")};
    for (int i = 0; i < 4; ++i) {
        sides_[i] = new QRadioButton(tr(names[i]));
        group->addButton(sides_[i], i);
        sideLayout->addWidget(sides_[i]);
    }
    // A side outside 0..3, such as the default -1, leaves every button unchecked; side 2, for
    // example, checks White.
    if (current.side >= 0 && current.side < 4) sides_[current.side]->setChecked(true);
    showNextBox_ = new QCheckBox(tr("Show Next"));
    showNextBox_->setChecked(current.showNext);
    auto* note = new QLabel(tr("After Setting, Please Select Teach From Teach Library"));
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(trainBox_);
    layout->addWidget(sideBox);
    layout->addWidget(showNextBox_);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

TrainingSettings CTrainSettingDlg::settings() const {
    TrainingSettings s;
    s.on = trainBox_->isChecked();
    // With no button checked, s.side keeps its default of -1, so an unset side comes back
    // unchanged.
    for (int i = 0; i < 4; ++i) {
        if (sides_[i]->isChecked()) s.side = i;
    }
    s.showNext = showNextBox_->isChecked();
    return s;
}

std::optional<TrainingSettings> CTrainSettingDlg::ask(const TrainingSettings& current, QWidget* parent) {
    CTrainSettingDlg dialog(current, parent);
    // Any result but Accepted, including closing the window, gives nullopt; the settings are read
    // while the stack-held dialog still exists.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.settings();
}

}  // namespace vanto::library_ui
