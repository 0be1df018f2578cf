// The board editor driven by arbitrary bytes: the bytes before the first 0
// are read as an SGF record, every following pair of bytes is one action
// (a command, a click, a right or double click, a key, the wheel, a mode
// change, the timer). Nothing may crash, hang or trip a sanitizer, and the
// tree must stay well formed.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "base/command_ids.h"
#include "board/board_editor.h"
#include "board/document_position.h"
#include "record/game_record.h"

namespace {

using namespace vanto;

// Answers every prompt and serves as the clipboard: yes/no questions alternate, text questions get
// "Z", number questions 12; the clipboard starts with a small record of two branches, and setText
// replaces it.
struct Answers : SilentPrompt, Clipboard {
    bool yes = false;
    // Flips and then returns the flag, so the first question gets true, the second false, and so
    // on.
    bool askYesNo(std::string_view, std::string_view) override { return yes = !yes; }
    std::optional<std::string> askText(std::string_view, std::string_view, std::string_view) override {
        return std::string("Z");
    }
    std::optional<int> askNumber(std::string_view, std::string_view, int, int, int) override { return 12; }
    std::optional<std::string> text() override { return clip; }
    void setText(const std::string& t) override { clip = t; }
    std::string clip = "(;B[aa](;W[bb])(;W[cc]))";
};

// Thirty-seven commands; an action with op % 9 == 0 runs the one at arg % 37.
const int kCommands[] = {
    cmd::kFirstMove, cmd::kPreviousMove, cmd::kNextMove, cmd::kLastMove, cmd::kPreviousVariation,
    cmd::kNextVariation, cmd::kPreviousComment, cmd::kNextComment, cmd::kJumpToMove, cmd::kTurnToMainDiagram,
    cmd::kFastBackward, cmd::kFastForward, cmd::kDeleteNode, cmd::kTenuki, cmd::kExchangeMove, cmd::kAddMainBranch,
    cmd::kAddSubBranch, cmd::kPasteSgfToBranch, cmd::kCopyBranch, cmd::kRecountMode, cmd::kInsertMode,
    cmd::kModifyMode, cmd::kVariationMode, cmd::kShowVariationMode, cmd::kShowNextMode, cmd::kNoShowVariationMode,
    cmd::kDisplayDeadStone, cmd::kAutomaticPlay, cmd::kTrain, cmd::kCountTerritory,
    cmd::kAddStone, cmd::kAddTriangle, cmd::kAddSquare, cmd::kAddX, cmd::kAddCircle,
    cmd::kAddLetter, cmd::kBlankMarkers,
};
const ViewMode kModes[] = {ViewMode::Browse, ViewMode::Normal, ViewMode::GeneralEdit,
                            ViewMode::Network, ViewMode::DiagramInput, ViewMode::Counting};

// Counts items in a preorder walk: go to the first child if any, else climb until an item has a
// next sibling and move to it; the walk ends when the climb passes the root.
size_t reachable(const CVariationTree& tree) {
    size_t n = 0;
    for (ItemHandle i = tree.root(); i != kNoItem;) {
        ++n;
        if (tree.hasChildren(i)) {
            i = tree.firstChild(i);
            continue;
        }
        while (i != kNoItem && tree.nextSibling(i) == kNoItem) i = tree.parent(i);
        if (i != kNoItem) i = tree.nextSibling(i);
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // With no zero byte, split is npos: the whole input is the record and there are no actions.
    const size_t split = bytes.find('\0');
    const std::string_view record = bytes.substr(0, split);
    std::string_view actions = split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1);

    CVariationTree tree;
    DocumentPosition position;
    BoardEditor editor(tree, position);
    Answers answers;
    editor.setPrompt(&answers);
    editor.setClipboard(&answers);
    {
        CGameRecord reader(tree);
        reader.readText(record);
    }
    editor.recordLoaded();
    // At most 1,000 pairs are played; an odd byte left at the end is ignored.
    for (size_t i = 0; i + 1 < actions.size() && i < 2000; i += 2) {
        const uint8_t op = static_cast<uint8_t>(actions[i]);
        const uint8_t arg = static_cast<uint8_t>(actions[i + 1]);
        // Both coordinates fall in 0..31; e.g. op = 5, arg = 70 gives x = 6 and y = 2 × 4 + 1 = 9.
        const int x = arg % 32, y = (arg / 32) * 4 + op % 4;
        // Cases 1 and 2 both left-click, so clicks come twice as often as any other action.
        switch (op % 9) {
            case 0: editor.execute(kCommands[arg % std::size(kCommands)]); break;
            case 1: case 2: editor.leftClick(x, y); break;
            case 3: editor.rightClick(x, y); break;
            case 4: editor.doubleClick(x, y); break;
            case 5: arg % 2 ? editor.keyUp() : editor.keyDown(); break;
            // arg % 3 - 1 gives a wheel step of -1, 0 or 1.
            case 6: editor.wheel(arg % 3 - 1); break;
            case 7: editor.setViewMode(kModes[arg % std::size(kModes)]); break;
            case 8: editor.timerFired(); editor.autoPlayStep(); break;
        }
        // After every action the selection must be either none or a valid item.
        const ItemHandle sel = tree.selection();
        if (sel != kNoItem && !tree.isValid(sel)) __builtin_trap();
    }
    // Every item the tree counts must be reachable from the root, unless the tree has no root.
    if (reachable(tree) != tree.itemCount() && tree.root() != kNoItem) __builtin_trap();
    return 0;
}
