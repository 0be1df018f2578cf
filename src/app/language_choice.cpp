/*
 * Maps each Language to its settings code, menu command and native menu text through the one table
 * kLanguages. The table's order is the order allLanguages() returns. Lookups walk the table, and a
 * Language missing from it falls back to the first row. languageForLocale turns a desktop locale
 * name into a Language. startLanguage and switchLanguage combine the stored choice and that locale
 * with a caller-supplied check or loader, so file access stays with the caller.
 */
#include "app/language_choice.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/command_ids.h"
#include "base/ui_text.h"

namespace vanto::app {

namespace {

struct LanguageRow {
    Language language;
    std::string_view code;
    int command;
    std::string_view menuText;
};

// English is the first row; rowOf falls back to it, so a value absent from the table behaves as
// English.
constexpr std::array kLanguages{
    LanguageRow{Language::Own, "en", cmd::kLanguageOwn, "English"},
    LanguageRow{Language::Japanese, "ja", cmd::kLanguageJapanese, "日本語"},
    LanguageRow{Language::Korean, "ko", cmd::kLanguageKorean, "한국어"},
    LanguageRow{Language::TraditionalChinese, "zh_TW", cmd::kLanguageTraditionalChinese, "繁體中文"},
};

const LanguageRow& rowOf(Language language) {
    for (const auto& row : kLanguages) {
        if (row.language == language) return row;
    }
    return kLanguages.front();
}

// Lowercases and turns '-' into '_': "zh-Hant-HK" becomes "zh_hant_hk", the form the marks in
// languageForLocale expect.
std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return c == '-' ? '_' : static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

const std::vector<Language>& allLanguages() {
    // Built once, on the first call, from the table's order.
    static const std::vector<Language> kAll = [] {
        std::vector<Language> all;
        for (const auto& row : kLanguages) all.push_back(row.language);
        return all;
    }();
    return kAll;
}

std::string_view languageCode(Language language) { return rowOf(language).code; }

std::optional<Language> languageFromCode(std::string_view code) {
    for (const auto& row : kLanguages) {
        // Exact, case-sensitive match: "zh_tw" or "JA" give nullopt.
        if (row.code == code) return row.language;
    }
    return std::nullopt;
}

std::string translationFileName(Language language) {
    if (language == Language::Own) return {};
    // Korean gives "vanto_ko.qm".
    return "vanto_" + std::string(languageCode(language)) + ".qm";
}

int languageCommand(Language language) { return rowOf(language).command; }

std::optional<Language> languageOfCommand(int id) {
    for (const auto& row : kLanguages) {
        if (row.command == id) return row.language;
    }
    return std::nullopt;
}

std::string_view languageMenuText(Language language) { return rowOf(language).menuText; }

CommandState languageCommandState(int id, Language current) {
    const auto language = languageOfCommand(id);
    // An id that is not a language command gets a default-constructed state.
    if (!language) return {};
    const bool isCurrent = *language == current;
    return {!isCurrent, isCurrent};
}

std::string missingTranslationMessage(std::string_view fileName) {
    return formatText(uiText("App", "Please Visit VanteloKifuStudio Homepage And Download %1 File"),
                      {fileName});
}

Language languageForLocale(std::string_view localeName) {
    // "ja_JP.UTF-8" and "ko-KR@euro": the part before the codeset counts.
    const std::string name = lowered(localeName.substr(0, localeName.find_first_of(".@")));
    // "ko_kr" gives "ko"; a name with no '_' is taken whole.
    const std::string lang = name.substr(0, name.find('_'));
    if (lang == "ja") return Language::Japanese;
    if (lang == "ko") return Language::Korean;
    if (lang == "zh") {
        // Traditional characters: Taiwan, Hong Kong, Macao or the Hant script.
        // Simplified Chinese has no translation of its own.
        const std::string rest = name.substr(2);
        for (const char* mark : {"_hant", "_tw", "_hk", "_mo"}) {
            // A mark anywhere counts: "zh_HK" is traditional, while "zh_CN" and "zh" fall through
            // to English.
            if (rest.find(mark) != std::string::npos) return Language::TraditionalChinese;
        }
    }
    return Language::Own;
}

Language startLanguage(std::optional<std::string_view> storedCode, std::string_view desktopLocale,
                       const std::function<bool(Language)>& translationAvailable) {
    const auto usable = [&](Language language) {
        // English never consults the callback.
        return language == Language::Own || translationAvailable(language);
    };
    if (storedCode) {
        // An unknown stored code, or one whose file is gone, falls through to the desktop locale.
        if (auto stored = languageFromCode(*storedCode); stored && usable(*stored)) return *stored;
    }
    const Language desktop = languageForLocale(desktopLocale);
    return usable(desktop) ? desktop : Language::Own;
}

LanguageSwitch switchLanguage(int commandId, Language current,
                              const std::function<bool(Language)>& loadTranslation) {
    LanguageSwitch result;
    result.language = current;
    const auto wanted = languageOfCommand(commandId);
    // An unknown id or the current language leaves the outcome Unchanged and calls no loader.
    if (!wanted || *wanted == current) return result;
    // English needs no file, so switching to it always succeeds.
    if (*wanted != Language::Own && !loadTranslation(*wanted)) {
        result.outcome = LanguageSwitch::Outcome::FileMissing;
        result.message = missingTranslationMessage(translationFileName(*wanted));
        return result;
    }
    result.outcome = LanguageSwitch::Outcome::Switched;
    result.language = *wanted;
    return result;
}

}  // namespace vanto::app
