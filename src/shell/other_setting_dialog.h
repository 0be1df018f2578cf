#pragma once
// "Other Setting": sounds, current-stone colours, replay and labelling
// options over the view's option block. "Guess Mode", "Display Node
// Internal Result" and "Show Next Mode" exclude each other; "Default" puts
// back the first-run values except "No Show Variation".

#include <QDialog>

#include "app/ui/app_settings.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace vanto {
class UserPrompt;
}

namespace vanto::shell {

class OtherSettingDialog : public QDialog {
    Q_OBJECT
public:
    explicit OtherSettingDialog(const app_ui::ViewOptions& options, UserPrompt* prompt = nullptr,
                                QWidget* parent = nullptr);

    // The dialog's values over the options it was opened with.
    app_ui::ViewOptions options() const;
    void restoreDefaults();

    // Controls by their numbers: "ctl_1101" and so on.
    QCheckBox* check(int control) const;
    QSpinBox* number(int control) const;
    QLineEdit* soundField(int control) const;

private:
    void load(const app_ui::ViewOptions& options);
    void exclusive(QCheckBox* ticked);
    void chooseSound(QLineEdit* field);
    void chooseColour(QColor& colour, QToolButton* swatch);
    void paintSwatch(QToolButton* swatch, const QColor& colour);

    app_ui::ViewOptions base_;
    UserPrompt* prompt_;
    QColor markerColour_;
    QColor numberColour_;
    QToolButton* markerSwatch_ = nullptr;
    QToolButton* numberSwatch_ = nullptr;
};

}  // namespace vanto::shell
