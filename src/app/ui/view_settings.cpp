/*
 * Holds the view options and fonts for the running program, read once at construction. Each setter
 * compares first, so equal values write nothing and emit nothing. Otherwise it stores at once,
 * then signals the new values.
 */
#include "app/ui/view_settings.h"

namespace vanto::app_ui {

ViewSettings::ViewSettings(QObject* parent) : QObject(parent) {
    auto settings = openSettings();
    writeProgramPath(*settings);
    options_ = loadViewOptions(*settings);
    fonts_ = loadFontSettings(*settings);
}

void ViewSettings::setOptions(const ViewOptions& options) {
    if (options == options_) return;
    // The old options travel with the signal, so a listener can act only on the fields that
    // changed.
    const ViewOptions before = options_;
    options_ = options;
    auto settings = openSettings();
    saveViewOptions(*settings, options_);
    emit optionsChanged(options_, before);
}

void ViewSettings::setFonts(const FontSettings& fonts) {
    if (fonts == fonts_) return;
    fonts_ = fonts;
    auto settings = openSettings();
    saveFontSettings(*settings, fonts_);
    emit fontsChanged(fonts_);
}

}  // namespace vanto::app_ui
