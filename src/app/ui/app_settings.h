#pragma once
// The per-user settings: organisation "Go", application
// "VanteloKifuStudio 8.74". Groups: "Settings" (Other, Font, Path),
// "Recent File List" (File1..File4) and "GoToolBar" (toolbar layout).

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

#include "app/go_set_ini.h"
#include "base/app_title.h"

namespace vanto::app_ui {


std::unique_ptr<QSettings> openSettings();

// The view's option block ("Other"). Defaults are the first-run values.
struct ViewOptions {
    bool keptFlag0 = true;             // stored and kept; neither the dialog nor the board uses it
    bool noShowVariation = false;
    bool displayNodeResult = false;    // "Display Node Internal Result"
    bool rightClickDelete = true;      // "Right Click Clean Out Try Play Move"
    bool guessMode = false;
    bool recountVariations = false;
    bool showNext = false;
    bool playSound = true;
    bool keptFlag8 = false;            // stored and kept; neither the dialog nor the board uses it
    bool markingStone = true;
    int autoplayInterval = 3;          // seconds, 1..1000
    QColor lastMoveMarkerColour{255, 255, 0};
    QColor lastMoveNumberColour{255, 0, 0};
    QString moveSound;                 // "" = the resource folder's default
    QString captureSound;
    QString variationSound;
    int showLastMoveNumbers = 1000000; // 1..1000000
    bool uppercaseLabels = true;
    bool languageOption = true;        // hidden check box
    bool fullScreen = false;
    bool hideBoardBar = false;
    bool hideButtonPane = false;
    bool nextMoveHints = true;  // the record's next moves shown on the board

    static QString defaultSound(const char* fileName);  // <resources>/Wav/<name>
    static ViewOptions defaults();                       // sound paths filled in
    bool operator==(const ViewOptions&) const = default;
};

// Reads "Settings/Other"; when missing, writes the defaults back at once.
ViewOptions loadViewOptions(QSettings& settings);
void saveViewOptions(QSettings& settings, const ViewOptions& options);

// One stored font description: the stored face name is kept even when the
// family is not installed; toQFont() falls back to an installed family.
struct FontDescription {
    QString face;
    int height = 10;         // pixels
    int weight = 400;        // 100..900
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QFont toQFont() const;
    static FontDescription fromQFont(const QFont& font, const QString& storedFace);
    bool operator==(const FontDescription&) const = default;
};

struct FontSettings {
    FontDescription edit{"System", 20, 500};
    FontDescription stone{"Microsoft Sans Serif", 10, 100};
    FontDescription print{"Impact", 10, 100};
    static FontSettings defaults() { return {}; }
    bool operator==(const FontSettings&) const = default;
};

FontSettings loadFontSettings(QSettings& settings);
void saveFontSettings(QSettings& settings, const FontSettings& fonts);

// An installed family to draw a stored face with.
QString drawableFamily(const QString& storedFace);

// The recent-file list (four entries, newest first).
class RecentFiles {
public:
    static constexpr int kMax = 4;
    static QStringList load(QSettings& settings);
    static void save(QSettings& settings, const QStringList& files);
    // Moves or inserts the path at the front and keeps four.
    static QStringList added(QStringList files, const QString& path);
};

// GoSet.ini in the data folder (an empty list when the file is missing; the
// file appears at the first save()). Call save() after writing entries.
GoSetIni openGoSetIni();

// Writes "Settings/Path" (the program folder, for other programs).
void writeProgramPath(QSettings& settings);

}  // namespace vanto::app_ui
