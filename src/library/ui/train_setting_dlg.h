#pragma once
// CTrainSettingDlg ("Train Life and Death Setting"): training on or off,
// the side the user plays (First, Black, White, Bath) and Show Next. It
// opens with the board's current values; OK hands back the new ones.

#include <QDialog>
#include <optional>

class QCheckBox;
class QRadioButton;

namespace vanto::library_ui {

struct TrainingSettings {
    bool on = false;
    int side = -1;  // TrainingSide: -1 none, 0 first, 1 black, 2 white, 3 both
    bool showNext = false;
    bool operator==(const TrainingSettings&) const = default;
};

class CTrainSettingDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTrainSettingDlg(const TrainingSettings& current, QWidget* parent = nullptr);

    TrainingSettings settings() const;
    QCheckBox* trainBox() const { return trainBox_; }
    QCheckBox* showNextBox() const { return showNextBox_; }
    // The side's radio button (0 First .. 3 Bath).
    QRadioButton* sideButton(int side) const { return sides_[side]; }

    // Runs the dialog: the new settings, nullopt on Cancel.
    static std::optional<TrainingSettings> ask(const TrainingSettings& current, QWidget* parent);

private:
    QCheckBox* trainBox_ = nullptr;
    QCheckBox* showNextBox_ = nullptr;
    QRadioButton* sides_[4] = {};
};

}  // namespace vanto::library_ui
