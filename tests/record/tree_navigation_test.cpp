#include <gtest/gtest.h>

#include "record/tree_navigation.h"
#include "support/tree_script.h"

namespace vanto {
namespace {

using test::buildTree;
using test::scriptOfTree;

// Resolves a name of the script: "root", "game", "none" or an @name.
ItemHandle named(const CVariationTree& tree, const test::ItemNames& names, const std::string& n) {
    if (n == "root") return tree.root();
    if (n == "game") return tree.firstGame();
    if (n == "none") return kNoItem;
    const auto it = names.find(n);
    EXPECT_NE(it, names.end()) << n;
    return it == names.end() ? kNoItem : it->second;
}

// A main line of moves 1..4 with marks, a variation after move 2 and a
// second game.
constexpr const char* kRecord =
    "AB:aa@ab AW:bb@aw B:dd@m1 TR:dd@t1 W:pp@m2 (@v1 B:cc@v1a W:cd@v1b ) (@v2 B:ee@v2a ) "
    "B:dp@m3 SQ:dp@s3 CR:pp@c3 W:pd@m4 # B:aa@g2m1";

struct StepCase {
    const char* from;
    const char* expected;
    bool showVariation;
    int movesShown;
};

TEST(TreeNavigation, PreviousPositionSelectsTheItemBeforeTheNodesMove) {
    CVariationTree tree;
    const auto names = buildTree(tree, kRecord);
    const StepCase cases[] = {
        {"root", "none", false, 0},
        {"game", "root", false, 0},
        {"ab", "game", false, 0},
        {"aw", "game", false, 0}, // setup after setup: the walk runs off the front
        {"m1", "aw", false, 0},
        {"t1", "aw", false, 0},   // mark of move 1: the item before move 1
        {"m2", "t1", false, 0},
        {"v1a", "v1", false, 0},
        {"v1", "m2", false, 0},
        {"m3", "v2", false, 0},
        {"c3", "v2", false, 0},   // two marks after move 3: the item before move 3
        {"s3", "v2", false, 0},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(nav::previousPosition(tree, named(tree, names, c.from)), named(tree, names, c.expected))
            << "from " << c.from;
    }
}

TEST(TreeNavigation, PreviousFromAMarkAfterMove30SelectsTheItemBeforeMove30) {
    CVariationTree tree;
    std::string script;
    for (int i = 1; i <= 30; ++i) {
        script += (i % 2 ? "B:" : "W:") + std::string{static_cast<char>('a' + (i - 1) % 19),
                                                      static_cast<char>('a' + (i - 1) / 19)};
        if (i == 29) script += "@m29";
        if (i == 30) script += "@m30";
        script += ' ';
    }
    script += "TR:aa@mark";
    const auto names = buildTree(tree, script);
    EXPECT_EQ(nav::previousPosition(tree, names.at("mark")), names.at("m29"));
}

TEST(TreeNavigation, NextPositionSelectsTheLastItemOfTheNextNode) {
    CVariationTree tree;
    const auto names = buildTree(tree, kRecord);
    const StepCase cases[] = {
        {"game", "m1", false, 0},  // the game's node holds the setup: on to move 1
        {"ab", "m1", false, 0},     {"aw", "m1", false, 0},
        {"m1", "m2", false, 1},  // the mark belongs to move 1's node; next node has no marks
        {"t1", "m2", false, 1},     {"m2", "v1", false, 2},   // tree walk meets the variation item
        {"v1", "v1a", false, 2},    {"v1b", "v2", false, 3},  // climbing out of the variation
        {"v2a", "c3", false, 3},  // climbs out of the variation to m3 and takes its marks
        {"m3", "m4", false, 3},     {"m2", "v1", true, 2},  // siblings only
        {"v1", "v2", true, 2},      {"v2", "c3", true, 2},
        {"m4", "#", false, 4},  // the walk continues into the next game
        {"m4", "#", true, 4},   // no sibling: the tree walk climbs on
        {"g2m1", "none", false, 4},
    };
    for (const StepCase& c : cases) {
        WalkOptions o;
        o.showVariation = c.showVariation;
        o.movesShown = c.movesShown;
        const ItemHandle expected = std::string(c.expected) == "#" ? tree.nextSibling(tree.firstGame())
                                                                  : named(tree, names, c.expected);
        EXPECT_EQ(nav::nextPosition(tree, named(tree, names, c.from), o), expected) << "from " << c.from;
    }
    // Setup in a node of its own after the game's: no moves yet, so the step
    // takes the setup and stops before move 1.
    tree.setStartsNode(names.at("ab"), true);
    EXPECT_EQ(nav::nextPosition(tree, tree.firstGame(), WalkOptions{}), names.at("aw"));
    EXPECT_EQ(nav::nextPosition(tree, names.at("ab"), WalkOptions{}), names.at("m1"));
}

TEST(TreeNavigation, NoShowVariationPassesOverVariations) {
    CVariationTree tree;
    const auto names = buildTree(tree, "B:dd@m1 W:pp@m2 (@v1 B:cc ) (@v2 B:ee ) B:dp@m3 ( W:qq@end )");
    WalkOptions o;
    o.noShowVariation = true;
    o.movesShown = 2;
    EXPECT_EQ(nav::nextPosition(tree, names.at("m2"), o), names.at("m3"));
    EXPECT_EQ(nav::nextPosition(tree, names.at("m3"), o), kNoItem);
}

// Last Move runs to the end of the line through the current node, taking
// the line's own continuation at each branch (the first variation where the
// line goes on only in variations), and never leaves the current game.
TEST(TreeNavigation, LastMoveEndsTheCurrentLineInTheCurrentGame) {
    CVariationTree tree;
    const auto names = buildTree(tree,
                                 "B:dd@m1 W:pp@m2 (@v1 B:cc@v1a W:cd@deep ) B:dp@m3 W:pd@end TR:pd@endMark "
                                 "# B:aa@g2 W:bb@g2end ( B:cc W:cc@g2var ) ( B:dd )");
    struct Case {
        const char* from;
        const char* to;
    } cases[] = {
        {"root", "endMark"},                                      // from the root: the first game's line
        {"game", "endMark"}, {"m1", "endMark"}, {"v1a", "deep"},  // inside a variation: to its own end
        {"deep", "deep"},    {"g2", "g2var"},  // the second game's line goes on in its first variation
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nav::lastPosition(tree, named(tree, names, c.from)), names.at(c.to)) << "from " << c.from;
    }
}

TEST(TreeNavigation, DownKeyStaysAmongSiblings) {
    CVariationTree tree;
    const auto names = buildTree(tree, "B:dd@m1 W:pp@m2 TR:pp@t2 (@v1 B:cc@v1a W:cd@v1b ) B:dp@m3");
    WalkOptions o;
    o.movesShown = 1;
    EXPECT_EQ(nav::downPosition(tree, names.at("m1"), o), names.at("t2"));
    EXPECT_EQ(nav::downPosition(tree, names.at("t2"), o), names.at("v1"));
    EXPECT_EQ(nav::downPosition(tree, names.at("v1"), o), names.at("m3"));
    EXPECT_EQ(nav::downPosition(tree, names.at("v1b"), o), kNoItem);
    EXPECT_EQ(nav::downPosition(tree, tree.firstGame(), o), names.at("m1"));
}

TEST(TreeNavigation, VariationAndCommentSearchesStayInTheSequence) {
    CVariationTree tree;
    const auto names = buildTree(tree, "B:dd@m1 (@v1 B:cc@v1a W:cd@v1b ) W:pp@m2 (@v2 B:ee ) B:dp@m3");
    tree.comments().add(0, "game comment");  // shared by variation items: not their own
    tree.setComment(tree.idOf(names.at("m2")), "good move");
    tree.setComment(tree.idOf(names.at("v1b")), "inside");
    EXPECT_EQ(nav::nextVariation(tree, tree.root()), names.at("v1"));
    EXPECT_EQ(nav::nextVariation(tree, tree.firstGame()), names.at("v1"));
    EXPECT_EQ(nav::nextVariation(tree, names.at("v1")), names.at("v2"));
    EXPECT_EQ(nav::nextVariation(tree, names.at("m3")), kNoItem);
    EXPECT_EQ(nav::previousVariation(tree, names.at("m3")), names.at("v2"));
    EXPECT_EQ(nav::previousVariation(tree, names.at("v1a")), kNoItem);
    EXPECT_EQ(nav::nextComment(tree, tree.root()), names.at("m2"));
    EXPECT_EQ(nav::previousComment(tree, names.at("m3")), names.at("m2"));
    EXPECT_EQ(nav::nextComment(tree, names.at("m2")), kNoItem);
    EXPECT_EQ(nav::nextComment(tree, names.at("v1a")), names.at("v1b"));
}

TEST(TreeNavigation, ItemAtMoveCountsMovesOfTheFirstGamesOwnSequence) {
    CVariationTree tree;
    const auto names = buildTree(tree, "AB:aa@setup B:dd@m1 TR:dd W:pp@m2 (@v B:cc W:cd B:ce ) B:dp@m3 SQ:dp@last");
    EXPECT_EQ(nav::itemAtMove(tree, 0), names.at("setup")) << "move 0 shows the setup stones, no move";
    EXPECT_EQ(nav::itemAtMove(tree, 1), names.at("m1"));
    EXPECT_EQ(nav::itemAtMove(tree, 2), names.at("m2"));
    EXPECT_EQ(nav::itemAtMove(tree, 3), names.at("m3"));
    EXPECT_EQ(nav::itemAtMove(tree, 4), names.at("last"));
    EXPECT_EQ(nav::itemAtMove(tree, 1000), names.at("last"));

    CVariationTree plain;
    const auto plainNames = buildTree(plain, "B:dd@m1 W:pp");
    EXPECT_EQ(nav::itemAtMove(plain, 0), plain.firstGame()) << "no setup: move 0 is the game item";
    EXPECT_EQ(nav::itemAtMove(plain, 1), plainNames.at("m1"));

    CVariationTree empty;
    buildTree(empty, "");
    EXPECT_EQ(nav::itemAtMove(empty, 3), empty.firstGame());
    CVariationTree none;
    EXPECT_EQ(nav::itemAtMove(none, 1), kNoItem);
}

TEST(TreeNavigation, MainDiagramLeavesAllVariations) {
    CVariationTree tree;
    const auto names = buildTree(tree, "B:dd@m1 (@v1 B:cc ( W:ab@deep ) W:cd ) W:pp@m2 (@v2 B:ee@v2a )");
    EXPECT_EQ(nav::mainDiagram(tree, names.at("deep")), names.at("m2"));
    EXPECT_EQ(nav::mainDiagram(tree, names.at("v2a")), names.at("v2"));  // nothing follows
    EXPECT_EQ(nav::mainDiagram(tree, names.at("m1")), kNoItem);
    EXPECT_EQ(nav::mainDiagram(tree, tree.firstGame()), kNoItem);
    EXPECT_EQ(nav::mainDiagram(tree, tree.root()), kNoItem);
}

TEST(TreeNavigation, InsertionPointFollowsTheSelection) {
    CVariationTree tree;
    const auto names = buildTree(tree, "B:dd@m1 (@v1 B:cc ) (@v2 ) W:pp@m2");
    const ItemHandle game = tree.firstGame();
    struct Case {
        ItemHandle selection;
        ItemHandle parent;
        ItemHandle after;
    } cases[] = {
        {kNoItem, game, kInsertFirst},
        {tree.root(), game, kInsertFirst},
        {game, game, kInsertFirst},
        {names.at("m1"), game, names.at("m1")},
        {names.at("v2"), names.at("v2"), kInsertFirst},  // empty branch
        {names.at("v1"), game, names.at("v1")},          // closed branch with items
    };
    for (const Case& c : cases) {
        const InsertionPoint ip = nav::insertionPoint(tree, c.selection);
        EXPECT_EQ(ip.parent, c.parent);
        EXPECT_EQ(ip.insertAfter, c.after);
    }
    tree.setExpanded(names.at("v1"), true);
    EXPECT_EQ(nav::insertionPoint(tree, names.at("v1")).parent, names.at("v1"));
    EXPECT_EQ(nav::variationPoint(tree, names.at("v1")).parent, game);
}

TEST(TreeNavigation, DeletePlans) {
    CVariationTree tree;
    const auto names = buildTree(
        tree,
        "AB:aa@setup B:dd@m1 TR:dd@t1 LB:ee=A@l1 W:pp@m2 (@v1 B:cc@only ) (@v2 B:ee@first W:ef ) B:dp@m3");
    struct Case {
        const char* item;
        const char* removes;
        const char* last;  // removed through this item
        const char* selects;
        bool asks;
    } cases[] = {
        {"m2", "m2", "m2", "l1", true},
        {"m1", "m1", "l1", "setup", true},          // a move goes with its marks and labels
        {"t1", "m1", "l1", "setup", true},          // so does its node from any of its items
        {"setup", "setup", "setup", "game", true},  // the game's own node: item by item
        {"m3", "m3", "m3", "v2", false},
        {"only", "v1", "v1", "m2", false},  // the only move of a variation takes the variation along
        {"first", "first", "first", "v2", true},
        {"v2", "v2", "v2", "v1", true},
    };
    for (const Case& c : cases) {
        const DeletePlan plan = nav::planDelete(tree, names.at(c.item));
        EXPECT_EQ(plan.remove, named(tree, names, c.removes)) << c.item;
        EXPECT_EQ(plan.last, named(tree, names, c.last)) << c.item;
        EXPECT_EQ(plan.selectAfter, named(tree, names, c.selects)) << c.item;
        EXPECT_EQ(plan.needsConfirmation, c.asks) << c.item;
    }
    EXPECT_EQ(nav::planDelete(tree, tree.root()).remove, kNoItem);
    EXPECT_EQ(nav::planDelete(tree, tree.firstGame()).remove, kNoItem);
}

TEST(TreeNavigation, AddMainAndSubBranch) {
    CVariationTree tree;
    const auto names = buildTree(tree, "B:dd@m1 W:pp");
    const ItemHandle second = nav::addMainBranch(tree);
    EXPECT_EQ(tree.parent(second), tree.root());
    EXPECT_EQ(tree.text(second), "Game Record");
    EXPECT_TRUE(tree.isExpanded(tree.root()));
    const ItemHandle between = nav::addSubBranch(tree, tree.firstGame());
    EXPECT_EQ(tree.nextSibling(tree.firstGame()), between);
    EXPECT_EQ(tree.kind(between), ItemKind::Game);
    EXPECT_NE(tree.idOf(between), tree.idOf(second));
    const ItemHandle var = nav::addSubBranch(tree, names.at("m1"));
    EXPECT_EQ(tree.text(var), "Variation");
    EXPECT_EQ(scriptOfTree(tree), "B:dd ( ) W:pp # #");
    EXPECT_EQ(nav::addSubBranch(tree, tree.root()), kNoItem);
}

TEST(TreeScript, RoundTripsItsOwnForm) {
    CVariationTree tree;
    const std::string script = "AB:aa B:dd TR:dd LB:ee=A ( B:cc ( W:-- ) W:cd ) ( ) W:pp # B:aa";
    buildTree(tree, script);
    EXPECT_EQ(scriptOfTree(tree), "AB:aa B:dd TR:dd LB:ee=A ( B:cc ( W:-- ) W:cd ) ( ) W:pp # B:aa");
}

}  // namespace
}  // namespace vanto
