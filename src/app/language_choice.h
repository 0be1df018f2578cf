#pragma once
// The program's languages and the rules of switching between them.
//
// The language numbers are the application's own: 0 Japanese, 1 Korean,
// 2 the program's own texts (English), 3 traditional Chinese. Each language
// but English comes from a translation file "vanto_<code>.qm" in the
// resource folder; a language whose file is missing cannot be chosen and
// the language stays as it was.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/command_state.h"

namespace vanto::app {

enum class Language { Japanese = 0, Korean = 1, Own = 2, TraditionalChinese = 3 };

// Every language, in the order of the Language menu.
const std::vector<Language>& allLanguages();

// The code stored in the settings and used in file names: "en", "ja", "ko", "zh_TW".
std::string_view languageCode(Language language);
std::optional<Language> languageFromCode(std::string_view code);

// The translation file of a language ("vanto_ja.qm"); "" for English.
std::string translationFileName(Language language);

// The menu command that chooses the language, and back.
int languageCommand(Language language);
std::optional<Language> languageOfCommand(int id);
// The menu text, written in the language itself ("日本語").
std::string_view languageMenuText(Language language);

// A language command is checked and disabled while its language is current.
CommandState languageCommandState(int id, Language current);

// The message shown when a translation file cannot be loaded.
std::string missingTranslationMessage(std::string_view fileName);

// The language of a locale name as the desktop gives it ("ja_JP", "zh_TW",
// "zh_Hant_HK", "ko-KR"); English for every other one.
Language languageForLocale(std::string_view localeName);

// Which language to start in: the stored choice when there is one and it can
// be loaded, else (first start, or a stored language whose file has gone) the
// desktop's language when its file is there, else English.
// translationAvailable(language) tells whether the file can be loaded.
Language startLanguage(std::optional<std::string_view> storedCode, std::string_view desktopLocale,
                       const std::function<bool(Language)>& translationAvailable);

// What a language command asks for.
struct LanguageSwitch {
    enum class Outcome { Unchanged, Switched, FileMissing };
    Outcome outcome = Outcome::Unchanged;
    Language language = Language::Own;  // the language after the command
    std::string message;                // for FileMissing
};

// Carries out a language command: loadTranslation(language) installs the
// language's file and tells whether it worked (never called for English).
// On failure the language stays as it was and the message names the file.
LanguageSwitch switchLanguage(int commandId, Language current,
                              const std::function<bool(Language)>& loadTranslation);

}  // namespace vanto::app
