// The try-play window's rules: the start path of the selected item, trial
// moves with captures and ko, the steps, Resume after overwriting the start
// path, and Save keeping the tried line as a variation of the record.
#include <gtest/gtest.h>

#include "board/try_play_session.h"
#include "board_ascii.h"
#include "editor_fixture.h"
#include "record/tree_navigation.h"

namespace vanto {
namespace {

// A ko on 5 lines: black to take at C2 (3, 2), then W[ae] and B[ee] elsewhere.
constexpr const char* kKoRecord = "(;GM[1]SZ[5]AB[ba][ab][bc]AW[ca][bb][db][cc];B[ee];W[ae])";

struct TryPlayTest : test::EditorTest {
    TryPlaySession session;

    void openAtLastMove() {
        openSgf(kKoRecord);
        editor.selectItem(move("ae"));
        session.open(TryPlaySession::startPathOf(tree, tree.selection()), 5, kColourBlack);
    }
    std::vector<std::string> rows() const { return test::asciiBoard(session.position()); }
    // (x, y, type) of the moves and setup stones on the path to an item.
    std::vector<std::tuple<int, int, int>> pathTo(ItemHandle item) const {
        std::vector<std::tuple<int, int, int>> out;
        for (const ElementRecord& r : TryPlaySession::startPathOf(tree, item).records)
            out.emplace_back(r.x, r.y, r.type);
        return out;
    }
};

TEST_F(TryPlayTest, OpensOnTheSelectedPositionAndPlaysWithCapturesAndKo) {
    openAtLastMove();
    EXPECT_EQ(session.startCount(), 9u);  // seven setup stones and two moves
    EXPECT_EQ(rows(), test::stripped({".XO..", "XO.O.", ".XO..", ".....", "O...X"}));
    EXPECT_EQ(session.colourToPlay(), kColourBlack);

    EXPECT_TRUE(session.play(3, 2));  // takes the ko
    EXPECT_EQ(rows(), test::stripped({".XO..", "X.XO.", ".XO..", ".....", "O...X"}));
    EXPECT_EQ(session.colourToPlay(), kColourWhite);
    EXPECT_FALSE(session.play(2, 2));  // the immediate retake
    EXPECT_FALSE(session.play(3, 2));  // occupied
    EXPECT_FALSE(session.play(0, 3));  // off the board
    EXPECT_FALSE(session.play(6, 1));
    EXPECT_EQ(session.lastCount(), 10u);
    EXPECT_TRUE(session.play(5, 1));
    EXPECT_TRUE(session.play(1, 4));
    EXPECT_TRUE(session.play(2, 2));  // the ko may be retaken now
    EXPECT_EQ(rows(), test::stripped({".XO.O", "XO.O.", ".XO..", "X....", "O...X"}));
    // The record is untouched.
    EXPECT_FALSE(editor.modified());
    EXPECT_EQ(nav::lastPosition(tree, tree.firstGame()), move("ae"));

    // Opening at the root or the game item shows an empty board.
    for (ItemHandle item : {tree.root(), tree.firstGame()}) {
        TryPlaySession empty;
        empty.open(TryPlaySession::startPathOf(tree, item), 5, kColourBlack);
        EXPECT_EQ(empty.startCount(), 0u);
        EXPECT_EQ(test::asciiBoard(empty.position()),
                  test::stripped({".....", ".....", ".....", ".....", "....."}));
    }
}

TEST_F(TryPlayTest, StepsStayWithinTheLineAndANewMoveDropsTheOldContinuation) {
    openAtLastMove();
    ASSERT_TRUE(session.play(3, 2));
    ASSERT_TRUE(session.play(5, 1));
    session.previous();
    EXPECT_EQ(session.currentCount(), 10u);
    EXPECT_EQ(session.position().colourAt(5, 1), kColourEmpty);
    EXPECT_EQ(session.colourToPlay(), kColourWhite);
    session.previous();  // the capture is taken back with the move
    EXPECT_EQ(session.position().colourAt(2, 2), kColourWhite);
    EXPECT_EQ(session.colourToPlay(), kColourBlack);
    session.next();
    session.next();
    session.next();  // at the last count: nothing
    EXPECT_EQ(session.currentCount(), 11u);
    session.begin();
    session.previous();  // at 0: nothing
    EXPECT_EQ(session.currentCount(), 0u);
    EXPECT_EQ(session.colourToPlay(), kColourBlack);
    session.end();
    EXPECT_EQ(session.currentCount(), 11u);
    EXPECT_EQ(session.position().colourAt(5, 1), kColourWhite);

    // Back two and a different move: the old line's last move is gone.
    session.previous();
    session.previous();
    ASSERT_TRUE(session.play(4, 4));
    EXPECT_EQ(session.lastCount(), 10u);
    session.end();
    EXPECT_EQ(session.currentCount(), 10u);
    EXPECT_EQ(session.position().colourAt(5, 1), kColourEmpty);
    EXPECT_EQ(session.entries().back(), (ElementRecord{4, 4, 0, 0, typeValue(PointType::BlackMove)}));
}

TEST_F(TryPlayTest, ResumeRestoresTheStartAfterItsEntriesWereOverwritten) {
    openAtLastMove();
    const std::vector<std::string> start = rows();
    session.previous();
    session.previous();  // before B[ee]
    ASSERT_TRUE(session.play(5, 5));
    ASSERT_TRUE(session.play(4, 5));
    EXPECT_EQ(session.lastCount(), 9u);
    session.resume();
    EXPECT_EQ(rows(), start);
    EXPECT_EQ(session.currentCount(), 9u);
    EXPECT_EQ(session.lastCount(), 9u);
    EXPECT_EQ(session.colourToPlay(), kColourBlack);
    EXPECT_TRUE(session.trialLine().moves.empty());
}

TEST_F(TryPlayTest, SaveAddsTheTriedLineAsAVariationAtTheStartNode) {
    openAtLastMove();
    const auto mainLine = pathTo(move("ae"));
    ASSERT_TRUE(session.play(3, 2));
    ASSERT_TRUE(session.play(5, 1));
    TryPlaySession::TrialLine line = session.trialLine();
    EXPECT_EQ(line.anchor, move("ae"));
    ASSERT_TRUE(editor.addTrialLine(line.game, line.anchor, line.moves));
    EXPECT_TRUE(editor.modified());
    auto expected = mainLine;
    expected.emplace_back(3, 2, typeValue(PointType::BlackMove));
    expected.emplace_back(5, 1, typeValue(PointType::WhiteMove));
    EXPECT_EQ(pathTo(editor.currentItem()), expected);
    // The line is one undo step. (At the end of the main line the variation
    // is the only continuation: it continues the line.)
    EXPECT_EQ(editor.undoName(), "Try Play");
    editor.undo();
    EXPECT_FALSE(editor.modified());
    EXPECT_EQ(pathTo(nav::lastPosition(tree, tree.firstGame())), mainLine);

    // A line that leaves the start path before its end branches there.
    session.resume();
    session.previous();  // before W[ae]
    ASSERT_TRUE(session.play(1, 1));
    line = session.trialLine();
    EXPECT_EQ(line.anchor, move("ee"));
    ASSERT_TRUE(editor.addTrialLine(line.game, line.anchor, line.moves));
    expected.assign(mainLine.begin(), mainLine.end() - 1);
    expected.emplace_back(1, 1, typeValue(PointType::WhiteMove));
    EXPECT_EQ(pathTo(editor.currentItem()), expected);
    EXPECT_EQ(pathTo(nav::lastPosition(tree, tree.firstGame())), mainLine);
    // Nothing new to keep: nothing added.
    session.resume();
    EXPECT_FALSE(editor.addTrialLine(line.game, session.trialLine().anchor, session.trialLine().moves));
}

TEST_F(TryPlayTest, TheLineFromTheGameStartGoesBeforeTheFirstMove) {
    openSgf("(;GM[1]SZ[9];B[ee];W[cc])");
    session.open(TryPlaySession::startPathOf(tree, tree.root()), 9, kColourBlack);
    ASSERT_TRUE(session.play(3, 3));
    const TryPlaySession::TrialLine line = session.trialLine();
    EXPECT_EQ(line.anchor, kNoItem);
    ASSERT_TRUE(editor.addTrialLine(line.game, line.anchor, line.moves));
    EXPECT_EQ(pathTo(editor.currentItem()), (std::vector<std::tuple<int, int, int>>{{3, 3, 1}}));
    EXPECT_EQ(pathTo(nav::lastPosition(tree, tree.firstGame())),
              (std::vector<std::tuple<int, int, int>>{{5, 5, 1}, {3, 3, 0}}));
}

TEST(TryPlayPattern, ThePatternBoardHasNineteenLinesAndAlternatesColours) {
    TryPlaySession s;
    s.openPattern();
    EXPECT_EQ(s.boardSize(), 19);
    ASSERT_TRUE(s.play(16, 4));
    ASSERT_TRUE(s.play(4, 16));
    EXPECT_EQ(s.entries()[1].type, typeValue(PointType::WhiteMove));
    s.clear();
    EXPECT_TRUE(s.entries().empty());
    EXPECT_EQ(s.colourToPlay(), kColourBlack);
    // No fixed limit on the entries: a start path of 1,500 passes and more.
    TryPlaySession::StartPath passes;
    for (int i = 0; i < 1500; ++i) {
        passes.records.push_back(
            {kPass, kPass, i + 1, 0, typeValue(i % 2 ? PointType::WhiteMove : PointType::BlackMove)});
        passes.items.push_back(kNoItem);
    }
    s.open(passes, 19, kColourBlack);
    ASSERT_TRUE(s.play(10, 10));
    EXPECT_EQ(s.lastCount(), 1501u);
    s.previous();
    s.end();
    EXPECT_EQ(s.position().colourAt(10, 10), kColourBlack);
}

}  // namespace
}  // namespace vanto
