#pragma once
// "Setting Game Board": every control applies its change at once through the
// apply function (the view re-applies the settings and repaints); OK stores
// the block, Cancel puts back and applies the block as it was when the dialog
// opened, "Default" resets the look.

#include <QDialog>
#include <functional>

#include "board/board_settings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace vanto::board_ui {

class BoardView;

class BoardSettingsDialog : public QDialog {
    Q_OBJECT
public:
    using ApplyFunction = std::function<void(const BoardSettings&)>;
    // store: called on OK (the default stores with storeBoardSettings).
    BoardSettingsDialog(const BoardSettings& current, ApplyFunction apply, QWidget* parent = nullptr,
                        ApplyFunction store = {});

    const BoardSettings& settings() const { return settings_; }

    // The custom file choices after the file dialog; false (and nothing
    // changed) when the file cannot be read as an image or its path is too
    // long for the block.
    enum class CustomFile { kBoard, kBlackStone, kWhiteStone };
    bool chooseCustomFile(CustomFile which, const QString& path);
    void chooseBoardColour(const QColor& colour);
    void chooseBackgroundColour(const QColor& colour);
    void resetToDefaults();

    void accept() override;
    void reject() override;

private:
    QWidget* makeBoardGroup();
    QWidget* makeStoneGroup();
    QWidget* makeOtherGroup();
    void showSettings();
    void apply();
    void browse(CustomFile which);
    void pickColour(bool board);

    BoardSettings settings_;
    const BoardSettings original_;
    ApplyFunction apply_;
    ApplyFunction store_;
    bool showing_ = false;

    QButtonGroup* boardTypes_ = nullptr;
    QButtonGroup* stoneTypes_ = nullptr;
    QComboBox* boardList_ = nullptr;
    QComboBox* styleList_ = nullptr;
    QLineEdit* boardFile_ = nullptr;
    QLineEdit* blackFile_ = nullptr;
    QLineEdit* whiteFile_ = nullptr;
    QLabel* boardSwatch_ = nullptr;
    QLabel* backgroundSwatch_ = nullptr;
    QLabel* status_ = nullptr;
    QSlider* resize_ = nullptr;
    QSlider* grey_ = nullptr;
    QCheckBox* lines3d_ = nullptr;
    QCheckBox* coordinates_ = nullptr;
    QCheckBox* wideLines_ = nullptr;
    QCheckBox* bigBoard_ = nullptr;
};

// Opens the dialog on a view: changes show at once, OK stores.
void runBoardSettingsDialog(BoardView& view);

}  // namespace vanto::board_ui
