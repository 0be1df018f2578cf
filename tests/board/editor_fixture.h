#pragma once
// A board editor over a real position with scripted answers and a recording
// observer, for the editor tests.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/command_ids.h"
#include "board/board_editor.h"
#include "board/document_position.h"
#include "record/game_record.h"
#include "support/scripted_prompt.h"
#include "support/tree_script.h"

namespace vanto::test {

class MemoryClipboard : public Clipboard {
public:
    std::optional<std::string> text() override { return content; }
    void setText(const std::string& text) override { content = text; }
    std::optional<std::string> content;
};

class RecordingObserver : public EditorObserver {
public:
    void editorChanged(const EditorChanges& changes) override {
        all |= changes.what;
        calls.push_back(changes.what);
        last = changes;
    }
    void timerRequested(int delayMs) override { timer = delayMs; }
    void reset() {
        all = 0;
        calls.clear();
        timer = -1;
    }
    uint32_t all = 0;
    std::vector<uint32_t> calls;
    EditorChanges last;
    int timer = -1;
};

struct EditorTest : ::testing::Test {
    CVariationTree tree;
    DocumentPosition position;
    BoardEditor editor{tree, position};
    ScriptedPrompt prompts;
    MemoryClipboard clipboard;
    RecordingObserver observer;
    ItemNames names;

    void SetUp() override {
        editor.setPrompt(&prompts);
        editor.setClipboard(&clipboard);
        editor.addObserver(&observer);
    }

    // Opens a record as a file would be: browse mode, the root shown.
    void open(const std::string& script, int size = 19) {
        names = buildTree(tree, script, size);
        editor.recordLoaded();
        observer.reset();
    }
    // A new record in normal mode.
    void fresh(int size = 19) {
        tree.clear();
        tree.gameInfo().boardSize = size;
        tree.addRoot();
        tree.addGame("Game Record");
        editor.startNewRecord();
        observer.reset();
    }

    // Opens SGF text as a file would be opened.
    void openSgf(const std::string& text) {
        CGameRecord record(tree);
        ASSERT_TRUE(record.readBuffer(text).ok());
        editor.recordLoaded();
        observer.reset();
    }
    // The first move item at the SGF point, in walk order from the game.
    ItemHandle move(const char* p) const {
        for (ItemHandle i = tree.firstGame(); i != kNoItem; i = tree.nextInWalk(i)) {
            if (!tree.isPointItem(i)) continue;
            const ElementRecord e = tree.decode(i);
            if (e.isMove() && e.x == px(p) && e.y == py(p)) return i;
        }
        ADD_FAILURE() << "no move at " << p;
        return kNoItem;
    }

    ItemHandle at(const std::string& name) const { return names.at(name); }
    void select(const std::string& name) { editor.selectItem(at(name)); }
    std::string dump() const { return scriptOfTree(tree); }
    std::string current() const {
        return editor.currentItem() == kNoItem ? "none" : itemToken(tree, editor.currentItem());
    }

    // SGF letters to a point.
    static int px(const char* p) { return p[0] - 'a' + 1; }
    static int py(const char* p) { return p[1] - 'a' + 1; }
    PlaceResult click(const char* p) { return editor.leftClick(px(p), py(p)); }
    RightClickResult rightClick(const char* p) { return editor.rightClick(px(p), py(p)); }

    // The board as rows from the top: X black, O white, . empty.
    std::vector<std::string> board() const {
        std::vector<std::string> rows;
        const BoardPosition& b = position.position();
        for (int y = 1; y <= b.size(); ++y) {
            std::string row;
            for (int x = 1; x <= b.size(); ++x) {
                const int c = b.colourAt(x, y);
                row += c == kColourBlack ? 'X' : c == kColourWhite ? 'O' : '.';
            }
            rows.push_back(row);
        }
        return rows;
    }
};

}  // namespace vanto::test
