#pragma once
// LanguageSwitcher: puts the program's texts into the chosen language while
// it runs. It installs the translation file of the language (and Qt's own,
// for the standard buttons, when the system has it) on the application;
// Qt then sends every window a LanguageChange and each builds its texts
// again. The choice is stored in the settings ("Settings/Language") and
// taken up at the next start. The rules are in app/language_choice.h.

#include <QObject>
#include <QString>
#include <memory>

#include "app/language_choice.h"

class QTranslator;

namespace vanto::app_ui {

class LanguageSwitcher : public QObject {
    Q_OBJECT
public:
    // translationDir: where the "vanto_<code>.qm" files are; by default the
    // resource folder's "translations".
    explicit LanguageSwitcher(QString translationDir = {}, QObject* parent = nullptr);
    // Takes the translations off the application again.
    ~LanguageSwitcher() override;

    app::Language current() const { return current_; }
    QString translationDir() const { return dir_; }
    void setTranslationDir(const QString& dir) { dir_ = dir; }
    bool translationAvailable(app::Language language) const;

    // At start: the stored language, else the desktop's (a locale name
    // such as "ja_JP") when there is a translation, else English.
    void restore(const QString& desktopLocale);
    // A language command: switches and stores the choice. On a missing file
    // the language stays and the result carries the message.
    app::LanguageSwitch runCommand(int commandId);

signals:
    void languageChanged(vanto::app::Language language);

private:
    bool install(app::Language language);
    void removeInstalled();
    void store() const;

    QString dir_;
    app::Language current_ = app::Language::Own;
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qtBase_;
};

}  // namespace vanto::app_ui
