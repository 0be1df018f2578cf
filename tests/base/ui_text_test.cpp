#include "base/ui_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "base/file_reader.h"
#include "support/marked_ui_text.h"

namespace vanto {
namespace {

std::string shouting(const char* context, const char* english) {
    return std::string(context) + ":" + english;
}

TEST(UiText, AsWrittenUntilATranslatorIsSetAndAfterItIsRemoved) {
    EXPECT_EQ(uiText("Core", "Open"), "Open");
    setUiTextTranslator(&shouting);
    EXPECT_EQ(uiText("Core", "Open"), "Core:Open");
    setUiTextTranslator(nullptr);
    EXPECT_EQ(uiText("Core", "Open"), "Open");
}

TEST(UiText, FormatPutsEachValueWhereItsMarkerStands) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> args;
        const char* expected;
    };
    const Case cases[] = {
        {"%1 of %2 records", {"3", "10"}, "3 of 10 records"},
        {"%2 件中 %1 件", {"3", "10"}, "10 件中 3 件"},  // a translation may turn the order round
        {"100% done, %1", {"ok"}, "100% done, ok"},      // a '%' that is no marker stays
        {"%1 and %3", {"a"}, "a and %3"},                // a marker without a value stays
        {"ends with %", {}, "ends with %"},
        {"%1%1", {"x"}, "xx"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatText(c.pattern, c.args), c.expected) << c.pattern;
}

TEST(UiText, FailuresOfTheCoreAreToldInTheUsersLanguage) {
    const test::MarkedUiText translated;
    const std::string folder = std::filesystem::temp_directory_path().string();
    const Result<std::string> read = readRegularFile(folder);
    ASSERT_FALSE(read.ok());
    // The path stays as it is; the words and the kind of file are translated.
    EXPECT_EQ(read.reason(), "⟦cannot read " + folder + ": it is ⟦a folder⟧⟧");
}

}  // namespace
}  // namespace vanto
