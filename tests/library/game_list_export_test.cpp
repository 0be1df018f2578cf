// Export of game list rows: the names each source gives, names made safe
// for the file system, and files never replaced (a second record of the
// same name gets " (2)").
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "library/game_list_export.h"
#include "library/game_list_fill.h"
#include "library_fixture.h"

using namespace vanto;
using namespace vanto::library;
namespace fs = std::filesystem;

namespace {

GameSlot slotOf(const std::string& event, const std::string& black, const std::string& white) {
    GameSlot s;
    s.texts.set(SlotTexts::Event, event);
    s.texts.set(SlotTexts::Black, black);
    s.texts.set(SlotTexts::White, white);
    return s;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

// Row 1 has no event and no white player, and row 2 has slashes in its event and black player, so
// the cases cover both index fallbacks and the replacement of unsafe characters.
TEST(GameListExport, NamesFollowTheSourceAndFallBackToTheIndex) {
    GameList list;
    list.add(slotOf("Honinbo", "Cho", "Lee"));
    list.add(slotOf("", "Cho", ""));
    list.add(slotOf("a/b", "x/y", "z"));
    using S = ExportNaming::Source;
    struct Case {
        size_t row;
        S source;
        std::string expected;
    };
    // Traced: row 0 by Event gives "Honinbo" between the prefix and suffix; BlackVsWhite joins
    // "Cho", "vs" and "Lee" with no spaces; Index gives indexText(0), "00000"; row 1 falls back to
    // "00001" for both sources; in row 2 each "/" becomes "_".
    const Case cases[] = {
        {0, S::Event, "pre-Honinbo-post"},      {0, S::BlackVsWhite, "pre-ChovsLee-post"},
        {0, S::Index, "pre-00000-post"},        {1, S::Event, "pre-00001-post"},
        {1, S::BlackVsWhite, "pre-00001-post"},  // no white player: the index
        {2, S::Event, "pre-a_b-post"},          {2, S::BlackVsWhite, "pre-x_yvsz-post"},
    };
    for (const Case& c : cases) {
        // The source, prefix and suffix are given in that order, and the prefix and suffix are
        // kept exactly as they are, dashes included.
        ExportNaming naming{c.source, "pre-", "-post"};
        // The source is printed as a number so that a failure names its case.
        EXPECT_EQ(exportName(list, c.row, naming), c.expected) << c.row << " " << int(c.source);
    }
}

// With the default naming each file is named after its event, so two "Cup" records and a "Cup.sgf"
// already in the folder must produce numbered names.
TEST(GameListExport, SameNamesAndFilesThereGetNumberedNeverReplaced) {
    test::LibraryFixture fx("export_numbered");
    const fs::path out = fx.root / "out";
    fs::create_directories(out);
    // This file is already there before the export, and its content must still be "mine"
    // afterwards.
    std::ofstream(out / "Cup.sgf") << "mine";
    const auto report = fx.import({fx.write("a.sgf", test::sgfGame("A", "B", "Cup")),
                                   fx.write("b.sgf", test::sgfGame("C", "D", "Cup")),
                                   fx.write("c.sgf", test::sgfGame("E", "F", "Other"))});
    GameList list;
    ASSERT_TRUE(fillGameList(fx.files, {}, list));
    ASSERT_EQ(list.rowCount(), 3u);
    size_t calls = 0;
    // The progress callback stores the count it is given, so after the run it holds the last
    // count, which must be 3, one per row.
    const ExportReport done = exportGameRows(fx.files, list, {0, 1, 2}, out, {}, [&](size_t n) {
        calls = n;
        return true;
    });
    EXPECT_EQ(calls, 3u);
    EXPECT_TRUE(done.failedRows.empty());
    ASSERT_EQ(done.written.size(), 3u);
    // Numbering starts at " (2)" because "Cup.sgf" is taken; the second Cup record then gets "
    // (3)".
    EXPECT_EQ(done.written[0], out / "Cup (2).sgf");
    EXPECT_EQ(done.written[1], out / "Cup (3).sgf");
    EXPECT_EQ(done.written[2], out / "Other.sgf");
    EXPECT_EQ(readAll(out / "Cup.sgf"), "mine");
    EXPECT_EQ(readAll(out / "Cup (2).sgf"), test::sgfGame("A", "B", "Cup"));
    EXPECT_EQ(readAll(out / "Cup (3).sgf"), test::sgfGame("C", "D", "Cup"));
    (void)report;
}

// A row with a file path is exported by copying that file; a row without one is read from the
// library by its id.
TEST(GameListExport, FileRowsAreCopiedAndAFailureGoesOnWithTheNextRow) {
    test::LibraryFixture fx("export_files");
    const fs::path out = fx.root / "out";
    fs::create_directories(out);
    GameList list;
    GameSlot file = slotOf("Kept", "A", "B");
    file.texts.set(SlotTexts::FilePath, fx.write("kept.sgf", "(;EV[Kept])"));
    list.add(file);
    GameSlot gone = slotOf("Gone", "A", "B");
    // This row has no file path and an id that no imported record has, so the export cannot find
    // it.
    gone.id = 4242;  // no such record
    list.add(gone);
    GameSlot missing = slotOf("Missing", "A", "B");
    // This file path points at a file that was never written.
    missing.texts.set(SlotTexts::FilePath, (fx.root / "nowhere.sgf").string());
    list.add(missing);
    // Rows are given as 2, 1, 0, and failedRows lists the failures in that order (2, then 1),
    // while row 0 still gets written.
    const ExportReport done = exportGameRows(fx.files, list, {2, 1, 0}, out, {});
    EXPECT_EQ(done.failedRows, (std::vector<size_t>{2, 1}));
    ASSERT_EQ(done.written.size(), 1u);
    EXPECT_EQ(readAll(out / "Kept.sgf"), "(;EV[Kept])");
    EXPECT_TRUE(fs::exists(file.filePath()));  // copied, not moved
}
