// Editing the directory tree: names with the smallest free number, sibling
// uniqueness, moves with the subtree, moving into another class.
#include <gtest/gtest.h>

#include "library/directory_edit.h"

namespace vanto::library {
namespace {

LibraryDirectory sample() {
    // Root: [A (class): [New Item1 #10, New Item3 #11], B #12]
    return LibraryDirectory::parse(
        "(Root\r\n(A\r\nNew Item1\r\n10\r\nNew Item3\r\n11\r\n)\r\nB\r\n12\r\n)\r\n");
}

TEST(DirectoryEdit, NewNodesTakeTheSmallestFreeNumberAndTheNextId) {
    LibraryDirectory d = sample();
    const auto item = addItem(d, {0}, "New Item");
    ASSERT_TRUE(item);
    EXPECT_EQ(nodeAt(d, *item)->name, "New Item2");
    EXPECT_EQ(nodeAt(d, *item)->id, 13);
    EXPECT_EQ(nodeAt(d, *addItem(d, {0}, "New Item"))->name, "New Item4");
    EXPECT_EQ(nodeAt(d, *addClass(d, {}, "New Class"))->name, "New Class1");
    EXPECT_FALSE(addItem(d, {1}, "New Item"));  // B is an item
    EXPECT_EQ(LibraryDirectory::parse(d.text()).text(), d.text());
}

TEST(DirectoryEdit, RenameRefusesASiblingsNameAndTheRoot) {
    LibraryDirectory d = sample();
    EXPECT_FALSE(renameNode(d, {0, 0}, "New Item3"));
    EXPECT_FALSE(renameNode(d, {}, "Other"));
    EXPECT_FALSE(renameNode(d, {0, 0}, ""));
    EXPECT_TRUE(renameNode(d, {0, 0}, "B"));  // a cousin may share it
    EXPECT_TRUE(renameNode(d, {0, 0}, "B"));  // its own name again
    EXPECT_EQ(nodeAt(d, {0, 0})->name, "B");
}

TEST(DirectoryEdit, MovesKeepTheSubtreeAndStopAtTheEnds) {
    LibraryDirectory d = sample();
    EXPECT_FALSE(moveNode(d, {0}, true));
    EXPECT_FALSE(moveNode(d, {}, true));
    const auto down = moveNode(d, {0}, false);
    ASSERT_TRUE(down);
    EXPECT_EQ(*down, (NodePath{1}));
    EXPECT_EQ(nodeAt(d, {1})->children.size(), 2u);
    EXPECT_EQ(nodeAt(d, {0})->name, "B");
    EXPECT_FALSE(moveNode(d, {1}, false));
}

TEST(DirectoryEdit, MoveIntoAClassRefusesItsOwnSubtreeAndItems) {
    LibraryDirectory d = sample();
    EXPECT_FALSE(moveNodeInto(d, {0}, {0}));
    EXPECT_FALSE(moveNodeInto(d, {0}, {0, 0}));
    EXPECT_FALSE(moveNodeInto(d, {0, 0}, {1}));  // B is an item
    const auto moved = moveNodeInto(d, {1}, {0});
    ASSERT_TRUE(moved);
    EXPECT_EQ(*moved, (NodePath{0, 2}));
    EXPECT_EQ(nodeAt(d, *moved)->id, 12);
    // Moving an earlier sibling into a later class finds the class where it went.
    LibraryDirectory e = LibraryDirectory::parse("(R\r\nX\r\n10\r\n(C\r\n)\r\n)\r\n");
    const auto intoC = moveNodeInto(e, {0}, {1});
    ASSERT_TRUE(intoC);
    EXPECT_EQ(*intoC, (NodePath{0, 0}));
    EXPECT_EQ(nodeAt(e, *intoC)->name, "X");
}

TEST(DirectoryEdit, MoveIntoAClassNeverGivesTwoSiblingsOneName) {
    // Root: [A: [B #10], B #12]; moving the root's B into A would make twins.
    LibraryDirectory d = LibraryDirectory::parse("(Root\r\n(A\r\nB\r\n10\r\n)\r\nB\r\n12\r\n)\r\n");
    EXPECT_FALSE(moveNodeInto(d, {1}, {0}));
    EXPECT_EQ(nodeAt(d, {1})->id, 12);
    // To the end of its own class is no clash.
    const auto last = moveNodeInto(d, {0, 0}, {0});
    ASSERT_TRUE(last);
    EXPECT_EQ(*last, (NodePath{0, 0}));
}

TEST(DirectoryEdit, RemoveTakesTheSubtreeButNeverTheRoot) {
    LibraryDirectory d = sample();
    EXPECT_FALSE(removeNode(d, {}));
    const auto gone = removeNode(d, {0});
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->children.size(), 2u);
    EXPECT_EQ(d.root().children.size(), 1u);
}

}  // namespace
}  // namespace vanto::library
