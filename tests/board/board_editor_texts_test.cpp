// The texts beside the board as the editor keeps them: which items take a
// typed comment or node name, what the editor reports for the views, and
// the mark symbols a double click writes in the record's character set.

#include "editor_fixture.h"

namespace vanto {
namespace {

using test::EditorTest;

TEST_F(EditorTest, TypedCommentsGoToPointsAndGamesButNotToVariationsOrTheRoot) {
    open("B:dd@m1 (@v W:cc@vm ) W:pp@m2");
    const ItemHandle game = tree.firstGame();
    struct Case {
        const char* what;
        ItemHandle item;
        bool showVariation;
        bool taken;
    } cases[] = {
        {"a move", at("m1"), false, true},
        {"a move in a variation", at("vm"), false, true},
        {"the game item", game, false, true},
        {"the game item while Show Variation is on", game, true, false},
        {"a variation item", at("v"), false, false},
        {"the root", tree.root(), false, false},
    };
    for (const Case& c : cases) {
        EditorFlags flags = editor.flags();
        flags.showVariation = c.showVariation;
        editor.setFlags(flags);
        editor.setModified(false);
        EXPECT_EQ(editor.setComment(c.item, c.what), c.taken) << c.what;
        EXPECT_EQ(editor.modified(), c.taken) << c.what;
        EXPECT_EQ(editor.commentOf(c.item) == c.what, c.taken) << c.what;
    }
    // The same text again changes nothing.
    editor.setModified(false);
    EXPECT_FALSE(editor.setComment(at("m1"), "a move"));
    EXPECT_FALSE(editor.modified());
}

TEST_F(EditorTest, TheRootShowsTheGameCommentAndADiagramMarkNone) {
    open("B:dd@m1");
    tree.setComment(0, "A famous game.");
    EXPECT_EQ(editor.commentOf(tree.root()), "A famous game.");
    const ItemHandle mark = tree.addDiagramMark("Turn to next diagram", 1, tree.firstGame());
    EXPECT_EQ(editor.commentOf(mark), "");
    EXPECT_FALSE(editor.setComment(mark, "x"));
}

TEST_F(EditorTest, NodeNamesBelongToTheNode) {
    open("B:dd@m1 TR:cc@m1mark AB:ee@setup TR:dd@mark (@v W:cc ) W:pp@m2");
    tree.setStartsNode(at("setup"), true);  // the setup stone opens a node of its own
    const ItemHandle game = tree.firstGame();
    struct Case {
        const char* what;
        ItemHandle item;
        std::string typed;
        bool renamed;
        ItemHandle owner;  // the item that holds the name
        std::string text;  // its text afterwards
    } cases[] = {
        {"a move takes the name after its point", at("m1"), "Joseki", true, at("m1"), "D16:Joseki"},
        {"a mark names its node", at("m1mark"), "Shape", true, at("m1"), "D16:Shape"},
        {"an emptied name leaves the point alone", at("m1"), "", true, at("m1"), "D16"},
        {"a setup stone that opens a node is named too", at("setup"), "Start", true, at("setup"),
         "E15:Start"},
        {"so is the node from its mark", at("mark"), "Later", true, at("setup"), "E15:Later"},
        {"a variation takes the whole text", at("v"), "Attack", true, at("v"), "Attack"},
        {"an emptied name never blanks a branch", at("v"), "", false, at("v"), "Attack"},
        {"a game item takes the whole text", game, "Final", true, game, "Final"},
        {"the root keeps its text", tree.root(), "x", false, tree.root(), "Game Information"},
    };
    for (const Case& c : cases) {
        observer.reset();
        EXPECT_EQ(editor.renameNode(c.item, c.typed), c.renamed) << c.what;
        EXPECT_EQ(tree.text(c.owner), c.text) << c.what;
        if (c.renamed) {
            EXPECT_TRUE(observer.all & kChangedItemText) << c.what;
            EXPECT_EQ(observer.last.renamed, c.owner) << c.what;
        }
    }
    EXPECT_EQ(editor.nodeNameOf(at("mark")), "Later");
    EXPECT_EQ(editor.nodeNameOf(game), "Final");
    EXPECT_EQ(editor.nodeNameOf(tree.root()), "");
    EXPECT_TRUE(editor.modified());
    // Outside the editing modes nothing is renamed.
    editor.setViewMode(ViewMode::Counting);
    EXPECT_FALSE(editor.renameNode(at("m2"), "late"));
}

// A codec that marks what it encoded, so the test sees it was used.
class BracketCodec : public TextCodec {
public:
    std::string encode(std::string_view utf8) const override { return "<" + std::string(utf8) + ">"; }
    std::string decode(std::string_view bytes) const override { return std::string(bytes); }
};

TEST_F(EditorTest, MarkSymbolsAreWrittenInTheRecordsCharacterSet) {
    open("B:dd@m1 TR:dd SQ:cc CR:ee MA:ff");
    editor.execute(cmd::kLastMove);
    const uint32_t id = tree.idOf(at("m1"));
    BracketCodec codec;
    editor.setTextCodec(&codec);
    editor.doubleClick(4, 4);
    editor.doubleClick(3, 3);
    editor.doubleClick(5, 5);
    editor.doubleClick(6, 6);
    EXPECT_EQ(tree.commentOf(id), "<\u25B2><\u25A0><\u25CE><X>");
    EXPECT_TRUE(observer.all & kChangedComment);
    editor.setTextCodec(nullptr);
}

TEST_F(EditorTest, PlacementsTellWhatTheyAdded) {
    open("B:dd@m1 W:pp@m2");
    select("m1");
    click("cc");  // browse mode: a new variation holding the move
    ASSERT_TRUE(observer.all & kChangedTreeShape);
    ASSERT_EQ(observer.last.added.size(), 2u);
    const ItemHandle variation = observer.last.added[0];
    EXPECT_EQ(tree.kind(variation), ItemKind::Variation);
    EXPECT_EQ(observer.last.added[1], editor.currentItem());
    EXPECT_EQ(tree.parent(editor.currentItem()), variation);

    observer.reset();
    click("cd");  // the next move of the variation
    EXPECT_EQ(observer.last.added, std::vector<ItemHandle>{editor.currentItem()});

    // A removal is no addition: the views list the tree again.
    observer.reset();
    editor.execute(cmd::kDeleteNode);
    EXPECT_TRUE(observer.all & kChangedTreeShape);
    EXPECT_TRUE(observer.last.added.empty());
}

}  // namespace
}  // namespace vanto
