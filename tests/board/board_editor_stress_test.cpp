// The board editor survives long random sessions on every corpus record and
// on an empty tree: commands, clicks on and off the board, mode changes. The
// tree stays well formed and the selection valid.

#include <random>

#include "editor_fixture.h"
#include "record/game_record.h"
#include "support/test_paths.h"

namespace vanto {
namespace {

using test::EditorTest;

// The commands a session may run, from navigation to tools; one is picked at random each time a
// command step comes up.
const int kCommands[] = {
    cmd::kFirstMove, cmd::kPreviousMove, cmd::kNextMove, cmd::kLastMove, cmd::kPreviousVariation,
    cmd::kNextVariation, cmd::kPreviousComment, cmd::kNextComment, cmd::kJumpToMove, cmd::kTurnToMainDiagram,
    cmd::kFastBackward, cmd::kFastForward, cmd::kDeleteNode, cmd::kTenuki, cmd::kExchangeMove, cmd::kAddMainBranch,
    cmd::kAddSubBranch, cmd::kLoadFileToBranch, cmd::kPasteSgfToBranch, cmd::kCopyBranch, cmd::kRecountMode,
    cmd::kInsertMode, cmd::kModifyMode, cmd::kVariationMode, cmd::kReruriMode, cmd::kShowVariationMode,
    cmd::kShowNextMode, cmd::kNoShowVariationMode, cmd::kDisplayDeadStone, cmd::kAutomaticPlay,
    cmd::kTrain, cmd::kCountTerritory, cmd::kAddStone, cmd::kAddTriangle, cmd::kAddSquare,
    cmd::kAddX, cmd::kAddCircle, cmd::kAddLetter, cmd::kBlankMarkers, cmd::kSelectBoardArea,
};
// The modes a session may switch to directly. Counting is entered only through kCountTerritory
// from the command list.
const ViewMode kModes[] = {ViewMode::Browse, ViewMode::Normal, ViewMode::GeneralEdit, ViewMode::Network, ViewMode::DiagramInput};

// Counts the items reachable from the root without recursion.
size_t reachable(const CVariationTree& tree) {
    // Walks the tree in preorder. It goes down to the first child when there is one; otherwise it
    // climbs through parents until an item with a next sibling is found. The walk ends when the
    // climb runs out of parents.
    size_t n = 0;
    for (ItemHandle i = tree.root(); i != kNoItem;) {
        ++n;
        if (tree.hasChildren(i)) {
            i = tree.firstChild(i);
            continue;
        }
        while (i != kNoItem && tree.nextSibling(i) == kNoItem) i = tree.parent(i);
        if (i != kNoItem) i = tree.nextSibling(i);
    }
    return n;
}

struct StressTest : EditorTest {
    void session(unsigned seed, int steps) {
        // A fixed seed makes each session repeat exactly. The canned prompt answers and a
        // clipboard SGF holding two variations give the commands something to read.
        std::mt19937 rng(seed);
        auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        prompts.number = 7;
        prompts.text = "Q";
        clipboard.content = "(;B[aa];W[bb](;B[cc])(;B[dd]))";
        for (int step = 0; step < steps; ++step) {
            prompts.yesNo = {pick(2) == 0};
            const int size = tree.boardSize() + 2;
            // Coordinates run from 0 to boardSize+2, so some clicks fall on 0 or past the last
            // line, off the board.
            const int x = pick(size + 1), y = pick(size + 1);
            // Out of ten steps, three run a command, two left-click, and each other action gets
            // one.
            switch (pick(10)) {
                case 0: case 1: case 2: editor.execute(kCommands[pick(std::size(kCommands))]); break;
                case 3: case 4: editor.leftClick(x, y); break;
                case 5: editor.rightClick(x, y); break;
                case 6: editor.doubleClick(x, y); editor.wheel(pick(3) - 1); break;
                case 7: pick(2) ? editor.keyUp() : editor.keyDown(); editor.timerFired(); break;
                case 8: editor.setViewMode(kModes[pick(std::size(kModes))]); break;
                case 9: editor.autoPlayStep(); editor.execute(cmd::kNextMove); break;
            }
            const ItemHandle sel = tree.selection();
            // After every step the selection must be empty or a live item; the step number is
            // reported on failure.
            ASSERT_TRUE(sel == kNoItem || tree.isValid(sel)) << "step " << step;
        }
        // Every item the tree counts must be reachable from the root.
        EXPECT_EQ(reachable(tree), tree.itemCount());
    }
};

TEST_F(StressTest, RandomSessionsOnCorpusRecords) {
    const char* files[] = {"deep-variations.sgf", "wide-variations.sgf", "markup-19x19.sgf",
                           "problem-1-9x9.sgf",   "passes-25x25.sgf",    "setup-midgame-9x9.sgf",
                           "random-13x13.sgf",    "long-comments.sgf"};
    // The test is skipped when any corpus file is missing, and the message names the reason.
    if (const std::string why = test::missingCorpus({std::begin(files), std::end(files)}); !why.empty()) {
        GTEST_SKIP() << why;
    }
    int ran = 0;
    for (const char* name : files) {
        const auto path = test::corpusFile(name);
        ASSERT_TRUE(path) << name;
        CGameRecord reader(tree);
        ASSERT_TRUE(reader.readForDisplay(path->string()).ok()) << name;
        editor.recordLoaded();
        // Each file gets its own seed, starting at 11.
        session(static_cast<unsigned>(ran + 11), 300);
        ++ran;
    }
}

TEST_F(StressTest, RandomSessionsOnAnEmptyAndANewRecord) {
    // A cleared tree and a fresh 9 by 9 record are both run through sessions.
    tree.clear();
    editor.recordLoaded();
    session(3, 300);
    fresh(9);
    session(5, 600);
}

}  // namespace
}  // namespace vanto
