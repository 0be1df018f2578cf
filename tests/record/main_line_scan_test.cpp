#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/formats/main_line_scan.h"

namespace vanto::formats {
namespace {

std::vector<ElementRecord> scan(std::string_view text) {
    MoveList list;
    scanMainLine(text, list);
    std::vector<ElementRecord> out;
    for (int i = 1; i <= list.count(); ++i) out.push_back({list.at(i).x, list.at(i).y, 0, 0, list.at(i).type});
    return out;
}

TEST(MainLineScan, MovesAndSetupInTextOrder) {
    // Variations are not told apart; a pass and an off-board point are not stored.
    auto got = scan("(;SZ[19]AB[dd]\r\n[pp]AW[dp];B[qd](;W[c c])(;W[];B[tt];W[ss]))");
    std::vector<ElementRecord> want = {
        {4, 4, 0, 0, typeValue(PointType::AddBlack)},  {16, 16, 0, 0, typeValue(PointType::AddBlack)},
        {4, 16, 0, 0, typeValue(PointType::AddWhite)}, {17, 4, 0, 0, typeValue(PointType::BlackMove)},
        {3, 3, 0, 0, typeValue(PointType::WhiteMove)}, {19, 19, 0, 0, typeValue(PointType::WhiteMove)},
    };
    EXPECT_EQ(got, want);
}

TEST(MainLineScan, TruncatedValuesAndLongLists) {
    EXPECT_TRUE(scan("(;B[d").empty());
    EXPECT_TRUE(scan(";B").empty());
    // A long main line and a long list of setup points are kept whole.
    std::string many = "(;AB";
    for (int i = 0; i < 1200; ++i) many += "[aa]";
    for (int i = 0; i < 1200; ++i) many += ";W[bb]";
    MoveList list;
    scanMainLine(many, list);
    ASSERT_EQ(list.count(), 2400);
    EXPECT_EQ(list.at(1200).pointType(), PointType::AddBlack);
    EXPECT_EQ(list.at(1201).pointType(), PointType::WhiteMove);
    EXPECT_EQ(list.at(2400).x, 2);
}

}  // namespace
}  // namespace vanto::formats
