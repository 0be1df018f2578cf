// The Init Files Index dialog's lists: what Load imports after pruning,
// ordering and moving files across.
#include <gtest/gtest.h>

#include "library/add_files_list.h"

namespace vanto::library {
namespace {

using Files = std::vector<std::string>;

TEST(AddFilesList, LoadTakesTheRightListWhenItHasRowsElseTheLeft) {
    AddFilesList list({"a", "b", "c", "d"});
    EXPECT_EQ(list.chosen(), (Files{"a", "b", "c", "d"}));
    list.moveAcross(false, {3, 1, 3, 9});  // in list order, each once, out of range ignored
    EXPECT_EQ(list.left(), (Files{"a", "c"}));
    EXPECT_EQ(list.right(), (Files{"b", "d"}));
    EXPECT_EQ(list.chosen(), (Files{"b", "d"}));
    list.moveAcross(true, {0, 1});
    EXPECT_EQ(list.right(), Files{});
    EXPECT_EQ(list.chosen(), (Files{"a", "c", "b", "d"}));
}

TEST(AddFilesList, RowsAreDeletedAndMovedUpAndDown) {
    AddFilesList list({"a", "b", "c"});
    EXPECT_EQ(list.move(false, 0, true), 0u);   // the first row stays
    EXPECT_EQ(list.move(false, 2, false), 2u);  // the last too
    EXPECT_EQ(list.move(false, 0, false), 1u);
    EXPECT_EQ(list.left(), (Files{"b", "a", "c"}));
    EXPECT_EQ(list.move(false, 2, true), 1u);
    EXPECT_EQ(list.left(), (Files{"b", "c", "a"}));
    list.remove(false, {0, 2});
    EXPECT_EQ(list.left(), Files{"c"});
    list.remove(false, {5});
    EXPECT_EQ(list.left(), Files{"c"});
    list.moveAcross(false, {0});
    list.remove(true, {0});
    EXPECT_TRUE(list.chosen().empty());
}

}  // namespace
}  // namespace vanto::library
