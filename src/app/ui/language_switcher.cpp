/*
 * Loads and swaps the Qt translators that put the program's texts into a chosen language, and
 * routes the core's texts through them as well. restore() picks the start language from the stored
 * key or the desktop locale. runCommand() switches on a language command and stores the choice.
 * Both go through install(), which keeps the old translators until the new file has loaded, so a
 * failed load leaves current_ and the installed translators as they were.
 */
#include "app/ui/language_switcher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/ui/app_paths.h"
#include "app/ui/app_settings.h"
#include "base/ui_text.h"

namespace vanto::app_ui {

namespace {

constexpr const char* kLanguageKey = "Settings/Language";

QString codeOf(app::Language language) { return QString::fromLatin1(app::languageCode(language)); }

// The core's texts in the language of the installed translators.
std::string translateCoreText(const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
}

}  // namespace

LanguageSwitcher::LanguageSwitcher(QString translationDir, QObject* parent)
    : QObject(parent),
      dir_(translationDir.isEmpty() ? resourcePath("translations") : std::move(translationDir)) {
    // From here on, the core asks this function for its texts; the destructor unhooks it before
    // the translators it reads are removed.
    setUiTextTranslator(&translateCoreText);
}

LanguageSwitcher::~LanguageSwitcher() {
    setUiTextTranslator(nullptr);
    removeInstalled();
}

bool LanguageSwitcher::translationAvailable(app::Language language) const {
    // The Own language needs no file, so it counts as available even when the translation folder
    // is empty or missing.
    if (language == app::Language::Own) return true;
    const QFileInfo file(dir_ + "/" + QString::fromStdString(app::translationFileName(language)));
    return file.isFile() && file.isReadable();
}

void LanguageSwitcher::restore(const QString& desktopLocale) {
    const auto settings = openSettings();
    std::optional<std::string> stored;
    // Only a key that is present counts as a stored choice; an absent key leaves the optional
    // empty, so startLanguage falls back to the desktop locale.
    if (settings->contains(kLanguageKey)) stored = settings->value(kLanguageKey).toString().toStdString();
    std::optional<std::string_view> storedView;
    if (stored) storedView = *stored;
    const app::Language wanted = app::startLanguage(
        storedView, desktopLocale.toStdString(), [this](app::Language l) { return translationAvailable(l); });
    // Asking for the language already in place reinstalls nothing and emits no signal.
    if (wanted == current_) return;
    // A file that is there but cannot be read as a translation leaves English.
    if (install(wanted)) {
        current_ = wanted;
        emit languageChanged(current_);
    }
}

app::LanguageSwitch LanguageSwitcher::runCommand(int commandId) {
    const app::LanguageSwitch result =
        app::switchLanguage(commandId, current_, [this](app::Language l) { return install(l); });
    if (result.outcome != app::LanguageSwitch::Outcome::Switched) return result;
    if (result.language == app::Language::Own) removeInstalled();
    current_ = result.language;
    // The choice is written only after a successful switch, so the next start's restore() finds a
    // language that did load.
    store();
    emit languageChanged(current_);
    return result;
}

bool LanguageSwitcher::install(app::Language language) {
    if (language == app::Language::Own) {
        removeInstalled();
        return true;
    }
    auto program = std::make_unique<QTranslator>();
    const QString file = QString::fromStdString(app::translationFileName(language));
    // A missing or unloadable program translation fails here, before anything installed is
    // touched, so the caller keeps the current language.
    if (!program->load(file, dir_)) return false;
    // Qt's own texts (standard buttons, file dialogs) when the system has them.
    auto qtBase = std::make_unique<QTranslator>();
    const QString qtFile = "qtbase_" + codeOf(language);
    // The qtbase file is optional: when the system lacks it, only the program's own texts change
    // language.
    const bool haveQtBase = qtBase->load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The old translations go only once the new one is known to load, so a
    // failed switch leaves the language as it was.
    removeInstalled();
    if (haveQtBase) {
        qtBase_ = std::move(qtBase);
        QCoreApplication::installTranslator(qtBase_.get());
    }
    program_ = std::move(program);
    QCoreApplication::installTranslator(program_.get());
    return true;
}

void LanguageSwitcher::removeInstalled() {
    // Each translator is taken off the application before its object is destroyed, so the
    // application never holds a pointer to a deleted translator.
    if (program_) QCoreApplication::removeTranslator(program_.get());
    if (qtBase_) QCoreApplication::removeTranslator(qtBase_.get());
    program_.reset();
    qtBase_.reset();
}

void LanguageSwitcher::store() const {
    const auto settings = openSettings();
    settings->setValue(kLanguageKey, codeOf(current_));
}

}  // namespace vanto::app_ui
