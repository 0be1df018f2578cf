/*
 * Tests CVariationTree, the item tree of a record. Root, games, points, variations, nodes and
 * diagram marks are linked by parent and sibling handles, and items get ids from a serial counter.
 * The SmallTree fixture builds one game holding a variation, used for decoding, walking,
 * inserting, deleting and revision counting. Other tests cover sibling links under a seeded random
 * sequence of inserts and deletes, a 200000-deep chain, point texts across board sizes and ids
 * past four million. IdTextMap, the id-keyed text store used for comments and labels, is tested
 * alongside GameInfo's summary and the point type numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "record/tree_history.h"
#include "record/variation_tree.h"

namespace vanto {
namespace {

// A stored number names a point type only in 0..9: a record's type (a
// diagram mark's number, a peer's record) may be anything.
TEST(PointTypeTest, StoredNumbersNameTheTypes) {
    // Each value from 0 to 9 maps to a type and back to the same number.
    for (int value = 0; value <= 9; ++value) {
        const std::optional<PointType> type = pointTypeOf(value);
        ASSERT_TRUE(type) << value;
        EXPECT_EQ(typeValue(*type), value);
    }
    // Out-of-range numbers give no type. This includes the lowest int, written as -2147483647 - 1
    // so that the literal stays an int.
    for (int value : {-1, 10, 12, 13, 51, 999, -2147483647 - 1}) EXPECT_FALSE(pointTypeOf(value)) << value;
    // The last ElementRecord field is the type number. 1 counts as a move, 3 does not, and 1001
    // has no point type at all.
    EXPECT_TRUE((ElementRecord{1, 1, 0, 0, 1}).isMove());
    EXPECT_FALSE((ElementRecord{1, 1, 0, 0, 3}).isMove());
    EXPECT_FALSE((ElementRecord{1, 1, 0, 0, 1001}).isMove());
    EXPECT_EQ((ElementRecord{1, 1, 0, 0, 1001}).pointType(), std::nullopt);
}

// root / game / [B D16, AB Q4, variation [W C3], W Q16]
struct SmallTree : ::testing::Test {
    CVariationTree tree;
    // The handles start zeroed until SetUp fills them.
    ItemHandle root{}, game{}, move1{}, setup{}, variation{}, inner{}, move2{};
    void SetUp() override {
        // Clearing first matters because the revision test calls SetUp again on the same tree.
        tree.clear();
        root = tree.addRoot();
        game = tree.addGame("Game Record");
        move1 = tree.addPoint(4, 4, PointType::BlackMove, game);
        setup = tree.addPoint(16, 16, PointType::AddBlack, game);
        // With no anchor, the variation goes last among the game's children, so it sits before
        // move2.
        variation = tree.addVariation(game);
        inner = tree.addPoint(3, 17, PointType::WhiteMove, variation);
        move2 = tree.addPoint(16, 4, PointType::WhiteMove, game);
    }
};

TEST_F(SmallTree, IdsFollowTheSerialCounter) {
    // After clear() the root has id 0 and ids then run 2 for the game and 3 for move1. move1's
    // data 3001 is id 3 × 1000 plus type 1, while a variation's data is 0.
    EXPECT_EQ(tree.idOf(game), 2u);
    EXPECT_EQ(tree.idOf(move1), 3u);
    EXPECT_EQ(tree.data(move1), 3001u);
    EXPECT_EQ(tree.data(variation), 0u);
    EXPECT_EQ(tree.idOf(root), 0u);
    EXPECT_EQ(tree.text(root), "Game Information");
    EXPECT_EQ(tree.icon(root), kIconRoot);
    EXPECT_EQ(tree.icon(game), kIconGame);
}

TEST_F(SmallTree, DecodesPointsAndStructure) {
    EXPECT_EQ(tree.text(move1), "D16");
    // The fields are x, y, zero, the item id and the type number; move1 has id 3 and setup id 4.
    EXPECT_EQ(tree.decode(move1), (ElementRecord{4, 4, 0, 3, typeValue(PointType::BlackMove)}));
    EXPECT_EQ(tree.decode(setup), (ElementRecord{16, 16, 0, 4, typeValue(PointType::AddBlack)}));
    // Items that are not points decode to zeros with the Erase type number.
    EXPECT_EQ(tree.decode(variation), (ElementRecord{0, 0, 0, 0, typeValue(PointType::Erase)}));
    EXPECT_EQ(tree.decode(game), (ElementRecord{0, 0, 0, 0, typeValue(PointType::Erase)}));

    // A point's text may carry a node name after a colon. The coordinates still decode, and
    // nodeName returns the part after the colon.
    tree.setText(move2, "Q16:Joseki and a long name");
    EXPECT_EQ(tree.decode(move2).x, 16);
    EXPECT_EQ(tree.nodeName(move2), "Joseki and a long name");

    // A diagram mark of type 51 is inserted right after move1. Since 51 is no point type, it
    // decodes with x 0 like other non-points.
    const ItemHandle mark = tree.addDiagramMark("Turn to next diagram", 51, game, move1);
    EXPECT_EQ(tree.decode(mark).type, 51);
    EXPECT_EQ(tree.decode(mark).x, 0);
    EXPECT_EQ(tree.nextSibling(move1), mark);
}

TEST_F(SmallTree, WalksInTreeOrder) {
    std::vector<ItemHandle> order;
    // The walk is depth first: it enters the variation's child, inner, before reaching the sibling
    // move2.
    for (ItemHandle i = tree.firstChild(game); i != kNoItem; i = tree.nextInWalk(i)) order.push_back(i);
    EXPECT_EQ(order, (std::vector<ItemHandle>{move1, setup, variation, inner, move2}));

    int climbed = -1;
    // climbed reports how many levels the walk rose: one, from inner back to the game's level.
    EXPECT_EQ(tree.nextInWalk(inner, &climbed), move2);
    EXPECT_EQ(climbed, 1);
    EXPECT_EQ(tree.nextInWalk(move2), kNoItem);

    bool left = true;
    // Stepping back from move2 gives the variation itself, not inner inside it.
    EXPECT_EQ(tree.previous(move2, &left), variation);
    EXPECT_FALSE(left);
    EXPECT_EQ(tree.previous(inner, &left), variation);
    // left is true only for inner, the first item inside the variation. Stepping from move1 to its
    // game leaves it false.
    EXPECT_TRUE(left);
    EXPECT_EQ(tree.previous(move1, &left), game);
    EXPECT_FALSE(left);
    // childOrNext gives the first child when there is one, else the next sibling.
    EXPECT_EQ(tree.childOrNext(variation), inner);
    EXPECT_EQ(tree.childOrNext(setup), variation);
}

TEST_F(SmallTree, InsertPositionsAndDelete) {
    // kInsertFirst puts the point before every child; a handle as the last argument puts it right
    // after that sibling.
    const ItemHandle first = tree.addPoint(1, 1, PointType::MarkX, game, kInsertFirst);
    EXPECT_EQ(tree.firstChild(game), first);
    const ItemHandle after = tree.addPoint(2, 2, PointType::MarkCircle, game, move1);
    EXPECT_EQ(tree.nextSibling(move1), after);
    EXPECT_EQ(tree.nextSibling(after), setup);

    // inner is selected, then its parent variation is deleted. Both items go and the selection is
    // cleared.
    tree.select(inner);
    const size_t before = tree.itemCount();
    tree.deleteItem(variation);
    EXPECT_EQ(tree.itemCount(), before - 2);
    EXPECT_FALSE(tree.isValid(inner));
    EXPECT_EQ(tree.selection(), kNoItem);
    // The siblings on each side of the deleted variation are linked to each other.
    EXPECT_EQ(tree.nextSibling(setup), move2);
    EXPECT_EQ(tree.prevSibling(move2), setup);
}

// What is worked out from the tree (the position along a path) is kept
// while the revision stays: every change of the shape or of an item's
// fields, an undo or redo of one, and another tree's content moving in must
// change it; a comment or a label text need not.
TEST_F(SmallTree, RevisionChangesWithShapeAndFieldsNotWithTexts) {
    CVariationTree other;
    other.addRoot();
    // Each entry is one kind of change that must alter the revision, named for the failure
    // message.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"add", [&] { tree.addPoint(5, 5, PointType::BlackMove, game, move1); }},
        {"append", [&] { tree.appendPoint(6, 6, PointType::WhiteMove, variation); }},
        {"delete", [&] { tree.deleteItem(setup); }},
        {"dissolve", [&] { tree.dissolveBranch(variation); }},
        {"data", [&] { tree.setData(move2, tree.data(move2) - 1); }},
        {"move point",
         [&] {
             tree.movePoint(move1, {3, 3});
         }},
        {"text of a point", [&] { tree.setText(inner, "C3:name"); }},
        {"clear", [&] { tree.clear(); }},
        {"move in", [&] { tree = std::move(other); }},
    };
    for (const auto& [name, change] : changes) {
        // SetUp rebuilds the same tree before each change, so every change starts from one state.
        SetUp();
        const CVariationTree::Revision before = tree.revision();
        change();
        EXPECT_NE(tree.revision(), before) << name;
    }

    SetUp();
    const CVariationTree::Revision before = tree.revision();
    // A comment, a label, expansion and selection leave the revision as it was.
    tree.setComment(tree.idOf(move1), "a comment");
    tree.setLabel(tree.idOf(move2), "A");
    tree.setExpanded(game, true);
    tree.select(move2);
    EXPECT_EQ(tree.revision(), before);

    // Undo and redo change the tree behind its back.
    TreeHistory history(tree);
    tree.setData(move2, tree.data(move2) - 1);
    tree.deleteItem(setup);
    history.commit("edit", move2);
    for (const auto step : {&TreeHistory::undo, &TreeHistory::redo}) {
        const CVariationTree::Revision seen = tree.revision();
        (history.*step)();
        EXPECT_NE(tree.revision(), seen);
    }
}

TEST_F(SmallTree, LeavingAnEmptyTextSelectionNamesItVariation) {
    const ItemHandle unnamed = tree.addVariation(game, kInsertLast, "");
    tree.select(unnamed);
    tree.select(move1);
    // The empty text becomes Variation once the selection has moved away from the item.
    EXPECT_EQ(tree.text(unnamed), "Variation");
}

TEST(IdTextMap, FirstEntryWinsAndSetAddsOnlyText) {
    IdTextMap map;
    map.add(5, "first");
    // add on a key already present keeps the first text.
    map.add(5, "second");
    EXPECT_EQ(map.get(5), "first");
    EXPECT_EQ(map.get(6), "");
    map.set(5, "changed");
    EXPECT_EQ(map.get(5), "changed");
    // set with an empty text leaves no entry at all.
    map.set(7, "");
    EXPECT_FALSE(map.find(7).has_value());
    // append extends an existing text or creates the entry when none exists.
    map.append(5, "+more");
    map.append(8, "new");
    EXPECT_EQ(map.get(5), "changed+more");
    EXPECT_EQ(map.get(8), "new");
}

TEST(IdTextMap, QuotedEscapeTextsBecomeLineBreaks) {
    IdTextMap map;
    // The raw string holds quoted escape texts with literal backslashes. Each quoted form, whether
    // \\r\\n, \\n or \\r, becomes CR LF and its quotes are dropped.
    map.add(1, R"(a"\\r\\n"b"\\n"c"\\r"d)");
    EXPECT_EQ(map.get(1), "a\r\nb\r\nc\r\nd");
    // An unquoted \n is kept as typed.
    map.add(2, R"(plain \n stays)");
    EXPECT_EQ(map.get(2), R"(plain \n stays)");
}

TEST(VariationTree, ClearResetsItemsDictionariesAndSerial) {
    CVariationTree tree;
    EXPECT_EQ(tree.serialCounter(), 0u);
    tree.clear();
    // recountVariations is a plain flag that clear() leaves as it was.
    tree.recountVariations = true;
    tree.addRoot();
    tree.addGame("Game Record");
    tree.setComment(0, "game comment");
    tree.clear();
    EXPECT_EQ(tree.root(), kNoItem);
    EXPECT_EQ(tree.itemCount(), 0u);
    EXPECT_EQ(tree.commentOf(0), "");
    // After clear() the serial counter is 1, where a new tree starts at 0.
    EXPECT_EQ(tree.serialCounter(), 1u);
    EXPECT_TRUE(tree.recountVariations);
}

TEST(VariationTree, DeepChainsDeleteWithoutRecursion) {
    CVariationTree tree;
    tree.clear();
    tree.addRoot();
    ItemHandle parent = tree.addGame("Game Record");
    const ItemHandle game = parent;
    // Each variation is made the child of the previous one, giving a chain 200000 levels deep.
    // Deleting per level by recursion would risk running out of stack.
    for (int i = 0; i < 200000; ++i) parent = tree.addVariation(parent);
    tree.deleteItem(game);
    // Only the root remains.
    EXPECT_EQ(tree.itemCount(), 1u);
}

TEST(GameInfo, SummaryListsNonEmptyFieldsInOrder) {
    GameInfo info;
    info.blackPlayer = "Lee";
    info.blackRank = "9d";
    info.event = "Cup";
    info.result = "B+R";
    // Fields appear in a fixed order, event before black, and each line ends in CR LF. The name
    // and rank are joined by two spaces, and the result line has a space before its colon.
    EXPECT_EQ(info.summaryText(), "Event: Cup\r\nBlack: Lee  9d\r\nResult : B+R\r\n");
    info.reset();
    EXPECT_EQ(info.summaryText(), "");
    EXPECT_EQ(info.boardSize, 19);
    // The two-letter lookup finds a field for K M and none for X X.
    ASSERT_NE(gameInfoFieldFor('K', 'M'), nullptr);
    EXPECT_EQ(gameInfoFieldFor('X', 'X'), nullptr);
}

// A point is held by column and row: it decodes to itself on any board,
// and its text follows the board size of its game.
TEST(CVariationTree, PointsKeepTheirPlaceAndTheirTextFollowsTheBoard) {
    CVariationTree tree;
    // No root is added; a game alone is enough here.
    tree.clear();
    const ItemHandle game = tree.addGame("Game Record");
    for (int size : {2, 9, 19, 25, 29}) {
        for (int y = 0; y <= 52; ++y) {
            for (int x = 0; x <= 52; ++x) {
                // (52, 52) serves as the pass case with kPass in both coordinates. Every other
                // pair from 0 to 52 goes in as it is, often off the board.
                const bool pass = x == 52 && y == 52;
                const int px = pass ? kPass : x, py = pass ? kPass : y;
                tree.gameInfo().boardSize = size;
                const ItemHandle added = tree.addPoint(px, py, PointType::BlackMove, game);
                const ItemHandle appended = tree.appendPoint(px, py, PointType::WhiteMove, game);
                ASSERT_EQ(appended, added + 1);   // made on the direct path
                for (ItemHandle item : {added, appended}) {
                    const ElementRecord r = tree.decode(item);
                    ASSERT_EQ((Point{r.x, r.y}), (Point{px, py})) << size;
                    ASSERT_EQ(tree.text(item), pointText({px, py}, size));
                }
                // Once the size is set to 29, existing points read with the 29 text, so a point's
                // text follows the current size.
                tree.gameInfo().boardSize = 29;
                ASSERT_EQ(tree.text(added), pointText({px, py}, 29));
                tree.setNodeName(appended, "name");
                // A node name is appended to the point text after a colon, and the point still
                // decodes to its x.
                ASSERT_EQ(tree.text(appended), pointText({px, py}, 29) + ":name");
                ASSERT_EQ(tree.decode(appended).x, px);
            }
        }
    }
}

// The sibling links (the first child also points at the last) stay right
// through inserts at every position and deletes, checked against a list.
TEST(CVariationTree, SiblingLinksFollowEveryInsertAndDelete) {
    CVariationTree tree;
    tree.clear();
    const ItemHandle game = tree.addGame("Game Record");
    std::vector<ItemHandle> model;
    uint32_t seed = 12345;
    // A fixed-seed linear congruential generator returning 15 bits, so each run performs the same
    // 3000 steps.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int step = 0; step < 3000; ++step) {
        // Rolls 0–2 delete a random item when any exist, 3–4 insert first, and 5–6 add last, with
        // 6 going through appendPoint. Rolls 7–9 insert a variation after a random item, with an
        // empty text on 9. On an empty list, rolls 0–2 insert first and 7–9 add last.
        const unsigned roll = next() % 10;
        if (roll < 3 && !model.empty()) {
            const size_t at = next() % model.size();
            tree.deleteItem(model[at]);
            model.erase(model.begin() + static_cast<long>(at));
        } else if (roll < 5) {
            model.insert(model.begin(), tree.addPoint(1, 1, PointType::BlackMove, game, kInsertFirst));
        } else if (roll < 7 || model.empty()) {
            model.push_back(roll == 6 ? tree.appendPoint(2, 2, PointType::WhiteMove, game)
                                      : tree.addPoint(2, 2, PointType::WhiteMove, game));
        } else {
            const size_t at = next() % model.size();
            model.insert(model.begin() + static_cast<long>(at) + 1,
                         tree.addVariation(game, model[at], roll == 9 ? "" : "Variation"));
        }
        ASSERT_EQ(tree.firstChild(game), model.empty() ? kNoItem : model.front()) << step;
        ASSERT_EQ(tree.lastChild(game), model.empty() ? kNoItem : model.back()) << step;
        // First and last child are checked every step; full per-item links only every 50 steps, to
        // keep the run short.
        if (step % 50 != 0) continue;
        for (size_t i = 0; i < model.size(); ++i) {
            ASSERT_EQ(tree.prevSibling(model[i]), i == 0 ? kNoItem : model[i - 1]) << step;
            ASSERT_EQ(tree.nextSibling(model[i]), i + 1 == model.size() ? kNoItem : model[i + 1]) << step;
            // Stepping back from the first child gives the game.
            ASSERT_EQ(tree.previous(model[i]), i == 0 ? game : model[i - 1]) << step;
            ASSERT_EQ(tree.parent(model[i]), game);
        }
    }
    // Besides the listed children, two more items remain in the tree.
    EXPECT_EQ(tree.itemCount(), model.size() + 2);
}

}  // namespace
}  // namespace vanto

namespace vanto {
namespace {

TEST(IdTextMap, KeysInAnyOrder) {
    IdTextMap map;
    const uint32_t keys[] = {5, 9, 3, 9, 12, 3, 7, 0};
    // The argument is built before add runs, so each text records the size before its add. size()
    // grows with every add, duplicates included: the second 9 and 3 still count, so 7 is added at
    // size 6 and 0 at size 7. get returns the first text for 9 and 3.
    for (uint32_t k : keys) map.add(k, "t" + std::to_string(k) + "-" + std::to_string(map.size()));
    EXPECT_EQ(map.get(9), "t9-1");
    EXPECT_EQ(map.get(3), "t3-2");
    EXPECT_EQ(map.get(7), "t7-6");
    EXPECT_EQ(map.get(0), "t0-7");
    EXPECT_EQ(map.get(4), "");
    map.append(3, "+");
    map.set(12, "twelve");
    map.set(8, "");
    map.append(1, "one");
    EXPECT_EQ(map.get(3), "t3-2+");
    EXPECT_EQ(map.get(12), "twelve");
    EXPECT_FALSE(map.find(8).has_value());
    EXPECT_EQ(map.get(1), "one");
    map.clear();
    EXPECT_FALSE(map.find(3).has_value());
    map.add(2, "again");
    EXPECT_EQ(map.get(2), "again");
}

TEST(CVariationTree, ReserveKeepsItems) {
    CVariationTree tree;
    tree.clear();
    const ItemHandle game = tree.addGame("Game Record");
    const ItemHandle move = tree.addPoint(4, 4, PointType::BlackMove, game);
    // Growing the storage must keep handles, texts and links intact.
    tree.reserve(100000);
    EXPECT_EQ(tree.text(move), "D16");
    EXPECT_EQ(tree.parent(move), game);
}

// Point texts are coded in the item, other texts kept beside it: all must
// read back whole, also after renaming, deleting and reusing items.
TEST(CVariationTree, TextsOfEveryLengthReadBack) {
    CVariationTree tree;
    tree.clear();
    const ItemHandle game = tree.addGame("Game Record");
    // Variations given texts that look like points (D16:, Q16:x, T19, pass), an empty text and a
    // 300-character one.
    const std::vector<std::string> texts = {"", "A", "pass", "D16:", "Q16:x", "Variation",
                                            std::string(300, 'z'), "T19"};
    std::vector<ItemHandle> items;
    for (const auto& t : texts) items.push_back(tree.addVariation(game, kInsertLast, t));
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(tree.text(items[i]), texts[i]) << i;
    // Renaming to a text taken from the tree itself.
    tree.setText(items[0], tree.text(items[6]));
    tree.setText(items[6], "B2");
    EXPECT_EQ(tree.text(items[0]), std::string(300, 'z'));
    EXPECT_EQ(tree.text(items[6]), "B2");
    tree.deleteItem(items[5]);
    // The freed handle of items[5] is reused by the next item, which lands last among the game's
    // children, after items[7].
    const ItemHandle reused = tree.addPoint(4, 4, PointType::BlackMove, game);
    EXPECT_EQ(reused, items[5]);
    EXPECT_EQ(tree.text(reused), "D16");
    EXPECT_EQ(tree.parent(reused), game);
    EXPECT_EQ(tree.prevSibling(reused), items.back());
    // The reuse leaves the other items' texts alone.
    EXPECT_EQ(tree.text(items[7]), "T19");
}

// Point texts follow the board size in force when the point is made.
TEST(CVariationTree, PointTextsFollowTheBoardSize) {
    struct Case { int size; int x, y; const char* text; };
    // The row is size − y + 1: 19 − 4 + 1 = 16 gives D16, and 9 − 4 + 1 = 6 gives D6. y = 10 on a
    // 9 board gives row 0, so K0. Sizes 100 and 1000 give rows of three and four digits.
    const Case cases[] = {
        {19, 4, 4, "D16"}, {9, 4, 4, "D6"}, {13, 13, 1, "N13"}, {19, 4, 4, "D16"},
        {19, kPass, kPass, "pass"}, {9, 10, 10, "K0"}, {52, 52, 52, "u1"},
        {25, 1, 1, "A25"}, {100, 1, 1, "A100"}, {1000, 1, 1, "A1000"},
    };
    CVariationTree tree;
    tree.clear();
    const ItemHandle game = tree.addGame("Game Record");
    for (const auto& c : cases) {
        tree.gameInfo().boardSize = c.size;
        EXPECT_EQ(tree.text(tree.addPoint(c.x, c.y, PointType::BlackMove, game)), c.text)
            << c.size << " " << c.x;
    }
}

}  // namespace
}  // namespace vanto

namespace vanto {
namespace {

// Item data is id * 1000 + type: with millions of items (a large collection
// in one file) the ids must not wrap onto early items and share their
// comments.
TEST(VariationTree, IdsBeyondFourMillionKeepTheirOwnData) {
    CVariationTree tree;
    tree.clear();
    tree.addRoot();
    const ItemHandle game = tree.addGame("Game Record");
    const ItemHandle early = tree.addPoint(1, 1, PointType::BlackMove, game);
    tree.comments().add(tree.idOf(early), "early");
    // Items are added and at once deleted, so the tree stays small while the serial passes 4294967
    // + 10. 4294967 × 1000 still fits in 32 bits, but 4294968 × 1000 does not.
    while (tree.serialCounter() < 4'294'967u + 10)
        tree.deleteItem(tree.addPoint(2, 2, PointType::WhiteMove, game));
    const ItemHandle late = tree.addPoint(3, 3, PointType::AddWhite, game);
    // The new item takes the current serial as its id.
    EXPECT_EQ(tree.idOf(late), tree.serialCounter());
    EXPECT_EQ(tree.typeOf(late), PointType::AddWhite);
    EXPECT_EQ(tree.decode(late), (ElementRecord{3, 3, 0, static_cast<int32_t>(tree.serialCounter()),
                                                typeValue(PointType::AddWhite)}));
    // The late item's comment lookup must not reach early's entry.
    EXPECT_EQ(tree.commentOf(tree.idOf(late)), "");
    EXPECT_EQ(tree.commentOf(tree.idOf(early)), "early");
}

}  // namespace
}  // namespace vanto
