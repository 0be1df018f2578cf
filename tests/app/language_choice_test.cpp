/*
 * Tests how the Language enum maps to menu command ids, codes and translation file names. It also
 * covers the checked and enabled state of the language menu, switchLanguage with a loader callback
 * that reports whether a translation file loads, mapping from a desktop locale name, and how
 * startLanguage weighs a stored choice against the desktop.
 */
#include "app/language_choice.h"

#include <gtest/gtest.h>

#include <set>

#include "base/command_ids.h"

namespace vanto::app {
namespace {

TEST(LanguageChoice, CommandsCodesAndFilesBelongTogether) {
    struct Case {
        Language language;
        int command;
        const char* code;
        const char* file;
    };
    // Own uses code "en" and needs no file. The other languages load vanto_<code>.qm.
    const Case cases[] = {
        {Language::Own, cmd::kLanguageOwn, "en", ""},
        {Language::Japanese, cmd::kLanguageJapanese, "ja", "vanto_ja.qm"},
        {Language::Korean, cmd::kLanguageKorean, "ko", "vanto_ko.qm"},
        {Language::TraditionalChinese, cmd::kLanguageTraditionalChinese, "zh_TW", "vanto_zh_TW.qm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(languageCommand(c.language), c.command);
        EXPECT_EQ(languageOfCommand(c.command), c.language);
        EXPECT_EQ(languageCode(c.language), c.code);
        EXPECT_EQ(languageFromCode(c.code), c.language);
        EXPECT_EQ(translationFileName(c.language), c.file);
    }
    // The table holds every language, four in all, and each one maps in both directions.
    EXPECT_EQ(allLanguages().size(), std::size(cases));
    // A command that is not a language maps to nullopt, and a bare "zh" is not a known code.
    EXPECT_EQ(languageOfCommand(cmd::kOpen), std::nullopt);
    EXPECT_EQ(languageFromCode("zh"), std::nullopt);
    EXPECT_EQ(languageFromCode(""), std::nullopt);
}

TEST(LanguageChoice, OnlyTheCurrentLanguageIsCheckedAndDisabled) {
    for (Language current : allLanguages()) {
        int checked = 0;
        for (Language language : allLanguages()) {
            // For each current language, only its own entry is checked, and only that one is
            // disabled, so it cannot be chosen again.
            const CommandState state = languageCommandState(languageCommand(language), current);
            EXPECT_EQ(state.checked, language == current);
            EXPECT_EQ(state.enabled, language != current);
            checked += state.checked ? 1 : 0;
        }
        EXPECT_EQ(checked, 1);
    }
    // A command that is not a language is disabled.
    EXPECT_FALSE(languageCommandState(cmd::kOpen, Language::Own).enabled);
}

TEST(LanguageChoice, MissingFileKeepsTheLanguageAndNamesTheFile) {
    std::set<Language> tried;
    // The loader records each language it is asked for and always reports the file missing.
    const auto noFiles = [&](Language language) {
        tried.insert(language);
        return false;
    };
    const LanguageSwitch result = switchLanguage(cmd::kLanguageKorean, Language::Japanese, noFiles);
    EXPECT_EQ(result.outcome, LanguageSwitch::Outcome::FileMissing);
    EXPECT_EQ(result.language, Language::Japanese);
    // The message names the target's file, vanto_ko.qm, and the language stays Japanese.
    EXPECT_EQ(result.message, "Please Visit VanteloKifuStudio Homepage And Download vanto_ko.qm File");
    // Only Korean was tried: a failed load does not lead to loading any other file.
    EXPECT_EQ(tried, std::set<Language>{Language::Korean});

    // English needs no file: it always works.
    tried.clear();
    const LanguageSwitch back = switchLanguage(cmd::kLanguageOwn, Language::Japanese, noFiles);
    EXPECT_EQ(back.outcome, LanguageSwitch::Outcome::Switched);
    EXPECT_EQ(back.language, Language::Own);
    // The loader is never called for Own.
    EXPECT_TRUE(tried.empty());
}

TEST(LanguageChoice, SwitchLoadsOnlyWhenTheLanguageChanges) {
    int loads = 0;
    const auto load = [&](Language) {
        ++loads;
        return true;
    };
    // Switching from Own loads the file once and gives an empty message.
    const LanguageSwitch to = switchLanguage(cmd::kLanguageTraditionalChinese, Language::Own, load);
    EXPECT_EQ(to.outcome, LanguageSwitch::Outcome::Switched);
    EXPECT_EQ(to.language, Language::TraditionalChinese);
    EXPECT_TRUE(to.message.empty());
    const LanguageSwitch same =
        switchLanguage(cmd::kLanguageTraditionalChinese, Language::TraditionalChinese, load);
    // Choosing the current language again is Unchanged and loads nothing, as is a non-language
    // command such as kSave.
    EXPECT_EQ(same.outcome, LanguageSwitch::Outcome::Unchanged);
    const LanguageSwitch other = switchLanguage(cmd::kSave, Language::Korean, load);
    EXPECT_EQ(other.outcome, LanguageSwitch::Outcome::Unchanged);
    EXPECT_EQ(other.language, Language::Korean);
    // One load across all three calls shows that only the real change loaded a file.
    EXPECT_EQ(loads, 1);
}

TEST(LanguageChoice, DesktopLocaleNamesTheLanguage) {
    // The language part may be followed by '_' or '-', and an encoding suffix is ignored. Chinese
    // counts only with TW, HK or Hant. Three-letter codes that start with ja or ko do not match.
    const std::pair<const char*, Language> cases[] = {
        {"ja_JP", Language::Japanese},
        {"ja_JP.UTF-8", Language::Japanese},
        {"ja", Language::Japanese},
        {"ko-KR", Language::Korean},
        {"ko_KR.eucKR", Language::Korean},
        {"zh_TW", Language::TraditionalChinese},
        {"zh-Hant-HK", Language::TraditionalChinese},
        {"zh_HK.Big5", Language::TraditionalChinese},
        {"zh_CN", Language::Own},  // simplified Chinese has no translation
        {"zh_Hans_CN", Language::Own},
        {"en_US", Language::Own},
        {"C", Language::Own},
        {"", Language::Own},
        {"jav_ID", Language::Own},  // Javanese is not Japanese
        {"kok_IN", Language::Own},  // nor Konkani Korean
    };
    for (const auto& [name, language] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(languageForLocale(name), language);
    }
}

TEST(LanguageChoice, StartLanguageTakesTheStoredChoiceThenTheDesktop) {
    const auto all = [](Language) { return true; };
    const auto onlyKorean = [](Language language) { return language == Language::Korean; };
    const auto none = [](Language) { return false; };
    // First start: the desktop decides when its translation is there.
    EXPECT_EQ(startLanguage(std::nullopt, "ja_JP", all), Language::Japanese);
    // The desktop's language is used only when its file loads; here ja_JP gives Own.
    EXPECT_EQ(startLanguage(std::nullopt, "ja_JP", onlyKorean), Language::Own);
    EXPECT_EQ(startLanguage(std::nullopt, "de_DE", all), Language::Own);
    // A stored choice wins over the desktop, English included.
    EXPECT_EQ(startLanguage("ko", "ja_JP", all), Language::Korean);
    EXPECT_EQ(startLanguage("en", "ja_JP", all), Language::Own);
    // A stored language whose file has gone, or a code we do not know.
    EXPECT_EQ(startLanguage("ja", "ko_KR", onlyKorean), Language::Korean);
    EXPECT_EQ(startLanguage("ja", "ja_JP", none), Language::Own);
    EXPECT_EQ(startLanguage("xx", "zh_TW", all), Language::TraditionalChinese);
}

}  // namespace
}  // namespace vanto::app
