/*
 * Shows the autoplay interval as minutes and seconds spin boxes and turns them back into a whole
 * number of seconds, never less than one.
 */
#include "shell/autoplay_interval_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vanto::shell {

AutoplayIntervalDialog::AutoplayIntervalDialog(int intervalSeconds, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Setting Time Interval"));
    setObjectName("autoplayIntervalDialog");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    minutes_ = new QSpinBox(this);
    minutes_->setObjectName("minutes");
    minutes_->setRange(0, 60);
    seconds_ = new QSpinBox(this);
    seconds_->setObjectName("seconds");
    seconds_->setRange(0, 24 * 3600);
    form->addRow(tr("Minutes"), minutes_);
    form->addRow(tr("Seconds"), seconds_);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Minutes are capped at 60, and anything above 60 minutes goes into seconds. Example: 90 gives
    // 1 and 30; 4000 gives 60 and 400, since 4000 / 60 = 66 is over 60. A negative input counts as
    // 0.
    const int interval = std::max(0, intervalSeconds);
    minutes_->setValue(std::min(60, interval / 60));
    seconds_->setValue(interval / 60 > 60 ? interval - 3600 : interval % 60);
    // A zero interval is shown as one second, matching what interval() returns.
    if (minutes_->value() == 0 && seconds_->value() == 0) seconds_->setValue(1);
}

int AutoplayIntervalDialog::interval() const {
    const int total = minutes_->value() * 60 + seconds_->value();
    // Both boxes at 0 give 1, so the result is never zero.
    return total > 0 ? total : 1;
}

}  // namespace vanto::shell
