/*
 * Tests that placements noted in a PlacementJournal act as plain BoardPosition placements do and
 * can be taken back. A seeded random stream of items on a 5-line board goes into a journaled and a
 * plain position, and snapshots compare the two after every step. Random take-backs must restore
 * the snapshot saved before the matching placement. Two smaller cases check that a take-back may
 * leave a point the item id of the undone item, and that the journal lists the stones its last
 * placement captured.
 */
#include "board/placement_journal.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "board/board_position.h"
#include "board/position_snapshot.h"

namespace vanto {
namespace {

using test::differences;
using test::snapshotOf;

// A random item on a small board, mostly moves so that groups get
// captured, with setup stones, erasures, marks, passes and items the
// position ignores (no point, an unknown type).
ElementRecord randomRecord(std::mt19937& random, int size, int id) {
    std::uniform_int_distribution<int> coordinate(1, size);
    std::uniform_int_distribution<int> kind(0, 99);
    const int k = kind(random);
    // Both id fields start as the step id and number; every branch below then sets the type, and
    // the non-move branches set the number to -1.
    ElementRecord r{coordinate(random), coordinate(random), id, id, 0};
    if (k < 60) {
        // Sixty draws in a hundred are moves, so groups fill the small board and get captured
        // often.
        r.type = k % 2;  // white or black move
    } else if (k < 68) {
        r.type = 3 + k % 2;  // AB, AW
        r.number = -1;
    } else if (k < 75) {
        r.type = typeValue(PointType::Erase);
        r.number = -1;
    } else if (k < 90) {
        static constexpr int kMarks[] = {5, 6, 7, 8, 9, 12, 13};
        r.type = kMarks[k % 7];
        r.number = -1;
    } else if (k < 95) {
        // A pass has kPass for both coordinates and takes k % 2 as its colour.
        r = {kPass, kPass, id, id, k % 2};
    } else {
        r.type = k % 2 ? 11 : typeValue(PointType::BlackMove);
        // Type 11 keeps its drawn point; the black move is moved to 0, 0 so it has no point on the
        // board.
        if (r.type != 11) r.x = r.y = 0;  // an item without a point
    }
    return r;
}

// Placements noted in a journal do what plain ones do, and taking them
// back, in any interleaving with further placements, gives back every
// position on the way exactly.
TEST(PlacementJournalTest, TakingBackRetracesEveryPosition) {
    // The whole run is done once with captures and once with noCapture, each with its own seed.
    for (const bool noCapture : {false, true}) {
        SCOPED_TRACE(noCapture ? "dead stones stay" : "captures");
        std::mt19937 random(noCapture ? 11 : 5);
        BoardPosition journaled, plain;
        journaled.setSize(5);
        plain.setSize(5);
        PlacementJournal journal;
        std::vector<test::PositionSnapshot> before;
        int captures = 0, takenBack = 0;
        for (int step = 0; step < 3000; ++step) {
            // About three steps in ten take back the newest placement while any is outstanding, so
            // take-backs interleave with placements instead of only running at the end.
            if (!before.empty() && random() % 10 < 3) {
                journaled.takeBack(journal);
                ASSERT_EQ(differences(snapshotOf(journaled), before.back()), "") << "step " << step;
                before.pop_back();
                // The plain position has no journal, so it is brought back in line by copying the
                // restored position and setting its ko state; otherwise the next comparison would
                // still see the undone placement.
                plain.copyFrom(journaled);
                plain.setKoState(journaled.koState());
                ++takenBack;
                continue;
            }
            const ElementRecord r = randomRecord(random, 5, step + 1);
            // The snapshot is pushed before placing, so before.back() is the position the next
            // takeBack must give back and before.size() tracks journal.size().
            before.push_back(snapshotOf(journaled));
            const bool took = journaled.place(r, noCapture, journal);
            ASSERT_EQ(took, plain.place(r, noCapture)) << "step " << step;
            ASSERT_EQ(differences(snapshotOf(journaled), snapshotOf(plain)), "") << "step " << step;
            ASSERT_EQ(journal.size(), before.size());
            captures += took ? 1 : 0;
        }
        while (!journal.empty()) {
            journaled.takeBack(journal);
            ASSERT_EQ(differences(snapshotOf(journaled), before.back()), "");
            before.pop_back();
        }
        // With noCapture no placement may report a capture; with captures the seeded stream must
        // produce at least one.
        EXPECT_EQ(noCapture, captures == 0);
        EXPECT_GT(takenBack, 500);
    }
}

// With false as the second argument, undoing the mark and then the stone leaves 3,3 empty and
// unmarked but still holding item id 6.
TEST(PlacementJournalTest, TakeBackCanLeaveTheItemIdOfThePoint) {
    BoardPosition position;
    position.setSize(9);
    PlacementJournal journal;
    position.place({3, 3, -1, 5, typeValue(PointType::AddBlack)}, false, journal);
    position.place({3, 3, -1, 6, typeValue(PointType::MarkTriangle)}, false, journal);
    position.takeBack(journal, false);
    EXPECT_EQ(position.markAt(3, 3), kNoMark);
    EXPECT_EQ(position.itemIdAt(3, 3), 6);
    position.takeBack(journal, false);
    EXPECT_EQ(position.colourAt(3, 3), kColourEmpty);
    EXPECT_EQ(position.itemIdAt(3, 3), 6);
}

// White at 1,1 and 2,1 is hemmed in by black at 1,2 and 2,2; black at 3,1 takes their last liberty
// and captures both. The order in the list is not checked, only that their numbers 1 and 2 sum to
// 3.
TEST(PlacementJournalTest, KnowsTheStonesTheLastPlacementTook) {
    BoardPosition position;
    position.setSize(5);
    PlacementJournal journal;
    position.place({1, 1, 1, 1, typeValue(PointType::WhiteMove)}, false, journal);
    position.place({2, 1, 2, 2, typeValue(PointType::WhiteMove)}, false, journal);
    position.place({1, 2, 3, 3, typeValue(PointType::BlackMove)}, false, journal);
    position.place({2, 2, 4, 4, typeValue(PointType::BlackMove)}, false, journal);
    EXPECT_TRUE(journal.capturedByLast().empty());
    position.place({3, 1, 5, 5, typeValue(PointType::BlackMove)}, false, journal);
    ASSERT_EQ(journal.capturedByLast().size(), 2u);
    EXPECT_EQ(journal.capturedByLast()[0].number + journal.capturedByLast()[1].number, 3);
}

}  // namespace
}  // namespace vanto
