/*
 * Reads and writes view options, fonts and the recent-file list through QSettings, and provides
 * the GoSet.ini and program-path helpers. View options go through two tables of keys and member
 * pointers, so load and save walk the same keys. Both loaders start from defaults and, if their
 * group was never written, save those defaults at once so the next run finds every key. Stored
 * font faces from other systems are mapped to an installed family for drawing, while the stored
 * name is kept.
 */
#include "app/ui/app_settings.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <array>

#include "app/ui/app_paths.h"

namespace vanto::app_ui {

std::unique_ptr<QSettings> openSettings() {
    return std::make_unique<QSettings>(kOrganisation, kApplication);
}

namespace {

// Pairs a settings key with a pointer to the ViewOptions member it fills, used as options.*member.
struct BoolField {
    const char* key;
    bool ViewOptions::*member;
};

constexpr std::array<BoolField, 16> kBoolFields{{
    {"Flag0", &ViewOptions::keptFlag0},
    {"NoShowVariation", &ViewOptions::noShowVariation},
    {"DisplayNodeResult", &ViewOptions::displayNodeResult},
    {"RightClickDelete", &ViewOptions::rightClickDelete},
    {"GuessMode", &ViewOptions::guessMode},
    {"RecountVariations", &ViewOptions::recountVariations},
    {"ShowNext", &ViewOptions::showNext},
    {"PlaySound", &ViewOptions::playSound},
    {"Flag8", &ViewOptions::keptFlag8},
    {"MarkingStone", &ViewOptions::markingStone},
    {"UppercaseLabels", &ViewOptions::uppercaseLabels},
    {"LanguageOption", &ViewOptions::languageOption},
    {"FullScreen", &ViewOptions::fullScreen},
    {"HideBoardBar", &ViewOptions::hideBoardBar},
    {"HideButtonPane", &ViewOptions::hideButtonPane},
    {"NextMoveHints", &ViewOptions::nextMoveHints},
}};

struct SoundField {
    const char* key;
    const char* fileName;
    QString ViewOptions::*member;
};

constexpr std::array<SoundField, 3> kSoundFields{{
    {"MoveSound", "Go.wav", &ViewOptions::moveSound},
    {"CaptureSound", "Take.wav", &ViewOptions::captureSound},
    {"VariationSound", "Var.wav", &ViewOptions::variationSound},
}};

constexpr const char* kOtherGroup = "Settings/Other";
constexpr const char* kFontGroup = "Settings/Font";

// clamped(0, 1, 90000) gives 1 and clamped(100000, 1, 90000) gives 90000; low must not exceed
// high.
int clamped(int value, int low, int high) { return std::max(low, std::min(high, value)); }

}  // namespace

QString ViewOptions::defaultSound(const char* fileName) {
    return resourcePath(QStringLiteral("Wav/") + QLatin1String(fileName));
}

ViewOptions ViewOptions::defaults() {
    ViewOptions options;
    for (const auto& field : kSoundFields) options.*field.member = defaultSound(field.fileName);
    return options;
}

ViewOptions loadViewOptions(QSettings& settings) {
    ViewOptions options = ViewOptions::defaults();
    settings.beginGroup(kOtherGroup);
    // Only PlaySound is tested; other keys missing from a present group take the defaults or
    // literal fallbacks below.
    const bool present = settings.contains("PlaySound");
    if (present) {
        for (const auto& field : kBoolFields) {
            if (field.key) options.*field.member = settings.value(field.key, options.*field.member).toBool();
        }
        options.autoplayInterval = clamped(settings.value("AutoplayInterval", 3).toInt(), 1, 90000);
        // A name QColor cannot parse gives an invalid colour, replaced after the group closes.
        options.lastMoveMarkerColour = QColor(settings.value("MarkerColor", "#ffff00").toString());
        options.lastMoveNumberColour = QColor(settings.value("NumberColor", "#ff0000").toString());
        for (const auto& field : kSoundFields) {
            options.*field.member = settings.value(field.key, options.*field.member).toString();
        }
        options.showLastMoveNumbers =
            clamped(settings.value("ShowLastMoveNumbers", 1000000).toInt(), 1, 1000000);
    }
    settings.endGroup();
    // Outside the present branch, so any colour still invalid, whether unparsable or from
    // defaults(), becomes yellow or red.
    if (!options.lastMoveMarkerColour.isValid()) options.lastMoveMarkerColour = QColor(255, 255, 0);
    if (!options.lastMoveNumberColour.isValid()) options.lastMoveNumberColour = QColor(255, 0, 0);
    // Called after endGroup because saveViewOptions opens kOtherGroup itself; inside the group the
    // keys would nest twice.
    if (!present) saveViewOptions(settings, options);
    return options;
}

void saveViewOptions(QSettings& settings, const ViewOptions& options) {
    settings.beginGroup(kOtherGroup);
    for (const auto& field : kBoolFields) {
        if (field.key) settings.setValue(field.key, options.*field.member);
    }
    settings.setValue("AutoplayInterval", options.autoplayInterval);
    // name() stores "#rrggbb", the form the loader parses back.
    settings.setValue("MarkerColor", options.lastMoveMarkerColour.name());
    settings.setValue("NumberColor", options.lastMoveNumberColour.name());
    for (const auto& field : kSoundFields) settings.setValue(field.key, options.*field.member);
    settings.setValue("ShowLastMoveNumbers", options.showLastMoveNumbers);
    settings.endGroup();
    settings.sync();
}

QString drawableFamily(const QString& storedFace) {
    if (QFontDatabase::hasFamily(storedFace)) return storedFace;
    // Stand-ins for faces that only exist on other systems.
    static const std::array<std::pair<const char*, QFont::StyleHint>, 3> kHints{{
        {"System", QFont::System},
        {"Microsoft Sans Serif", QFont::SansSerif},
        {"Impact", QFont::SansSerif},
    }};
    QFont::StyleHint hint = QFont::AnyStyle;
    for (const auto& [face, styleHint] : kHints) {
        // Compared without case, so "impact" matches "Impact".
        if (storedFace.compare(QLatin1String(face), Qt::CaseInsensitive) == 0) hint = styleHint;
    }
    if (hint == QFont::System) return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    // Any other missing face takes the first installed of these families, so the hint probe runs
    // only when none is installed.
    for (const char* family : {"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"}) {
        if (QFontDatabase::hasFamily(family)) return family;
    }
    QFont probe;
    probe.setStyleHint(hint);
    // QFontInfo reports the family the font matcher actually picked for the hint.
    return QFontInfo(probe).family();
}

QFont FontDescription::toQFont() const {
    QFont font(drawableFamily(face));
    font.setPixelSize(std::max(1, height));
    // Kept within 1..1000 before the cast, so a stored 0 becomes 1.
    font.setWeight(static_cast<QFont::Weight>(clamped(weight, 1, 1000)));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}

FontDescription FontDescription::fromQFont(const QFont& font, const QString& storedFace) {
    FontDescription description;
    // Keep the stored name when the dialog merely showed its stand-in.
    description.face = font.family() == drawableFamily(storedFace) ? storedFace : font.family();
    description.height = font.pixelSize() > 0 ? font.pixelSize()
                                              : qRound(font.pointSizeF() * 96.0 / 72.0);
    description.weight = font.weight();
    description.italic = font.italic();
    description.underline = font.underline();
    description.strikeOut = font.strikeOut();
    return description;
}

namespace {

// Each key falls back to the member's current value, so a missing key keeps the default passed in.
void loadFont(QSettings& settings, const char* name, FontDescription& font) {
    settings.beginGroup(name);
    font.face = settings.value("Face", font.face).toString();
    font.height = settings.value("Height", font.height).toInt();
    font.weight = settings.value("Weight", font.weight).toInt();
    font.italic = settings.value("Italic", font.italic).toBool();
    font.underline = settings.value("Underline", font.underline).toBool();
    font.strikeOut = settings.value("StrikeOut", font.strikeOut).toBool();
    settings.endGroup();
}

void saveFont(QSettings& settings, const char* name, const FontDescription& font) {
    settings.beginGroup(name);
    settings.setValue("Face", font.face);
    settings.setValue("Height", font.height);
    settings.setValue("Weight", font.weight);
    settings.setValue("Italic", font.italic);
    settings.setValue("Underline", font.underline);
    settings.setValue("StrikeOut", font.strikeOut);
    settings.endGroup();
}

}  // namespace

FontSettings loadFontSettings(QSettings& settings) {
    FontSettings fonts;
    settings.beginGroup(kFontGroup);
    // Tested before loading; a missing Edit/Face means the group was never saved, and the defaults
    // are written back.
    const bool present = settings.contains("Edit/Face");
    loadFont(settings, "Edit", fonts.edit);
    loadFont(settings, "Stone", fonts.stone);
    loadFont(settings, "Print", fonts.print);
    settings.endGroup();
    if (!present) saveFontSettings(settings, fonts);
    return fonts;
}

void saveFontSettings(QSettings& settings, const FontSettings& fonts) {
    settings.beginGroup(kFontGroup);
    saveFont(settings, "Edit", fonts.edit);
    saveFont(settings, "Stone", fonts.stone);
    saveFont(settings, "Print", fonts.print);
    settings.endGroup();
    settings.sync();
}

QStringList RecentFiles::load(QSettings& settings) {
    QStringList files;
    settings.beginGroup("Recent File List");
    // Keys run from File1 to File{kMax}; empty entries are skipped, so gaps close up.
    for (int i = 1; i <= kMax; ++i) {
        const QString file = settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (!file.isEmpty()) files << file;
    }
    settings.endGroup();
    return files;
}

void RecentFiles::save(QSettings& settings, const QStringList& files) {
    settings.beginGroup("Recent File List");
    // Removing "" inside the group clears all its keys, so entries beyond the new list do not
    // survive.
    settings.remove("");
    for (int i = 0; i < files.size() && i < kMax; ++i) {
        settings.setValue(QStringLiteral("File%1").arg(i + 1), files[i]);
    }
    settings.endGroup();
    settings.sync();
}

QStringList RecentFiles::added(QStringList files, const QString& path) {
    // An existing path moves to the front instead of being duplicated: [a, b, c] plus b gives [b,
    // a, c].
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kMax) files.removeLast();
    return files;
}

// The GoSetIni constructor loads the file at once.
GoSetIni openGoSetIni() { return GoSetIni(goSetIniPath().toStdString()); }

void writeProgramPath(QSettings& settings) {
    // The stored folder ends with "/".
    settings.setValue("Settings/Path", QCoreApplication::applicationDirPath() + "/");
}

}  // namespace vanto::app_ui
