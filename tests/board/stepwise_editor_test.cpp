// The board editor over the stepwise rebuild against the same editor over
// the full replay: two sessions on identical records get the same random
// commands, clicks, edits, transforms, undos and redos, and must show the same
// position, state and counts after every one of them.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/command_ids.h"
#include "board/board_editor.h"
#include "board/random_record.h"
#include "board/rebuild_compare.h"
#include "editor_fixture.h"
#include "record/game_record.h"
#include "support/test_paths.h"

namespace vanto {
namespace {

// The full command list for the rarer random picks. Each id is executed on both sessions alike,
// and commands that ask a question or paste get the scripted answers and clipboard that Session
// sets up.
const int kCommands[] = {
    cmd::kFirstMove,
    cmd::kPreviousMove,
    cmd::kNextMove,
    cmd::kLastMove,
    cmd::kPreviousVariation,
    cmd::kNextVariation,
    cmd::kPreviousComment,
    cmd::kNextComment,
    cmd::kJumpToMove,
    cmd::kTurnToMainDiagram,
    cmd::kFastBackward,
    cmd::kFastForward,
    cmd::kStepBack,
    cmd::kStepForward,
    cmd::kPreviousAlternative,
    cmd::kNextAlternative,
    cmd::kLineStart,
    cmd::kLineEnd,
    cmd::kStepBackTen,
    cmd::kStepForwardTen,
    cmd::kUndo,
    cmd::kRedo,
    cmd::kDeleteNode,
    cmd::kTenuki,
    cmd::kExchangeMove,
    cmd::kAddMainBranch,
    cmd::kAddSubBranch,
    cmd::kPasteSgfToBranch,
    cmd::kRecountMode,
    cmd::kInsertMode,
    cmd::kModifyMode,
    cmd::kVariationMode,
    cmd::kShowVariationMode,
    cmd::kShowNextMode,
    cmd::kNoShowVariationMode,
    cmd::kDisplayDeadStone,
    cmd::kTrain,
    cmd::kCountTerritory,
    cmd::kAddStone,
    cmd::kAddTriangle,
    cmd::kAddSquare,
    cmd::kAddX,
    cmd::kAddCircle,
    cmd::kAddLetter,
    cmd::kBlankMarkers,
};
// Navigation and undo come more often than the rest.
const int kSteps[] = {cmd::kStepBack,  cmd::kStepForward,    cmd::kNextMove, cmd::kPreviousMove,
                      cmd::kUndo,      cmd::kRedo,           cmd::kLastMove, cmd::kStepBackTen,
                      cmd::kLineStart, cmd::kNextAlternative};
// session() picks one of these at random and sets that same mode on both editors.
const ViewMode kModes[] = {ViewMode::Browse, ViewMode::Normal, ViewMode::GeneralEdit};

// One editor over its own record and position.
struct Session {
    // Each session gets its own prompt and clipboard with the same fixed answers (the number 7,
    // the text "Q" and a small record with two variations to paste), so prompted and paste
    // commands do the same in both.
    explicit Session(RebuildMethod method) : position(method) {
        editor.setPrompt(&prompts);
        editor.setClipboard(&clipboard);
        prompts.number = 7;
        prompts.text = "Q";
        clipboard.content = "(;B[aa];W[bb](;B[cc])(;B[dd]))";
    }
    CVariationTree tree;
    DocumentPosition position;
    // Declared after tree and position because members are constructed in declaration order, and
    // the editor takes both at construction.
    BoardEditor editor{tree, position};
    test::ScriptedPrompt prompts;
    test::MemoryClipboard clipboard;
};

class StepwiseEditorTest : public ::testing::Test {
protected:
    // The two sessions differ only in rebuild method: stepwise against full replay.
    Session stepwise{RebuildMethod::Stepwise};
    Session replayed{RebuildMethod::FullReplay};

    // Runs the action on the stepwise session first, then the replayed one. Callers draw every
    // random value before calling this, so both sessions get the same value.
    void both(const std::function<void(Session&)>& action) {
        action(stepwise);
        action(replayed);
    }

    std::string differences() const {
        std::string out;
        // A record that went apart would make the rest meaningless, so item counts come first.
        // Then come the current item, position and state through rebuildDifferences, the count
        // texts and each point's region owner.
        if (stepwise.tree.itemCount() != replayed.tree.itemCount()) out += "the records went apart\n";
        if (stepwise.editor.currentItem() != replayed.editor.currentItem()) out += "current item\n";
        out += test::rebuildDifferences(stepwise.position, replayed.position);
        const CountTexts &a = stepwise.editor.countTexts(), &b = replayed.editor.countTexts();
        if (a.area != b.area || a.territory != b.territory || a.full != b.full) out += "count texts\n";
        const BoardPosition &p = stepwise.position.position(), &q = replayed.position.position();
        for (int x = 1; x <= p.size(); ++x) {
            for (int y = 1; y <= p.size(); ++y) {
                // One line is appended per differing point, so the text may repeat.
                if (p.regionOwnerAt(x, y) != q.regionOwnerAt(x, y)) out += "region owner\n";
            }
        }
        return out;
    }

    void session(unsigned seed, int steps) {
        // A generator of its own, so the stream of steps depends only on the seed passed in.
        std::mt19937 rng(seed);
        auto pick = [&rng](size_t n) { return static_cast<int>(rng() % n); };
        ASSERT_EQ(differences(), "");
        for (int step = 0; step < steps; ++step) {
            // Drawn once per step, true two times in three, and scripted into both prompts before
            // the action, so any yes/no question gets the same answer in both.
            const bool yes = pick(3) != 0;
            both([&](Session& s) { s.prompts.yesNo = {yes}; });
            const int size = stepwise.position.boardSize();
            // Drawn on every step, clicking or not, in the range 1 to the stepwise board's current
            // size, so each step takes the same draws.
            const int x = pick(static_cast<size_t>(size)) + 1, y = pick(static_cast<size_t>(size)) + 1;
            // Weights out of 21: 6 frequent steps, 3 any command, 4 left clicks, then 1 right
            // click, 2 selections, 1 mode, 1 count with a click, 1 comment, 1 transform and 1
            // timer.
            const int k = pick(21);
            if (k < 6) {
                const int id = kSteps[pick(std::size(kSteps))];
                both([&](Session& s) { s.editor.execute(id); });
            } else if (k < 9) {
                const int id = kCommands[pick(std::size(kCommands))];
                both([&](Session& s) { s.editor.execute(id); });
            } else if (k < 13) {
                both([&](Session& s) { s.editor.leftClick(x, y); });
            } else if (k < 14) {
                both([&](Session& s) { s.editor.rightClick(x, y); });
            } else if (k < 16) {
                std::vector<ItemHandle> items;
                // Items are listed from the stepwise tree in walk order, and the chosen handle
                // goes to both editors.
                for (ItemHandle i = stepwise.tree.root(); i != kNoItem; i = stepwise.tree.nextInWalk(i))
                    items.push_back(i);
                const ItemHandle item = items[pick(items.size())];
                both([&](Session& s) { s.editor.selectItem(item); });
            } else if (k < 17) {
                const ViewMode mode = kModes[pick(std::size(kModes))];
                both([&](Session& s) { s.editor.setViewMode(mode); });
            } else if (k < 18) {
                both([&](Session& s) {
                    s.editor.execute(cmd::kCountTerritory);
                    s.editor.leftClick(x, y);
                });
            } else if (k < 19) {
                const std::string text = "comment " + std::to_string(step);
                both([&](Session& s) { s.editor.setComment(s.editor.currentItem(), text); });
            } else if (k < 20) {
                // pick(3) yields one of the first three transform values.
                const auto transform = static_cast<BoardTransform>(pick(3));
                both([&](Session& s) { s.editor.transformRecord(transform); });
            } else {
                both([&](Session& s) { s.editor.timerFired(); });
            }
            // Stops at the first step where the sessions differ, reporting the step and the choice
            // k.
            ASSERT_EQ(differences(), "") << "step " << step << " (choice " << k << ")";
        }
    }
};

TEST_F(StepwiseEditorTest, AgreesOnCorpusRecords) {
    const char* files[] = {"deep-variations.sgf", "wide-variations.sgf",   "markup-19x19.sgf",
                           "problem-4-25x25.sgf", "setup-midgame-9x9.sgf", "random-13x13.sgf",
                           "passes-9x9.sgf",      "collection-1000.sgf"};
    // The whole test is skipped when any listed corpus file is missing.
    if (const std::string why = test::missingCorpus({std::begin(files), std::end(files)}); !why.empty()) {
        GTEST_SKIP() << why;
    }
    // Files get seeds 1, 2 and so on, so each command stream differs per file yet can be
    // reproduced.
    unsigned seed = 1;
    for (const char* name : files) {
        SCOPED_TRACE(name);
        const auto path = test::corpusFile(name);
        both([&](Session& s) {
            CGameRecord reader(s.tree);
            ASSERT_TRUE(reader.readForDisplay(path->string()).ok());
            s.editor.recordLoaded();
        });
        session(seed++, 400);
    }
}

TEST_F(StepwiseEditorTest, AgreesOnGeneratedRecordsWhileEditing) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        both([&](Session& s) {
            // Odd seeds build two games and even seeds one, each about 80 items. The temporary
            // RandomRecord fills the tree in its constructor. Even seeds also start in Normal
            // view.
            test::RandomRecord(s.tree, seed, 1 + static_cast<int>(seed % 2), 80);
            s.editor.recordLoaded();
            if (seed % 2 == 0) s.editor.setViewMode(ViewMode::Normal);
        });
        // Multiplying by 31 keeps the command seeds (31 to 186) apart from the record seeds 1 to
        // 6.
        session(seed * 31, 1500);
    }
}

}  // namespace
}  // namespace vanto
