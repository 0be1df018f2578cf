// The stepwise rebuild against the full replay: both are shown the same
// items in the same order (walk order, random jumps, with the view options
// switching on the way, after edits of the tree) and must leave the same
// position and state every time.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "board/document_position.h"
#include "board/random_record.h"
#include "board/rebuild_compare.h"
#include "board/tree_sketch.h"
#include "record/game_record.h"
#include "record/tree_navigation.h"
#include "support/test_paths.h"

namespace vanto {
namespace {

using test::rebuildDifferences;

// Every item of the tree in walk order, the root first.
std::vector<ItemHandle> walkOrder(const CVariationTree& tree) {
    std::vector<ItemHandle> items;
    for (ItemHandle it = tree.root(); it != kNoItem; it = tree.nextInWalk(it)) items.push_back(it);
    return items;
}

// The options a view may switch between.
std::vector<RebuildOptions> optionSets() {
    std::vector<RebuildOptions> sets(8);
    sets[1].showNext = true;
    sets[2].showVariation = true;
    sets[3].displayDeadStone = true;
    sets[4].training = true;
    sets[4].trainingSide = kTrainBlack;
    sets[5].training = true;
    sets[5].trainingSide = kTrainWhite;
    sets[5].showNext = true;
    sets[6].showNext = true;
    sets[6].normalReplayMode = false;
    sets[7].showVariation = true;
    sets[7].showNext = true;
    return sets;
}

// Checkpoints every few items make most jumps go back to one; at the
// usual spacing the records here never reach one.
constexpr size_t kOften = 3;
constexpr size_t kSpacings[] = {PositionTrail::kCheckpointEvery, kOften};

struct Twins {
    explicit Twins(size_t checkpointEvery = PositionTrail::kCheckpointEvery)
        : stepwise(RebuildMethod::Stepwise, checkpointEvery) {}
    DocumentPosition stepwise;
    DocumentPosition replayed{RebuildMethod::FullReplay};

    // Shows the item on both; "" when they agree.
    std::string show(const CVariationTree& tree, ItemHandle item, const RebuildOptions& options) {
        const ItemHandle a = stepwise.rebuild(tree, item, options);
        const ItemHandle b = replayed.rebuild(tree, item, options);
        if (a != b) return "shown item " + std::to_string(a) + " / " + std::to_string(b);
        return rebuildDifferences(stepwise, replayed);
    }
};

// Walks every item of the tree in order, then back in the reverse order,
// then jumps at random, with the options switching every `switchEvery`
// items (0: the plain options throughout) and the re-count flag turned over
// halfway through the jumps.
void expectSameEverywhere(CVariationTree& tree, unsigned seed, size_t switchEvery, size_t jumps,
                          size_t checkpointEvery) {
    const std::vector<ItemHandle> items = walkOrder(tree);
    const std::vector<RebuildOptions> options = optionSets();
    auto optionsAt = [&](size_t step) -> const RebuildOptions& {
        return switchEvery ? options[(step / switchEvery) % options.size()] : options[0];
    };
    SCOPED_TRACE("checkpoints every " + std::to_string(checkpointEvery));
    std::mt19937 random(seed);
    Twins twins(checkpointEvery);
    for (size_t i = 0; i < items.size(); ++i) {
        ASSERT_EQ(twins.show(tree, items[i], optionsAt(i)), "") << "walk step " << i << ", item " << items[i];
    }
    for (size_t i = items.size(); i-- > 0;) {
        ASSERT_EQ(twins.show(tree, items[i], optionsAt(i)), "") << "walk back " << i << ", item " << items[i];
    }
    for (size_t i = 0; i < jumps; ++i) {
        if (i == jumps / 2) tree.recountVariations = !tree.recountVariations;
        const ItemHandle item = items[random() % items.size()];
        ASSERT_EQ(twins.show(tree, item, optionsAt(i)), "") << "jump " << i << ", item " << item;
    }
}

bool readRecord(const std::filesystem::path& path, CVariationTree& tree) {
    CGameRecord record(tree);
    return record.readForDisplay(path.string()).ok();
}

TEST(StepwiseRebuild, AgreesWithTheReplayOnEveryCorpusRecord) {
    if (const std::string why = test::missingCorpus(); !why.empty()) GTEST_SKIP() << why;
    int records = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::corpusDir())) {
        if (entry.path().extension() != ".sgf") continue;
        SCOPED_TRACE(entry.path().filename().string());
        CVariationTree tree;
        ASSERT_TRUE(readRecord(entry.path(), tree));
        for (size_t every : kSpacings) expectSameEverywhere(tree, 1, 7, 1500, every);
        ++records;
    }
    if (records == 0) GTEST_SKIP() << "no .sgf record in " << test::corpusDir().string();
}

TEST(StepwiseRebuild, AgreesWithTheReplayOnGeneratedRecords) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CVariationTree tree;
        test::RandomRecord(tree, seed, 1 + static_cast<int>(seed % 3), 150);
        for (size_t every : kSpacings) {
            tree.recountVariations = seed % 2 == 0;
            expectSameEverywhere(tree, seed, seed % 4 == 0 ? 0 : seed % 4 * 3, 3000, every);
        }
    }
}

// The record changes under the view: items are added and removed, handles
// of removed items are handed out again. Nobody tells the position: the
// tree's revision does.
TEST(StepwiseRebuild, AgreesWithTheReplayAfterEditsOfTheTree) {
    for (size_t every : kSpacings) {
        SCOPED_TRACE("checkpoints every " + std::to_string(every));
        CVariationTree tree;
        test::RandomRecord(tree, 77, 2, 120);
        std::mt19937 random(5);
        Twins twins(every);
        const std::vector<RebuildOptions> options = optionSets();
        for (int step = 0; step < 3000; ++step) {
            std::vector<ItemHandle> items = walkOrder(tree);
            const ItemHandle item = items[random() % items.size()];
            if (step % 7 == 3 && item != tree.root() && item != tree.firstGame()) {
                // Delete the item with its subtree, or add a move, a setup
                // stone or a variation right after it.
                const ItemHandle parent = tree.parent(item);
                const int size = tree.boardSizeOf(item);
                const int x = static_cast<int>(random() % size) + 1,
                          y = static_cast<int>(random() % size) + 1;
                switch (random() % 4) {
                    case 0: tree.deleteItem(item); break;
                    case 1:
                        tree.addPoint(x, y, random() % 2 ? PointType::BlackMove : PointType::WhiteMove,
                                      parent, item);
                        break;
                    case 2: tree.addPoint(x, y, PointType::AddWhite, parent, item); break;
                    default:
                        if (parent != tree.root())
                            tree.addPoint(x, y, PointType::BlackMove, tree.addVariation(parent, item));
                        break;
                }
                continue;
            }
            ASSERT_EQ(twins.show(tree, item, options[(step / 11) % options.size()]), "") << "step " << step;
        }
    }
}

// What a full replay leaves from the rebuild before, the stepwise one
// leaves too: the item id of a point no item of the new path sets, the ko
// state when nothing is placed, the first colour and the last move when
// the path has no move.
TEST(StepwiseRebuild, KeepsWhatTheReplayCarriesOver) {
    // Black takes the ko stone at bb with cb; a variation holds a mark
    // only; the second game has no move.
    const test::TreeSketch sketch(
        "AB:ba AB:ab AB:bc AW:ca AW:bb AW:db AW:cc B:cb#take ( TR:dd#side ) W:ee#last GAME AB:aa#setup", 5);
    const CVariationTree& tree = sketch.tree;
    for (size_t every : {PositionTrail::kCheckpointEvery, size_t{1}, size_t{2}}) {
        SCOPED_TRACE("checkpoints every " + std::to_string(every));
        Twins twins(every);
        for (ItemHandle item : {sketch.at("take"), sketch.at("side"), tree.root(), sketch.at("setup"),
                                sketch.at("last"), sketch.at("take"), sketch.game, sketch.at("side")}) {
            ASSERT_EQ(twins.show(tree, item, {}), "") << "item " << item;
        }
        // White's move at ee gave the point its item id; the variation's path
        // does not reach ee, and the point keeps that id.
        ASSERT_EQ(twins.show(tree, sketch.at("last"), {}), "");
        const int lastId = twins.stepwise.position().itemIdAt(5, 5);
        ASSERT_EQ(twins.show(tree, sketch.at("side"), {}), "");
        EXPECT_EQ(twins.stepwise.position().colourAt(5, 5), kColourEmpty);
        EXPECT_EQ(twins.stepwise.position().itemIdAt(5, 5), lastId);
    }
}

// In re-count mode numbering restarts where the path climbs into a
// variation from the item that holds it, the innermost such place. A point
// that holds items is no such place, and neither are the variation and
// node items the path passes beside it.
TEST(StepwiseRebuild, RestartsNumberingWhereTheReplayDoes) {
    test::TreeSketch sketch("B:aa ( W:bb#first ( B:cc#aside ) B:dd#holder W:ee#after ) B:ff", 9);
    CVariationTree& tree = sketch.tree;
    const ItemHandle inner = tree.addPoint(7, 7, PointType::WhiteMove, sketch.at("holder"));
    const ItemHandle node = tree.addNode(tree.parent(sketch.at("first")), sketch.at("first"));
    const ItemHandle deeper =
        tree.addPoint(8, 8, PointType::BlackMove, tree.addVariation(sketch.at("holder")));
    tree.recountVariations = true;
    for (size_t every : {PositionTrail::kCheckpointEvery, size_t{1}, size_t{2}}) {
        Twins twins(every);
        for (ItemHandle item : {inner, sketch.at("after"), deeper, inner, sketch.at("aside"), inner, node,
                                deeper, sketch.at("first"), inner}) {
            ASSERT_EQ(twins.show(tree, item, {}), "") << "item " << item;
        }
    }
}

// A long line just opened is worked out ahead in slices; Last Move then
// finds it ready and shows what the replay shows, and so does every jump
// after it. An edit before the scout gets there makes it give up.
TEST(StepwiseRebuild, FindsTheLineWorkedOutAheadReady) {
    CVariationTree tree;
    test::RandomRecord(tree, 21, 1, 300);
    const RebuildOptions options;
    const ItemHandle last = nav::lastPosition(tree, tree.root());
    Twins twins(kOften);
    ASSERT_EQ(twins.show(tree, tree.root(), options), "");
    twins.stepwise.scoutTowards(tree, last, options);
    int slices = 0;
    while (twins.stepwise.scoutAhead(tree, 7)) ++slices;
    EXPECT_GT(slices, 10);
    const uint64_t before = twins.stepwise.itemsApplied();
    ASSERT_EQ(twins.show(tree, last, options), "");
    EXPECT_LT(twins.stepwise.itemsApplied() - before, 5u) << "Last Move replayed the line";
    std::mt19937 random(3);
    const std::vector<ItemHandle> items = walkOrder(tree);
    for (int i = 0; i < 300; ++i) {
        const ItemHandle item = i % 3 == 0 ? last : items[random() % items.size()];
        ASSERT_EQ(twins.show(tree, item, options), "") << "jump " << i;
    }

    twins.stepwise.scoutTowards(tree, last, options);
    ASSERT_TRUE(twins.stepwise.scoutAhead(tree, 7));
    tree.addPoint(1, 1, PointType::AddBlack, tree.parent(last), last);
    EXPECT_FALSE(twins.stepwise.scoutAhead(tree, 7));
    ASSERT_EQ(twins.show(tree, nav::lastPosition(tree, tree.root()), options), "");
}

}  // namespace
}  // namespace vanto
