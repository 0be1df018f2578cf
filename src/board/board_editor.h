#pragma once
// BoardEditor: the board view's editing state and the behaviour behind every
// click and key of the board and of the variation-tree pane. It owns the view
// mode, the editing sub-mode, the tool and the view flags; it moves the
// current item through the tree, places moves, setup stones, marks and
// labels, deletes items and branches, runs the training guesses and the
// territory counting. Every change ends in a rebuild of the position at the
// new current item and a call of the observer.
//
// The front end connects its widgets to it: clicks become leftClick /
// rightClick / doubleClick / wheel with board points, menu and toolbar
// commands go through execute(id) and commandState(id), questions to the
// user through EditorPrompts, the clipboard through EditorClipboard.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/editor_commands.h"
#include "board/editor_observer.h"
#include "board/editor_position.h"
#include "board/editor_prompts.h"
#include "record/tree_navigation.h"
#include "record/variation_tree.h"
#include "base/command_state.h"

namespace vanto {

// The view flags that navigation, placement and rebuilds consult.
struct EditorFlags {
    bool showVariation = false;     // "Show Variation Mode" (Display Node Internal Result)
    bool noShowVariation = false;   // "No Show Variation Mode": next-move steps skip variations
    bool showNext = false;          // "Show Next Mode"
    bool training = false;          // "Train Life and Death" (Guess Mode)
    int trainingSide = kTrainNone;  // TrainingSide
    bool displayDeadStone = false;  // captured stones stay, no legality test
    bool rightClickDelete = true;   // "Right Click Clean Out Try Play Move"
    bool lettersByOrder = true;     // "Input by letter by order"
    bool upperCaseLabels = true;    // "Uppercase Letter Label"
    bool reruri = false;            // "Reruri Mode"
};

// The outcome of a placement.
struct PlaceResult {
    bool changed = false;       // the tree changed (an item placed or removed)
    bool placed = false;        // a new point item was inserted
    ItemHandle item = kNoItem;  // the new item
    ElementRecord record;       // the placed record (x, y, id, type)
};

// What a right click asks the front end to do.
enum class RightClickResult {
    None,            // nothing to show (handled or ignored)
    BoardEditMenu,   // show the "BoardEdit" context menu
    ImageMenu,       // show the image context menu ("SaveMenu")
    DiagramInput,    // diagram input handles it
};

// Load File to Branch turns an SGF file into text as it is; the program's own
// format registers its unscrambler here: it gets the file's bytes and returns
// the SGF text, or nothing when the bytes are not of that format.
using OwnFormatBranchReader = std::optional<std::string> (*)(std::string_view bytes);
void setOwnFormatBranchReader(OwnFormatBranchReader reader);

class BoardEditor {
public:
    BoardEditor(CVariationTree& tree, EditorPosition& position);

    void setObserver(EditorObserver* observer) { observer_ = observer; }
    void setPrompts(EditorPrompts* prompts) { prompts_ = prompts; }
    void setClipboard(EditorClipboard* clipboard) { clipboard_ = clipboard; }

    // --- state ----------------------------------------------------------
    int viewMode() const { return mode_; }
    // A mode change resets the tool; modes 1 and 2 get their default sub-mode.
    void setViewMode(int mode);
    int modeBeforeCounting() const { return savedMode_; }
    int subMode() const { return subMode_; }
    void setSubMode(int subMode);
    int tool() const { return tool_; }
    void setTool(int tool);  // no toggling; network play sets the tool this way
    char nextLetter() const { return nextLetter_; }
    const EditorFlags& flags() const { return flags_; }
    void setFlags(const EditorFlags& flags);  // settings dialog; shows the item again
    bool autoPlay() const { return autoPlay_; }
    bool modified() const { return modified_; }
    void setModified(bool modified);
    ItemHandle currentItem() const { return tree_.selection(); }
    int movesShown() const { return position_.currentMoveNumber(); }
    ItemHandle variationBeingBuilt() const { return variationBeingBuilt_; }
    const ElementRecord& lastPlaced() const { return lastPlaced_; }
    // Counting texts: after every rebuild the short count without splitting;
    // in counting mode the split count, whose full text the comment pane shows.
    const CountTexts& countTexts() const { return countTexts_; }
    bool trainingReplyPending() const { return replyPending_; }

    // --- record lifecycle ----------------------------------------------
    // A new record: mode 2, tool 0, Modify, not modified; shows the root.
    void startNewRecord();
    // An opened record: mode 1 (Variation sub-mode), not modified; shows the root.
    void recordLoaded();

    // --- commands by id -------------------------------------------------
    // The state of a command the editor handles; nothing for any other id.
    std::optional<CommandState> commandState(int id) const;
    // Runs the command when it is known and enabled; false otherwise.
    bool execute(int id);

    // --- navigation -----------------------------------------------------
    // The user selected an item in the tree pane.
    void selectItem(ItemHandle item);
    void firstMove();
    void previousMove();
    void nextMove();
    void lastMove();
    void previousVariation();
    void nextVariation();
    void previousComment();
    void nextComment();
    void jumpToMove(int n);
    void jumpToMoveAsked();  // asks for N
    void turnToMainDiagram();
    void forward10();
    void back10();
    // Keys of the tree pane; true when handled.
    bool keyUp();
    bool keyDown();

    // --- tree edits -----------------------------------------------------
    void deleteNodeOrBranch();
    void tenuki();
    void exchangeMove();
    void addMainBranch();
    void addSubBranch();
    void toggleRecount();
    // Reads SGF text into the selected empty game or variation item. False
    // when the selection cannot receive it or the text gives nothing.
    bool pasteSgfToBranch(std::string_view text);
    bool loadFileToBranch(const std::string& path);
    // The branch text of the selection ("" when it has no children).
    std::string copyBranchText() const;

    // --- board input (x, y a board point; (0, 0) for none) -------------
    PlaceResult leftClick(int x, int y);
    RightClickResult rightClick(int x, int y);
    void doubleClick(int x, int y);
    // steps > 0: rolled away from the user (previous); < 0: toward (next).
    void wheel(int steps);
    // The front end calls this when a requested timer expires.
    void timerFired();
    // One step of automatic play: the next move, or stop at the end.
    void autoPlayStep();

    // Placement by the current tool after the current item.
    PlaceResult placeAt(int x, int y, bool alternate);
    PlaceResult placeVariation(int x, int y, bool alternate);
    PlaceResult placeModify(int x, int y, bool alternate);
    // Placement by the editing sub-mode.
    PlaceResult placeBySubMode(int x, int y, bool alternate);
    // A placement announced by the peer in network play: the tool and the
    // colour to play follow the type (moves: tool 0; 3: tool 6; 4: tool 7,
    // placed as the alternate stone), then placeAt.
    PlaceResult placeForPeer(int x, int y, int type);
    // Network play: clicks place only while it is the user's turn.
    void setUsersTurn(bool usersTurn) { usersTurn_ = usersTurn; }

    // --- counting -------------------------------------------------------
    void toggleCounting();

    // Shows the position at the current item again (after a settings change).
    void refresh();

    // Tool commands toggle: the active tool returns to 0.
    void toggleTool(int tool);
    void toggleInsertMode();
    void toggleModifyMode();
    void toggleVariationMode();

private:
    // The state every record starts with: move tool, no automatic play, unmodified.
    void resetForRecord(int mode, int subMode);
    struct Action {
        enum Kind { None, Insert, Remove } kind = None;
        int type = 0;
        std::string label;
        ItemHandle remove = kNoItem;
    };
    struct CommandEntry {
        int id;
        bool (BoardEditor::*enabled)() const;
        bool (BoardEditor::*checked)() const;
        void (BoardEditor::*run)();
    };
    static const std::array<CommandEntry, 45>& commandTable();
    static const CommandEntry* findCommand(int id);

    // Rebuilds the position at item, selects it and tells the observer.
    void show(ItemHandle item, uint32_t changes = 0);
    // A user navigation: leaves counting, ends the variation being built.
    void navigate(ItemHandle item);
    void notify(uint32_t changes);
    void markModified(uint32_t& changes);
    RebuildOptions rebuildOptions() const;
    WalkOptions walkOptions() const;
    double komi() const;
    void updateStatusCount();
    void leaveCounting(uint32_t& changes);

    bool onBoard(int x, int y) const;
    int typeForTool(bool alternate) const;
    Action decide(int x, int y, bool alternate);
    std::optional<std::string> labelText();
    void advanceLetter();
    ItemHandle findMarkItem(int x, int y) const;
    ItemHandle findSetupItem(int x, int y) const;
    PlaceResult insertItem(int x, int y, const Action& action, InsertionPoint where);
    PlaceResult removeItem(ItemHandle item);
    void deleteWithPlan(const DeletePlan& plan);
    PlaceResult trainingClick(int x, int y);
    void requestTrainingReply();
    void rightClickDeleteLast();

    // Enabling rules (the command table points at these).
    bool alwaysOn() const { return true; }
    bool never() const { return false; }
    bool navigationMode() const;
    bool editMode() const;  // modes 1, 2, 6
    bool canGoBack() const;
    bool canGoForward() const;
    bool canJump() const;
    bool canDelete() const;
    bool canAddSubBranch() const;
    bool canReceiveBranch() const;
    bool canCopyBranch() const;
    bool canExchange() const;
    bool canCount() const;
    bool canShowNext() const;
    bool canAutoPlay() const;
    bool reruriEnabled() const { return mode_ == kModeBrowse; }
    // Check marks.
    bool isInsert() const { return subMode_ == kSubInsert; }
    bool isModify() const { return subMode_ == kSubModify; }
    bool isVariation() const { return subMode_ == kSubVariation; }
    bool isRecount() const { return tree_.recountVariations; }
    bool isCounting() const { return mode_ == kModeCounting; }
    bool isReruri() const { return flags_.reruri; }
    bool isShowVariation() const { return flags_.showVariation; }
    bool isShowNext() const { return flags_.showNext; }
    bool isNoShowVariation() const { return flags_.noShowVariation; }
    bool isDisplayDeadStone() const { return flags_.displayDeadStone; }
    bool isAutoPlay() const { return autoPlay_; }
    bool isTraining() const { return flags_.training; }
    bool isToolStone() const { return tool_ == kToolBlackStone || tool_ == kToolWhiteStone; }
    bool isToolTriangle() const { return tool_ == kToolTriangle; }
    bool isToolSquare() const { return tool_ == kToolSquare; }
    bool isToolX() const { return tool_ == kToolX; }
    bool isToolCircle() const { return tool_ == kToolCircle; }
    bool isToolLetter() const { return tool_ == kToolLetter; }
    bool isToolBlank() const { return tool_ == kToolBlank; }
    bool isToolSelect() const { return tool_ == kToolSelectArea; }
    // Command bodies without arguments.
    void runLoadFileToBranch();
    void runPasteToBranch();
    void runCopyBranch();
    void toggleReruri();
    void toggleShowVariation();
    void toggleShowNext();
    void toggleNoShowVariation();
    void toggleDisplayDeadStone();
    void toggleAutoPlay();
    void toggleTraining();
    void toolStone() { toggleTool(kToolBlackStone); }
    void toolTriangle() { toggleTool(kToolTriangle); }
    void toolSquare() { toggleTool(kToolSquare); }
    void toolX() { toggleTool(kToolX); }
    void toolCircle() { toggleTool(kToolCircle); }
    void toolLetter() { toggleTool(kToolLetter); }
    void toolBlank() { toggleTool(kToolBlank); }
    void toolSelect() { toggleTool(kToolSelectArea); }

    CVariationTree& tree_;
    EditorPosition& position_;
    EditorObserver* observer_ = nullptr;
    EditorPrompts* prompts_ = nullptr;
    EditorClipboard* clipboard_ = nullptr;

    int mode_ = kModeNormal;
    int savedMode_ = kModeNormal;
    int subMode_ = kSubModify;
    int tool_ = kToolMove;
    char nextLetter_ = 'A';
    EditorFlags flags_;
    bool autoPlay_ = false;
    bool modified_ = false;
    bool replyPending_ = false;
    bool usersTurn_ = true;
    ItemHandle variationBeingBuilt_ = kNoItem;
    ElementRecord lastPlaced_;
    CountTexts countTexts_;
};

}  // namespace vanto
