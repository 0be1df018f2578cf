// Diagram input: typing numbers onto the sheet and into the stone box,
// preset stones, diagrams, shifting, the check report and the records a
// correct sheet becomes.

#include <gtest/gtest.h>

#include <string>

#include "board/diagram_input.h"

namespace vanto {
namespace {

// Types a text at the caret: digits, "=", ";", " " (space), "-" (back),
// "\t" (Tab), "\b" (Backspace), "\n" (Enter), ">" (right arrow).
void type(DiagramInput& input, const std::string& keys) {
    // Each character becomes one key call. Characters outside the listed set are ignored.
    for (const char c : keys) {
        if (c >= '0' && c <= '9') input.typeDigit(c - '0');
        else if (c == '=') input.typeEquals();
        else if (c == ';') input.typeSeparator();
        else if (c == ' ') input.space();
        else if (c == '-') input.caretBack();
        else if (c == '\t') input.tab();
        else if (c == '\b') input.backspace();
        else if (c == '\n') input.enterKey();
        else if (c == '>') input.arrow(1, 0);
    }
}

// Places the caret on a sheet point, not in the stone box, before typing.
void typeAt(DiagramInput& input, int x, int y, const std::string& keys) {
    input.setCaret({false, x, y});
    type(input, keys);
}

TEST(DiagramInput, ParityGivesTheColours) {
    struct Case {
        int firstColour;
        int colours[3];
    };
    // With first colour 1, odd numbers get colour 1 and even ones 0. With first colour 0 the
    // parity is reversed.
    for (const Case c : {Case{1, {1, 0, 1}}, Case{0, {0, 1, 0}}}) {
        DiagramInput input;
        input.setFirstColour(c.firstColour);
        for (int n = 1; n <= 3; ++n) typeAt(input, n, 1, std::to_string(n));
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(input.sheet().at(n, 1).number, n);
            EXPECT_EQ(input.sheet().at(n, 1).colour, c.colours[n - 1]) << "first colour " << c.firstColour;
        }
    }
}

TEST(DiagramInput, TypingLimitsAndBackspace) {
    DiagramInput input;
    // A leading zero is refused, so the point stays empty.
    typeAt(input, 4, 4, "0");  // no leading zero
    EXPECT_EQ(input.sheet().at(4, 4).number, 0);
    // "400" builds 4, 40, 400. The final 9 would give 4009 and is refused.
    typeAt(input, 4, 4, "4009");  // 400 is the highest; a fourth digit is refused
    EXPECT_EQ(input.sheet().at(4, 4).number, 400);
    // Two backspaces drop one digit each: 400, then 40, then 4.
    type(input, "\b\b");
    EXPECT_EQ(input.sheet().at(4, 4).number, 4);
    EXPECT_EQ(input.sheet().at(4, 4).colour, 0);  // even: white
    type(input, "\b");
    // The last digit gone, the point equals a default SheetPoint again.
    EXPECT_EQ(input.sheet().at(4, 4), SheetPoint{});
    // Preset stones lower the limit: 401 less their count.
    input.togglePreset(1, 1, 1);
    // With one preset the bound drops by one, so "400" stops at 40 while "399" fits.
    typeAt(input, 5, 5, "400");
    EXPECT_EQ(input.sheet().at(5, 5).number, 40);
    typeAt(input, 6, 6, "399");
    EXPECT_EQ(input.sheet().at(6, 6).number, 399);
}

TEST(DiagramInput, PresetStonesAreNotEditableAndNumberedRowByRow) {
    DiagramInput input;
    // togglePreset returns true when the toggle takes effect.
    EXPECT_TRUE(input.togglePreset(16, 4, 1));
    EXPECT_TRUE(input.togglePreset(4, 16, 0));
    EXPECT_TRUE(input.togglePreset(4, 4, 1));
    // Typing on a preset point is ignored: it keeps number 0 and the preset mark.
    typeAt(input, 16, 4, "5");
    EXPECT_EQ(input.sheet().at(16, 4).number, 0);
    EXPECT_EQ(input.sheet().at(16, 4).mark, kSheetMarkPreset);
    EXPECT_FALSE(input.editablePoint(16, 4));
    // Indices follow rows, then columns, not placement order. (4,4) and (16,4) on row 4 come
    // before (4,16) on row 16.
    EXPECT_EQ(input.presetIndexAt(4, 4), 1);
    EXPECT_EQ(input.presetIndexAt(16, 4), 2);
    EXPECT_EQ(input.presetIndexAt(4, 16), 3);
    // A second click takes it away.
    EXPECT_TRUE(input.togglePreset(16, 4, 1));
    EXPECT_EQ(input.sheet().at(16, 4), SheetPoint{});
    // Arrows pass over preset stones.
    input.setCaret({false, 3, 4});
    // From (3,4) the arrow skips the preset at (4,4) and lands on (5,4).
    input.arrow(1, 0);
    EXPECT_EQ(input.caret(), (SheetCaret{false, 5, 4}));
}

TEST(DiagramInput, StoneBoxEntryRecordsAMoveAtTheNamedStone) {
    DiagramInput input;
    // Numbers fill rows of 19 from the top left, so n goes to ((n-1)%19+1, (n-1)/19+1). For
    // example, 20 lands at (1,2) and 44 at (6,3). Move 39 is left out here.
    for (int n = 1; n <= 44; ++n) {
        if (n == 39) continue;
        typeAt(input, (n - 1) % 19 + 1, (n - 1) / 19 + 1, std::to_string(n));
    }
    // Move 39 is typed away from the run at (10,10), the point the box entry will name.
    typeAt(input, 10, 10, "39");
    // Tab enters the box. "45=39;" says move 45 is played where stone 39 stands and fills four
    // cells.
    type(input, "\t45=39;");
    const auto& box = input.sheet().boxCells();
    EXPECT_EQ(box[0].number, 45);
    EXPECT_EQ(box[1].number, kBoxEquals);
    EXPECT_EQ(box[2].number, 39);
    EXPECT_EQ(box[3].number, kBoxSeparator);
    // Four cells are used, so the caret waits in the fifth.
    EXPECT_EQ(input.caret(), (SheetCaret{true, 5, 1}));
    const DiagramReport report = input.verify();
    EXPECT_TRUE(report.right) << report.text;
    EXPECT_EQ(report.text, "Input Right");
    const std::vector<ElementRecord> records = input.records();
    // 44 sheet stones plus the box move make 45 records. The last sits at 39's point and is black
    // because 45 is odd.
    ASSERT_EQ(records.size(), 45u);
    EXPECT_EQ(records.back().number, 45);
    EXPECT_EQ(records.back().x, 10);
    EXPECT_EQ(records.back().y, 10);
    EXPECT_EQ(records.back().type, typeValue(PointType::BlackMove));
}

TEST(DiagramInput, ReportNamesMissingRepeatedAndInvalidEntries) {
    struct Case {
        const char* name;
        void (*fill)(DiagramInput&);
        std::vector<std::string> words;
    };
    // Each case fills the sheet and lists fragments the report text must contain.
    const Case cases[] = {
        {"missing 3",
         [](DiagramInput& in) {
             typeAt(in, 1, 1, "1");
             typeAt(in, 2, 1, "2");
             typeAt(in, 3, 1, "4");
         },
         {"No Input:\n3\n"}},
        {"repeated 7",
         [](DiagramInput& in) {
             for (int n = 1; n <= 7; ++n) typeAt(in, n, 1, std::to_string(n));
             // A second 7 at (5,9). Points appear as Row y Column x, so (7,1) reads "Row: 1
             // Column: 7".
             typeAt(in, 5, 9, "7");
         },
         {"Repeat Input:\n", "Left Area: Row: 1 Column: 7 Value: 7\n",
          "And~ Left Area: Row: 9 Column: 5 Value: 7\n", "Repeat;\n"}},
        {"equals without a stone",
         [](DiagramInput& in) {
             typeAt(in, 1, 1, "1");
             in.tab();
             // An equals sign with no stone number after it makes the entry invalid. Both the
             // number cell and the "=" cell are named.
             type(in, "2=;");
         },
         {"Input is no valid:\n", "Right Area: Row: 1 Column: 1 Value: 2\n",
          "Right Area: Row: 1 Column: 2 Value: =\n"}},
        {"named stone is later",
         [](DiagramInput& in) {
             typeAt(in, 1, 1, "1");
             typeAt(in, 2, 1, "3");
             in.tab();
             // "2=3" names stone 3, which is played after move 2, so the cell holding 3 is
             // reported.
             type(in, "2=3;");
         },
         {"Input is no valid:\n", "Right Area: Row: 1 Column: 3 Value: 3\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiagramInput input;
        c.fill(input);
        const DiagramReport report = input.verify();
        EXPECT_FALSE(report.right);
        // Only substring presence is checked, not the order or the rest of the text.
        for (const std::string& word : c.words)
            EXPECT_NE(report.text.find(word), std::string::npos) << report.text;
    }
}

TEST(DiagramInput, GapsAndCaretKeys) {
    DiagramInput input;
    typeAt(input, 3, 1, "1");
    typeAt(input, 3, 2, "2");
    // Space opens a gap at (3, 1): 1 and 2 move down one.
    input.setCaret({false, 3, 1});
    // Space opens a gap at the caret. The stones below in the same column move down one row.
    input.space();
    EXPECT_EQ(input.sheet().at(3, 1).number, 0);
    EXPECT_EQ(input.sheet().at(3, 2).number, 1);
    EXPECT_EQ(input.sheet().at(3, 3).number, 2);
    // Backspace on an empty point steps back and closes the gap.
    typeAt(input, 5, 1, "3");
    typeAt(input, 5, 3, "4");
    input.setCaret({false, 5, 2});
    // Backspace on the empty (5,2) moves the caret up to (5,1). The stone below rises to close the
    // gap.
    input.backspace();
    EXPECT_EQ(input.sheet().at(5, 2).number, 4);
    EXPECT_EQ(input.sheet().at(5, 3).number, 0);
    EXPECT_EQ(input.caret(), (SheetCaret{false, 5, 1}));
    // Enter: the first editable point of the next row; "-" one point back.
    input.setCaret({false, 7, 5});
    // Enter from (7,5) goes to the start of row 6.
    input.enterKey();
    EXPECT_EQ(input.caret(), (SheetCaret{false, 1, 6}));
    // Stepping back from the start of a row wraps to column 19 of the row above.
    type(input, "-");
    EXPECT_EQ(input.caret(), (SheetCaret{false, 19, 5}));
    // Tab goes to the box's first free cell and back.
    input.tab();
    EXPECT_EQ(input.caret(), (SheetCaret{true, 1, 1}));
    input.tab();
    EXPECT_FALSE(input.caret().inBox);
}

TEST(DiagramInput, CtrlArrowsShiftTheLinesFromTheCaret) {
    struct Case {
        int dx, dy;
        SheetCaret caret;
        Point from, to;  // where the stone at `from` ends up; (0, 0): nothing moves
    };
    // A shift moves the stones on the far side of the caret toward it by one line. For example,
    // with dy -1 and the caret at (5,5), the stone at (5,7) moves to (5,6). With the caret on the
    // edge the shift is refused.
    const Case cases[] = {
        {0, -1, {false, 5, 5}, {5, 7}, {5, 6}}, {0, 1, {false, 5, 5}, {5, 3}, {5, 4}},
        {-1, 0, {false, 5, 5}, {7, 5}, {6, 5}}, {1, 0, {false, 5, 5}, {3, 5}, {4, 5}},
        {0, -1, {false, 5, 1}, {5, 7}, {0, 0}}, {0, 1, {false, 5, 19}, {5, 3}, {0, 0}},
        {-1, 0, {false, 1, 5}, {7, 5}, {0, 0}}, {1, 0, {false, 19, 5}, {3, 5}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy) + " at " + std::to_string(c.caret.x) +
                     "," + std::to_string(c.caret.y));
        DiagramInput input;
        typeAt(input, c.from.x, c.from.y, "1");
        input.setCaret(c.caret);
        const bool moved = input.shift(c.dx, c.dy);
        // shift reports true exactly when a stone is expected to move.
        EXPECT_EQ(moved, c.to.x != 0);
        if (c.to.x == 0) {
            EXPECT_EQ(input.sheet().at(c.from.x, c.from.y).number, 1);
            continue;
        }
        EXPECT_EQ(input.sheet().at(c.to.x, c.to.y).number, 1);
        EXPECT_EQ(input.sheet().at(c.from.x, c.from.y).number, 0);
        // After a successful shift the caret moves by the same step.
        EXPECT_EQ(input.caret(), (SheetCaret{false, c.caret.x + c.dx, c.caret.y + c.dy}));
    }
}

TEST(DiagramInput, DiagramsContinueTheNumbersAndMarksNameEarlierStones) {
    DiagramInput input;
    // A white preset at (1,19) becomes the first record, ahead of all moves.
    input.togglePreset(1, 19, 0);
    typeAt(input, 1, 1, "1");
    typeAt(input, 2, 1, "2");
    // The new diagram's base is 2, the moves in diagram 1, so typing 1 stores move 3.
    EXPECT_TRUE(input.nextDiagram());
    EXPECT_EQ(input.currentDiagram(), 2);
    EXPECT_EQ(input.base(), 2);
    typeAt(input, 3, 1, "1");  // move 3
    EXPECT_EQ(input.sheet().at(3, 1).number, 3);

    // Stones of an earlier diagram cannot be edited from a later one.
    EXPECT_FALSE(input.editablePoint(1, 1));  // diagram 1's stone
    // Move 4 at the point of stone 1 of the first diagram: "2 = 1".
    input.tab();
    // "2=1" is move 4 played at stone 1's point. setPrevious marks the named cell as an earlier
    // stone and returns an empty message on success.
    type(input, "2=1");
    EXPECT_TRUE(input.canSetPrevious());
    EXPECT_EQ(input.setPrevious(), "");
    EXPECT_EQ(input.sheet().boxCells()[2].mark, kSheetMarkEarlier);
    EXPECT_EQ(input.sheet().boxCells()[2].number, 1);
    EXPECT_TRUE(input.canCancelSetting());
    type(input, ";");
    // Move 5 where preset stone 1 stands.
    EXPECT_EQ(input.caret(), (SheetCaret{true, 5, 1}));
    // "3=1" is move 5 at preset stone 1. setPreset also answers with an empty message on success.
    type(input, "3=1");
    EXPECT_EQ(input.setPreset(), "");
    type(input, ";");
    // A preset index that does not exist is refused with the message.
    type(input, "6=9");
    EXPECT_EQ(input.setPreset(), "That preset Stone is no exist, please change your setting  ");
    input.setCaret({true, 11, 1});
    type(input, "\b\b\b\b\b");  // drop "6 = 9" again
    const DiagramReport report = input.verify();
    EXPECT_TRUE(report.right) << report.text;
    const std::vector<ElementRecord> records = input.records();
    // The records are the white preset, moves 1 to 3, move 4 at (1,1) and move 5 at the preset's
    // point (1,19).
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0].type, typeValue(PointType::AddWhite));
    EXPECT_EQ(records[4].number, 4);
    EXPECT_EQ(records[4].x, 1);
    EXPECT_EQ(records[4].y, 1);
    EXPECT_EQ(records[5].x, 1);
    EXPECT_EQ(records[5].y, 19);
    // All Diagram merges them: the numbers stay.
    input.allDiagrams();
    EXPECT_EQ(input.diagramCount(), 1);
    EXPECT_EQ(input.sheet().at(3, 1).number, 3);
    EXPECT_TRUE(input.verify().right) << input.verify().text;
}

TEST(DiagramInput, BoardStoneMovesIntoThePreviousDiagram) {
    DiagramInput input;
    typeAt(input, 1, 1, "1");
    ASSERT_TRUE(input.nextDiagram());
    // Typing 1 in diagram 2 gives move 2, base plus one.
    typeAt(input, 9, 9, "1");  // move 2
    EXPECT_TRUE(input.canSetPrevious());
    // setPrevious moves the stone into diagram 1, keeping number 2. It then belongs to diagram 1,
    // can no longer be edited here, and raises diagram 2's base to 2.
    EXPECT_EQ(input.setPrevious(), "");
    EXPECT_EQ(input.sheet().at(9, 9).diagram, 1);
    EXPECT_EQ(input.sheet().at(9, 9).number, 2);
    EXPECT_FALSE(input.editablePoint(9, 9));
    EXPECT_EQ(input.base(), 2);  // the second diagram now starts after 2
    EXPECT_TRUE(input.verify().right);
}

}  // namespace
}  // namespace vanto
