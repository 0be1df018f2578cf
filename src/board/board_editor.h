#pragma once
// BoardEditor: the board view's editing state and the behaviour behind every
// click and key of the board and of the variation-tree pane. It owns the view
// mode, the editing sub-mode, the tool, the view flags and the record's
// modified flag; it moves the current item through the tree, places moves,
// setup stones, marks and labels, deletes items and branches, writes typed
// comments and node names back, runs the training guesses and the territory
// counting. Every change ends in a rebuild of the position at the new
// current item and a report to the observers saying what changed.
//
// The front end connects its widgets to it: clicks become leftClick /
// rightClick / doubleClick / wheel with board points, menu and toolbar
// commands go through execute(id) and commandState(id), questions to the
// user through UserPrompt, the clipboard through Clipboard.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/clipboard.h"
#include "base/command_state.h"
#include "base/text_codec.h"
#include "base/user_prompt.h"
#include "board/board_transform.h"
#include "board/document_position.h"
#include "board/editor_modes.h"
#include "board/editor_observer.h"
#include "board/move_hints.h"
#include "record/tree_history.h"
#include "record/tree_navigation.h"
#include "record/variation_tree.h"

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
    bool nextMoveHints = true;      // the record's next moves shown on the board
    bool operator==(const EditorFlags&) const = default;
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

class BoardEditor {
public:
    BoardEditor(CVariationTree& tree, DocumentPosition& position);

    // Observers are told of every change, in the order they were added.
    void addObserver(EditorObserver* observer);
    void removeObserver(EditorObserver* observer);
    void setPrompt(UserPrompt* prompt) { prompt_ = prompt; }
    void setClipboard(Clipboard* clipboard) { clipboard_ = clipboard; }
    // The record's character set for text the editor adds (mark symbols);
    // without one they are written in GBK.
    void setTextCodec(const TextCodec* codec) { codec_ = codec; }

    CVariationTree& tree() { return tree_; }
    const CVariationTree& tree() const { return tree_; }
    DocumentPosition& position() { return position_; }
    const DocumentPosition& position() const { return position_; }

    // --- state ----------------------------------------------------------
    ViewMode viewMode() const { return mode_; }
    // A mode change resets the tool; Browse and Normal get their default sub-mode.
    void setViewMode(ViewMode mode);
    ViewMode modeBeforeCounting() const { return savedMode_; }
    SubMode subMode() const { return subMode_; }
    void setSubMode(SubMode subMode);
    Tool tool() const { return tool_; }
    void setTool(Tool tool);  // no toggling; network play sets the tool this way
    char nextLetter() const { return nextLetter_; }
    const EditorFlags& flags() const { return flags_; }
    void setFlags(const EditorFlags& flags);  // settings dialog; shows the item again
    bool autoPlay() const { return autoPlay_; }
    bool modified() const { return modified_; }
    void setModified(bool modified);
    ItemHandle currentItem() const { return tree_.selection(); }
    // The game of the current item (the first game at the root).
    ItemHandle currentGame() const;
    const GameInfo& currentGameInfo() const { return tree_.gameInfoOf(currentGame()); }
    // The game information dialog's result for the current game: an edit
    // when it differs. False when nothing changed.
    bool setCurrentGameInfo(const GameInfo& info);
    int movesShown() const { return position_.currentMoveNumber(); }
    ItemHandle variationBeingBuilt() const { return variationBeingBuilt_; }
    const ElementRecord& lastPlaced() const { return lastPlaced_; }
    // Counting texts: after every rebuild the short count without splitting;
    // in counting mode the split count, whose full text the comment pane shows.
    const CountTexts& countTexts() const { return countTexts_; }
    // The counting texts made again, in the language now set (uiText).
    void recountTexts();
    // The moves the record has after the position shown, for the board to
    // hint at: the line's next move first, then the variations' first moves.
    // None while the hints are off, while training, with Show Next, and
    // outside browsing and entering.
    std::vector<MoveHint> nextMoveHints() const;
    bool trainingReplyPending() const { return replyPending_; }

    // --- record lifecycle ----------------------------------------------
    // A new record: mode Normal, tool Move, Modify, not modified; shows the root.
    void startNewRecord();
    // An opened record: mode Browse (Variation sub-mode), not modified; shows
    // the root. When the shown line is long, its end is worked out ahead in
    // idle time (workAhead), so that Last Move finds it ready.
    void recordLoaded();
    // Idle work: about `items` more items towards the line's end; false
    // when nothing is left.
    bool workAhead(size_t items) { return position_.scoutAhead(tree_, items); }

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
    // Stepping along the line through the current node (the arrow keys):
    // back to the position before it, on to the line's next move, to the
    // alternative before or after it at its branch, to the game's start or
    // the line's end, ten moves back or on.
    void stepBack();
    void stepForward();
    void previousAlternative();
    void nextAlternative();
    void lineStart();
    void stepBackTen();
    void stepForwardTen();

    // --- texts of the current record -----------------------------------
    // The comment the comment pane shows for the item, in the record's bytes:
    // the root shows the game comment; a diagram mark has none.
    std::string commentOf(ItemHandle item) const;
    // The pane's text written back as the item's comment. Refused (false)
    // for variation items, the root, diagram marks and, while Show Variation
    // is on, game items. Marks the record modified when the text changed.
    bool setComment(ItemHandle item, const std::string& bytes);
    // The phrases of the annotations of the item's node ("Bad move", ...).
    std::vector<std::string> annotationsOf(ItemHandle item) const;
    // The node name the name box shows: a point item's text after ':', a
    // game, variation or diagram item's whole text, nothing for the root.
    std::string nodeNameOf(ItemHandle item) const;
    // The box's text written back: a move or setup stone is renamed to its
    // point text plus ':' and the name (the point text alone for an empty
    // name); another item other than the root takes a non-empty name as its
    // text. Marks and labels keep their text. False when nothing changed.
    bool renameNode(ItemHandle item, const std::string& bytes);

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
    // Keeps a line tried in the try-play window: its moves as a new
    // variation after the item `after` (at the start of `game` when there is
    // none), one undo step; shows the line's last move. False, changing
    // nothing, without moves or in a network game.
    bool addTrialLine(ItemHandle game, ItemHandle after, std::span<const ElementRecord> moves);
    // Rotates or mirrors every point of the record; false (and nothing
    // changed) when a point would leave its board.
    bool transformRecord(BoardTransform transform);

    // "Turn to Next Diagram": a diagram mark after the current item; the
    // moves after it count from startNumber (board_editor_diagram.cpp).
    // Only after a real item: not the root, a game or an item under the root.
    bool canInsertDiagramMark() const;
    bool insertDiagramMark(int startNumber);
    // Diagram input done: a new record of one game of `size` lines holding
    // the records (setup stones, then the moves), shown at its last move in
    // Normal mode, modified.
    void loadDiagramRecords(const std::vector<ElementRecord>& records, int size);

    // --- undo and redo --------------------------------------------------
    // Every change of the record is a step that can be taken back and done
    // again, until the record is closed. The names are those of the menu
    // ("Placement", "Delete"...); empty when there is nothing to undo/redo.
    bool canUndo() const;
    bool canRedo() const;
    std::string undoName() const;
    std::string redoName() const;
    void undo();
    void redo();

    // --- board input (x, y a board point; (0, 0) for none) -------------
    PlaceResult leftClick(int x, int y);
    RightClickResult rightClick(int x, int y);
    void doubleClick(int x, int y);
    // steps > 0: rolled away from the user (previous); < 0: toward (next).
    void wheel(int steps);
    // The front end calls this when a requested timer expires.
    void timerFired();
    // The Train Life and Death Setting dialog's OK (board_training.cpp):
    // training on or off and the side; with training on also Show Next.
    // A pending reply is dropped and the board shown again.
    void setTrainingSettings(bool on, int side, bool showNext);
    // One step of automatic play: the next move, or stop at the end.
    void autoPlayStep();

    // Placement by the current tool after the current item.
    PlaceResult placeAt(int x, int y, bool alternate);
    PlaceResult placeVariation(int x, int y, bool alternate);
    PlaceResult placeModify(int x, int y, bool alternate);
    // Placement by the editing sub-mode.
    PlaceResult placeBySubMode(int x, int y, bool alternate);
    // A placement announced by the peer in network play: the tool and the
    // colour to play follow the type (moves: tool Move; AddBlack: BlackStone;
    // AddWhite: WhiteStone, placed as the alternate stone), then placeAt.
    PlaceResult placeForPeer(int x, int y, PointType type);
    // Network play: clicks place only while it is the user's turn.
    void setUsersTurn(bool usersTurn) { usersTurn_ = usersTurn; }
    // Network play's undo: removes the item (with what hangs below it) and
    // shows selectAfter.
    void takeBack(ItemHandle item, ItemHandle selectAfter);

    // --- counting -------------------------------------------------------
    void toggleCounting();

    // Shows the position at the current item again (after a settings change).
    void refresh();

    // Tool commands toggle: the active tool returns to Move.
    void toggleTool(Tool tool);
    void toggleInsertMode();
    void toggleModifyMode();
    void toggleVariationMode();

private:
    // The state every record starts with: move tool, no automatic play, unmodified.
    void resetForRecord(ViewMode mode, SubMode subMode);
    struct Action {
        enum Kind { None, Insert, Remove } kind = None;
        PointType type = PointType::WhiteMove;
        std::string label;
        ItemHandle remove = kNoItem;
    };
    struct CommandEntry {
        int id;
        bool (BoardEditor::*enabled)() const;
        bool (BoardEditor::*checked)() const;
        void (BoardEditor::*run)();
    };
    static const std::array<CommandEntry, 51>& commandTable();
    static const CommandEntry* findCommand(int id);

    // Rebuilds the position at item, selects it and tells the observers.
    void show(ItemHandle item, EditorChanges changes = {});
    // A user navigation: leaves counting, ends the variation being built.
    void navigate(ItemHandle item);
    void notify(const EditorChanges& changes);
    void notify(uint32_t what) { notify(EditorChanges(what)); }
    // Closes an edit: the changes made to the tree since the last one form
    // an undo step named action; after is the item a redo shows (the
    // selection when none).
    void markModified(EditorChanges& changes, std::string_view action, ItemHandle after = kNoItem);
    RebuildOptions rebuildOptions() const;
    WalkOptions walkOptions() const;
    double komi() const;
    void updateStatusCount();
    void leaveCounting(EditorChanges& changes);

    bool onBoard(int x, int y) const;
    // The type the tool places; none for tools that place nothing.
    std::optional<PointType> typeForTool(bool alternate) const;
    Action decide(int x, int y, bool alternate);
    std::optional<std::string> labelText();
    void advanceLetter();
    ItemHandle findMarkItem(int x, int y) const;
    ItemHandle findSetupItem(int x, int y) const;
    // Inserts a point item; `alsoAdded` is an item added just before it (a
    // new variation) that the views must learn about too.
    PlaceResult insertItem(int x, int y, const Action& action, InsertionPoint where,
                           ItemHandle alsoAdded = kNoItem);
    PlaceResult removeItem(ItemHandle item);
    void deleteWithPlan(const DeletePlan& plan);
    void afterHistoryStep(ItemHandle shown);
    PlaceResult trainingClick(int x, int y);
    void requestTrainingReply();
    void rightClickDeleteLast();
    std::string markSymbol(int mark) const;
    // The last item of the current node: placements go after it.
    ItemHandle shownEnd() const { return nav::nodeEnd(tree_, tree_.selection()); }
    // The comment of an item's node: its owner's (the root shows the game comment).
    uint32_t commentIdOf(ItemHandle item) const;

    // Enabling rules (the command table points at these).
    bool alwaysOn() const { return true; }
    bool never() const { return false; }
    bool navigationMode() const;
    bool canStepBack() const;
    bool canStepForward() const;
    bool canPreviousAlternative() const;
    bool canNextAlternative() const;
    bool editMode() const { return isEditMode(mode_); }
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
    bool reruriEnabled() const { return mode_ == ViewMode::Browse; }
    // Check marks.
    bool isInsert() const { return subMode_ == SubMode::Insert; }
    bool isModify() const { return subMode_ == SubMode::Modify; }
    bool isVariation() const { return subMode_ == SubMode::Variation; }
    bool isRecount() const { return tree_.recountVariations; }
    bool isCounting() const { return mode_ == ViewMode::Counting; }
    bool isReruri() const { return flags_.reruri; }
    bool isShowVariation() const { return flags_.showVariation; }
    bool isShowNext() const { return flags_.showNext; }
    bool isNextMoveHints() const { return flags_.nextMoveHints; }
    void toggleNextMoveHints();
    bool isNoShowVariation() const { return flags_.noShowVariation; }
    bool isDisplayDeadStone() const { return flags_.displayDeadStone; }
    bool isAutoPlay() const { return autoPlay_; }
    bool isTraining() const { return flags_.training; }
    bool isToolStone() const { return tool_ == Tool::BlackStone || tool_ == Tool::WhiteStone; }
    bool isToolTriangle() const { return tool_ == Tool::Triangle; }
    bool isToolSquare() const { return tool_ == Tool::Square; }
    bool isToolX() const { return tool_ == Tool::X; }
    bool isToolCircle() const { return tool_ == Tool::Circle; }
    bool isToolLetter() const { return tool_ == Tool::Letter; }
    bool isToolBlank() const { return tool_ == Tool::Blank; }
    bool isToolSelect() const { return tool_ == Tool::SelectArea; }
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
    void toolStone() { toggleTool(Tool::BlackStone); }
    void toolTriangle() { toggleTool(Tool::Triangle); }
    void toolSquare() { toggleTool(Tool::Square); }
    void toolX() { toggleTool(Tool::X); }
    void toolCircle() { toggleTool(Tool::Circle); }
    void toolLetter() { toggleTool(Tool::Letter); }
    void toolBlank() { toggleTool(Tool::Blank); }
    void toolSelect() { toggleTool(Tool::SelectArea); }

    CVariationTree& tree_;
    DocumentPosition& position_;
    TreeHistory history_{tree_};
    std::vector<EditorObserver*> observers_;
    UserPrompt* prompt_ = nullptr;
    Clipboard* clipboard_ = nullptr;
    const TextCodec* codec_ = nullptr;

    ViewMode mode_ = ViewMode::Normal;
    ViewMode savedMode_ = ViewMode::Normal;
    SubMode subMode_ = SubMode::Modify;
    SubMode chosenSubMode_ = SubMode::Modify;  // the user's last choice
    Tool tool_ = Tool::Move;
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
