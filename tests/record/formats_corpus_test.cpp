// Every reader of this folder survives the shared stress corpus, whatever
// format detection says about each file.
#include <gtest/gtest.h>

#include <filesystem>

#include "record/format_detect.h"
#include "record/formats/flat_readers.h"
#include "record/formats/vlo_format.h"
#include "support/test_paths.h"
#include "tools/user_prompt.h"

namespace vanto::formats {
namespace {

TEST(FormatsCorpus, EveryReaderSurvivesEveryFile) {
    auto readme = test::corpusFile("README.md");
    if (!readme) GTEST_SKIP() << "no corpus";
    SilentPrompt prompt;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(readme->parent_path())) {
        if (!entry.is_regular_file()) continue;
        std::string bytes = test::readFile(entry.path());
        ++files;
        const int code = detectFormat(bytes);
        if (entry.path().extension() == ".sgf") {
            EXPECT_EQ(code, kFormatSgf) << entry.path();
        }
        for (int reader : {2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 23}) {
            MoveList list;
            readFlatFormat(reader, bytes, list, &prompt);
            CVariationTree tree;
            buildTreeFromMoveList(list, tree);
            EXPECT_LE(list.count(), MoveList::kCapacity);
        }
        vloBodyText(bytes);
        EXPECT_EQ(unscrambleVloBody(scrambleVloBody(bytes)), bytes) << entry.path();
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace vanto::formats
