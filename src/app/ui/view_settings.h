#pragma once
// ViewSettings: the view options ("Other") and the fonts while the program
// runs. Whoever changes them goes through here; the settings are stored at
// once and everyone showing them hears of the change.

#include <QObject>

#include "app/ui/app_settings.h"

namespace vanto::app_ui {

class ViewSettings : public QObject {
    Q_OBJECT
public:
    // Reads the stored settings (writing the defaults back when missing).
    explicit ViewSettings(QObject* parent = nullptr);

    const ViewOptions& options() const { return options_; }
    // Stores the options and announces them; nothing happens when they are the same.
    void setOptions(const ViewOptions& options);
    const FontSettings& fonts() const { return fonts_; }
    void setFonts(const FontSettings& fonts);

signals:
    void optionsChanged(const vanto::app_ui::ViewOptions& options, const vanto::app_ui::ViewOptions& before);
    void fontsChanged(const vanto::app_ui::FontSettings& fonts);

private:
    ViewOptions options_;
    FontSettings fonts_;
};

}  // namespace vanto::app_ui
