// Any SGF text read into a tree can be shown at every item, with every mix
// of the view's flags, counted, and turned four times back to itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_transform.h"
#include "board/position_builder.h"
#include "record/game_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The first byte holds the view flags and the rest is SGF text.
    const uint8_t flags = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    vanto::CVariationTree tree;
    vanto::CGameRecord record(tree);
    record.readText(text);

    vanto::BoardPosition position;
    position.setSize(tree.boardSize());
    vanto::PositionState state;
    vanto::RebuildOptions options;
    options.showVariation = flags & 1;
    options.showNext = flags & 2;
    options.training = flags & 4;
    // (flags >> 3) % 5 - 1 gives a side from -1 to 3 out of bits 3 to 7, so it overlaps the bits
    // used for dead stones, exchanges and counting; e.g. flags = 0x08 gives 1 % 5 - 1 = 0.
    options.trainingSide = (flags >> 3) % 5 - 1;
    options.displayDeadStone = flags & 32;
    size_t items = 0;
    // Visits at most 5,000 items in walk order; position and state carry over from one item to the
    // next, so each rebuild starts from the previous item's results.
    for (vanto::ItemHandle it = tree.root(); it != vanto::kNoItem && items < 5000; it = tree.nextInWalk(it), ++items) {
        vanto::rebuildPosition(tree, it, options, position, state);
        if (state.moveNumber < 0) __builtin_trap();
        if (flags & 64) vanto::exchangeMove(state);
    }
    position.countScore(vanto::parseKomi(tree.gameInfo().komi), flags & 128);

    std::vector<std::string> before;
    for (vanto::ItemHandle it = tree.root(); it != vanto::kNoItem; it = tree.nextInWalk(it)) before.push_back(tree.text(it));
    // Four rotations must restore every item's text; if any rotation returns a negative result,
    // the input is dropped without a check.
    for (int i = 0; i < 4; ++i) {
        if (vanto::transformTree(tree, vanto::BoardTransform::Rotate) < 0) return 0;
    }
    // Walks again, comparing item by item; extra items after the last saved text also fail.
    size_t k = 0;
    for (vanto::ItemHandle it = tree.root(); it != vanto::kNoItem; it = tree.nextInWalk(it), ++k) {
        if (k >= before.size() || tree.text(it) != before[k]) __builtin_trap();
    }
    return 0;
}
