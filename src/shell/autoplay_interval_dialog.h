#pragma once
// "Setting Time Interval": the automatic-play interval as minutes (0 to 60)
// and seconds (0 or more). Both 0 means one second.

#include <QDialog>

class QSpinBox;

namespace vanto::shell {

class AutoplayIntervalDialog : public QDialog {
    Q_OBJECT
public:
    explicit AutoplayIntervalDialog(int intervalSeconds, QWidget* parent = nullptr);

    QSpinBox* minutes() const { return minutes_; }
    QSpinBox* seconds() const { return seconds_; }
    // minutes × 60 + seconds, at least 1.
    int interval() const;

private:
    QSpinBox* minutes_ = nullptr;
    QSpinBox* seconds_ = nullptr;
};

}  // namespace vanto::shell
