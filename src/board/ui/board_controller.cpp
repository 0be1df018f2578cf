/*
 * Connects the board editor to the Qt board frame, the tree pane and the view settings. The
 * constructor builds the frame, lends its view the editor's position, filters the view's and the
 * frame's events, and registers as the editor's observer; the destructor undoes these. Mouse,
 * wheel and key input on the view goes to the editor, and its change notices return through
 * editorChanged, which updates the tree models, view, bar text and command states. Commands are
 * split between a small own table and those the editor answers. View options flow into the
 * editor's flags and back again.
 */
#include "board/ui/board_controller.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeView>
#include <QWheelEvent>
#include <algorithm>
#include <array>

#include "app/ui/view_settings.h"
#include "base/app_title.h"
#include "base/command_ids.h"
#include "base/ui/command_host.h"
#include "base/ui/dialog_host.h"
#include "base/ui/retranslator.h"
#include "base/ui/step_keys.h"
#include "board/board_transform.h"
#include "board/ui/board_frame.h"
#include "board/ui/board_settings_dialog.h"
#include "board/ui/board_view.h"
#include "record/ui/record_charset.h"
#include "record/ui/tree_pane.h"
#include "record/ui/variation_tree_model.h"

namespace vanto::board_ui {

namespace {

using namespace cmd;

// The items of the "BoardEdit" context menu (0: a separator).
constexpr std::array<int, 15> kBoardEditMenu{
    kInsertMode, kModifyMode, kVariationMode, 0,
    kTurnToNextDiagram, kExchangeMove, kTenuki, 0,
    kAddStone, kAddTriangle, kAddSquare, kAddX,
    kAddCircle, kAddLetter, kBlankMarkers,
};

}  // namespace

// Linear search over a static table that pairs each id with member pointers for running it, for
// its enabled state and for its checked state. The turns and the tree key are enabled by editMode.
// A null result leaves the id to the editor.
const BoardController::OwnCommand* BoardController::findOwn(int id) {
    using C = BoardController;
    static const std::array<OwnCommand, 8> table{{
        {kRotateBoard, &C::rotate, &C::editMode, &C::never},
        {kVerticalRotate, &C::flipVertical, &C::editMode, &C::never},
        {kHorizontalRotate, &C::flipHorizontal, &C::editMode, &C::never},
        {kCoordinate, &C::toggleCoordinates, &C::always, &C::coordinatesShown},
        {kSetBoard, &C::boardSettings, &C::always, &C::never},
        {kMarkingStone, &C::toggleMarkingStone, &C::always, &C::markingStone},
        {kNewRecordMode, &C::switchToNormalMode, &C::always, &C::never},
        {kTreeKeyDown, &C::treeKeyDown, &C::editMode, &C::never},
    }};
    for (const auto& entry : table) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

BoardController::BoardController(const Parts& parts, QWidget* frameParent)
    : QObject(nullptr),
      editor_(parts.editor),
      pane_(parts.treePane),
      commands_(parts.commands),
      dialogs_(parts.dialogs),
      prompt_(parts.prompt),
      settings_(parts.settings),
      charset_(parts.charset) {
    // The frame is parented to frameParent, since the controller itself has no QObject parent.
    frame_ = new BoardFrame(commands_, frameParent);
    BoardView* view = frame_->view();
    view->setBoardSize(editor_.position().boardSize());
    // The view keeps only a pointer to the editor's position; the destructor clears it before the
    // controller goes.
    view->setPosition(&editor_.position().position());
    // Each label id is looked up in the tree and decoded through the charset whenever the view
    // asks for it.
    view->setLabelTextSource(
        [this](int id) { return charset_.decode(editor_.tree().labelOf(static_cast<uint32_t>(id))); });
    // The view's mouse, wheel and key events pass through eventFilter before the view sees them.
    view->installEventFilter(this);
    // A change of language reaches the frame: the bar and the counting texts follow.
    frame_->installEventFilter(this);
    // The close buttons only change the stored options; the hiding itself happens when
    // optionsChanged runs applyViewOptions.
    connect(frame_, &BoardFrame::barCloseClicked, this, [this] {
        app_ui::ViewOptions options = settings_.options();
        options.hideBoardBar = true;
        settings_.setOptions(options);
    });
    connect(frame_, &BoardFrame::paneCloseClicked, this, [this] {
        app_ui::ViewOptions options = settings_.options();
        options.hideButtonPane = true;
        settings_.setOptions(options);
    });
    connect(&settings_, &app_ui::ViewSettings::optionsChanged, this,
            [this](const app_ui::ViewOptions& changed, const app_ui::ViewOptions& previous) {
                // Copies: what follows may change the settings again.
                const app_ui::ViewOptions options = changed;
                const app_ui::ViewOptions before = previous;
                applyViewOptions(options);
                if (options.autoplayInterval != before.autoplayInterval) autoPlayClock_.reset();
                // The record keeps its own recount flag; the settings dialog sets it.
                if (options.recountVariations != before.recountVariations) {
                    editor_.tree().recountVariations = options.recountVariations;
                    editor_.refresh();
                }
            });
    connect(&settings_, &app_ui::ViewSettings::fontsChanged, this,
            [this] { applyViewOptions(settings_.options()); });
    connect(&pane_, &record_ui::TreePane::itemSelected, this, [this](ItemHandle item) { editor_.selectItem(item); });
    // A double click on the root "Game Information" opens the information dialog.
    connect(pane_.treeView(), &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        const ItemHandle item = pane_.model()->handleOf(index);
        if (item != kNoItem && item == editor_.tree().root()) commands_.dispatchCommand(kGameInformation);
    });

    // Single-shot: the editor asks for a delayed reply through timerRequested, and starting again
    // restarts the countdown.
    replyTimer_ = new QTimer(this);
    replyTimer_->setSingleShot(true);
    connect(replyTimer_, &QTimer::timeout, this, [this] { editor_.timerFired(); });

    addPaneMenuItems();
    applyViewOptions(settings_.options());
    // The observer is registered last, once the frame and the options are in place; the destructor
    // removes it first.
    editor_.addObserver(this);
}

BoardController::~BoardController() {
    editor_.removeObserver(this);
    // The view outlives the position it was lent.
    frame_->view()->removeEventFilter(this);
    frame_->view()->setPosition(nullptr);
    frame_->view()->setLabelTextSource({});
}

// "Board Bar" and "Button Pane" under the board settings in the Option
// menu: the way back after a close button hid them.
void BoardController::addPaneMenuItems() {
    // The Option menu is found as the first QMenu among the objects holding the board-settings
    // action.
    QAction* anchor = commands_.commandAction(kSetBoard);
    QMenu* menu = nullptr;
    if (anchor) {
        for (QObject* owner : anchor->associatedObjects()) {
            if ((menu = qobject_cast<QMenu*>(owner))) break;
        }
    }
    // Each action is bound to one hide flag of ViewOptions through a member pointer. Checked means
    // shown, so the flag is inverted in both directions. The second connection keeps the check in
    // step when the flag changes elsewhere, for instance through a close button.
    const auto make = [this](const QString& text, const char* name, bool app_ui::ViewOptions::*hidden) {
        auto* action = new QAction(text, frame_);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setChecked(!(settings_.options().*hidden));
        connect(action, &QAction::triggered, this, [this, hidden](bool shown) {
            app_ui::ViewOptions options = settings_.options();
            options.*hidden = !shown;
            settings_.setOptions(options);
        });
        connect(&settings_, &app_ui::ViewSettings::optionsChanged, action,
                [action, hidden](const app_ui::ViewOptions& options) { action->setChecked(!(options.*hidden)); });
        return action;
    };
    barAction_ = make(QString(), "actionBoardBar", &app_ui::ViewOptions::hideBoardBar);
    paneAction_ = make(QString(), "actionButtonPane", &app_ui::ViewOptions::hideButtonPane);
    // The menu items in the current language.
    auto* texts = new base_ui::Retranslator(frame_);
    texts->add([this] {
        barAction_->setText(tr("Board &Bar"));
        paneAction_->setText(tr("Board Button &Pane"));
    });
    // Without that menu the actions still exist and are translated but appear nowhere.
    if (!menu) return;
    const QList<QAction*> actions = menu->actions();
    const qsizetype at = actions.indexOf(anchor);
    // Inserted right after the anchor; when the anchor is last or missing, before is null and
    // insertAction appends at the end.
    QAction* before = at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
    menu->insertAction(before, barAction_);
    menu->insertAction(before, paneAction_);
}

// ---- options -------------------------------------------------------------------

// The stored options hold the editor's flags between runs; while the
// program runs the editor owns them, so they reach it only when they differ.
void BoardController::applyViewOptions(const app_ui::ViewOptions& o) {
    EditorFlags flags = editor_.flags();
    flags.noShowVariation = o.noShowVariation;
    flags.showVariation = o.displayNodeResult;
    flags.rightClickDelete = o.rightClickDelete;
    flags.showNext = o.showNext;
    flags.training = o.guessMode;
    flags.upperCaseLabels = o.uppercaseLabels;
    flags.nextMoveHints = o.nextMoveHints;
    // An options change that leaves these seven flags as they are never reaches the editor.
    if (!(flags == editor_.flags())) editor_.setFlags(flags);

    // Starts from the view's current render options, so fields not set here keep their values.
    RenderOptions render = frame_->view()->renderInput().options;
    render.moveMarker = o.markingStone;
    render.recentMoves = o.showLastMoveNumbers;
    render.lastMoveMarkerColour = o.lastMoveMarkerColour;
    render.lastMoveNumberColour = o.lastMoveNumberColour;
    render.stoneFontFace = settings_.fonts().stone.face;
    render.printFontFace = settings_.fonts().print.face;
    frame_->view()->setRenderOptions(render);
    frame_->setBarHidden(o.hideBoardBar);
    frame_->setPaneHidden(o.hideButtonPane);
}

// The editor's flag commands are stored with the other view options.
void BoardController::storeEditorFlags() {
    // Only five flags are written back; rightClickDelete and upperCaseLabels go from the options
    // to the editor only.
    app_ui::ViewOptions o = settings_.options();
    const EditorFlags& f = editor_.flags();
    o.noShowVariation = f.noShowVariation;
    o.displayNodeResult = f.showVariation;
    o.showNext = f.showNext;
    o.guessMode = f.training;
    o.nextMoveHints = f.nextMoveHints;
    settings_.setOptions(o);
}

// ---- editor changes --------------------------------------------------------------

void BoardController::editorChanged(const EditorChanges& changes) {
    BoardView* view = frame_->view();
    // The models are updated before showSelection, so the selection is sought in the new tree.
    if (changes.has(kChangedTreeShape)) updateTreeModels(changes);
    if (changes.has(kChangedItemText)) {
        pane_.model()->notifyChanged(changes.renamed);
        pane_.outlineModel()->notifyChanged(changes.renamed);
    }
    if (changes.has(kChangedTreeShape | kChangedCurrentItem)) pane_.showSelection();
    if (changes.has(kChangedPosition)) {
        const DocumentPosition& position = editor_.position();
        if (view->boardGeometry().size() != position.boardSize()) view->setBoardSize(position.boardSize());
        const PositionState& state = position.state();
        const Point last{state.lastMove.x, state.lastMove.y};
        const NumberingBases bases{state.variationBase, state.diagramBase, state.diagramStartNumber};
        view->positionRebuilt(last, state.moveNumber, bases);
        pane_.setMoveInfo(state.moveNumber, state.colourToPlay);
        const ItemHandle item = editor_.currentItem();
        const CVariationTree& tree = editor_.tree();
        // Reported only when the current item itself changed and is neither the root nor a game;
        // the flag tells whether its placement captured stones.
        if (changes.has(kChangedCurrentItem) && tree.isValid(item) && tree.kind(item) != ItemKind::Root &&
            tree.kind(item) != ItemKind::Game) {
            emit moveShown(tree.kind(item), position.position().capturedByLastPlacement() > 0);
        }
    }
    // Dead stones marked while counting change the whole picture; elsewhere
    // the counting texts change without the board.
    if (changes.has(kChangedCounting) && editor_.viewMode() == ViewMode::Counting) view->repaintBoard();
    if (changes.has(kChangedPosition | kChangedCurrentItem | kChangedState | kChangedTreeShape))
        view->setHints(editor_.nextMoveHints());
    if (changes.has(kChangedState)) {
        view->setViewMode(editor_.viewMode());
        updateCursor();
        storeEditorFlags();
    }
    // The count texts, bar text and command refresh run on every notice, whatever its bits.
    const CountTexts& texts = editor_.countTexts();
    emit scoreTextsChanged(QString::fromStdString(texts.area), QString::fromStdString(texts.territory));
    frame_->setBarText(barText());
    commands_.requestCommandRefresh();
}

// Additions reach the models one by one, so the branches the player opened
// stay open; anything else lists the tree again.
void BoardController::updateTreeModels(const EditorChanges& changes) {
    // An empty added list means the change is not a plain addition, so the whole tree is listed
    // again and the board repainted.
    if (changes.added.empty()) {
        pane_.reloadTree();
        frame_->view()->repaintBoard();
        return;
    }
    for (ItemHandle item : changes.added) {
        pane_.model()->notifyInserted(item);
        pane_.outlineModel()->notifyInserted(item);
    }
}

// Negative delays are clamped to 0, which fires on the event loop's next pass.
void BoardController::timerRequested(int delayMs) { replyTimer_->start(std::max(0, delayMs)); }

void BoardController::commandsRefreshed() {
    frame_->refreshButtons();
    // The game information dialog may have renamed the players.
    frame_->setBarText(barText());
}

QString BoardController::barText() const {
    const GameInfo& info = editor_.currentGameInfo();
    QStringList parts;
    // The players appear only when at least one name is known. A full bar reads "A (Black)  VS  B
    // (White)    Move 12    White to play    Counting".
    if (!info.blackPlayer.empty() || !info.whitePlayer.empty()) {
        parts << tr("%1 (Black)  VS  %2 (White)")
                     .arg(charset_.decode(info.blackPlayer), charset_.decode(info.whitePlayer));
    }
    const PositionState& state = editor_.position().state();
    parts << (state.colourToPlay == kColourBlack ? tr("Move %1    Black to play")
                                                 : tr("Move %1    White to play"))
                 .arg(state.moveNumber);
    if (editor_.viewMode() == ViewMode::Counting) parts << tr("Counting");
    // What the record's author says of the position: "Bad move", ... (the
    // phrases come in the user's language).
    for (const std::string& phrase : editor_.annotationsOf(editor_.currentItem()))
        parts << QString::fromStdString(phrase);
    return parts.join(QStringLiteral("    "));
}

void BoardController::updateCursor() {
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (editor_.tool()) {
        case Tool::Move:
            shape = editor_.subMode() == SubMode::Variation ? Qt::PointingHandCursor : Qt::CrossCursor;
            break;
        case Tool::Triangle: shape = Qt::UpArrowCursor; break;
        case Tool::Circle: shape = Qt::WhatsThisCursor; break;
        case Tool::Square: shape = Qt::SizeAllCursor; break;
        case Tool::X: shape = Qt::ForbiddenCursor; break;
        case Tool::Letter: shape = Qt::IBeamCursor; break;
        case Tool::BlackStone:
        case Tool::WhiteStone: shape = Qt::OpenHandCursor; break;
        case Tool::Blank: shape = Qt::PointingHandCursor; break;
        case Tool::SelectArea: shape = Qt::CrossCursor; break;
    }
    if (editor_.viewMode() == ViewMode::Counting) shape = Qt::PointingHandCursor;
    frame_->view()->setCursor(shape);
}

void BoardController::autoPlayTick() {
    if (!editor_.autoPlay() || editor_.viewMode() != ViewMode::Browse) return;
    if (autoPlayClock_.tick(settings_.options().autoplayInterval)) editor_.autoPlayStep();
}

// ---- input -------------------------------------------------------------------------

bool BoardController::eventFilter(QObject* watched, QEvent* event) {
    // The count texts depend on the language, so they are rebuilt here. Returning false lets the
    // frame handle the event as well.
    if (watched == frame_ && event->type() == QEvent::LanguageChange) {
        editor_.recountTexts();
        const CountTexts& texts = editor_.countTexts();
        emit scoreTextsChanged(QString::fromStdString(texts.area), QString::fromStdString(texts.territory));
        frame_->setBarText(barText());
        return false;
    }
    // Only the view's events are handled below; everything else goes to the base filter.
    if (watched != frame_->view()) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return mousePress(static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Only left double clicks reach the editor; other buttons pass on to the view.
            if (mouse->button() != Qt::LeftButton) return false;
            emit aboutToEdit();
            const Point p = frame_->view()->pointAt(mouse->position().toPoint());
            editor_.doubleClick(p.x, p.y);
            return true;
        }
        case QEvent::Wheel:
            return wheel(static_cast<QWheelEvent*>(event));
        case QEvent::KeyPress:
            return boardKey(static_cast<QKeyEvent*>(event));
        default:
            return QObject::eventFilter(watched, event);
    }
}

bool BoardController::mousePress(QMouseEvent* event) {
    const Point p = frame_->view()->pointAt(event->position().toPoint());
    // Any button press first announces the edit and takes focus, so later keys come through
    // boardKey; buttons other than left and right return false.
    emit aboutToEdit();
    frame_->view()->setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        editor_.leftClick(p.x, p.y);
        return true;
    }
    if (event->button() == Qt::RightButton) {
        if (editor_.rightClick(p.x, p.y) == RightClickResult::BoardEditMenu) {
            // The menu is built afresh for each right click and deleted on return; it does not own
            // the shared command actions it shows.
            std::unique_ptr<QMenu> menu(buildBoardEditMenu());
            dialogs_.runMenu(*menu, frame_->view()->mapToGlobal(event->position().toPoint()));
        }
        return true;
    }
    return false;
}

QMenu* BoardController::buildBoardEditMenu() {
    auto* menu = new QMenu(QStringLiteral("BoardEdit"), frame_);
    menu->setObjectName("BoardEdit");
    // A zero in the table becomes a separator, and ids without an action are skipped. Each
    // action's state is refreshed before it is shown.
    for (int id : kBoardEditMenu) {
        if (!id) {
            menu->addSeparator();
            continue;
        }
        QAction* action = commands_.commandAction(id);
        if (!action) continue;
        const CommandState state = commands_.commandState(id);
        action->setEnabled(state.enabled);
        if (action->isCheckable()) action->setChecked(state.checked);
        menu->addAction(action);
    }
    return menu;
}

bool BoardController::wheel(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0) return true;
    // One step per 120 units, rounded away from zero: 240 gives 2, 30 gives 1, -360 gives -3. A
    // zero delta is consumed without a step.
    const int steps = delta > 0 ? std::max(1, delta / 120) : std::min(-1, delta / 120);
    emit aboutToEdit();
    editor_.wheel(steps);
    return true;
}

bool BoardController::boardKey(QKeyEvent* event) {
    // While a key is forwarded, inKey_ is set, so a key that reaches this filter again during the
    // send passes through untouched. Outside edit mode the view handles its keys itself.
    if (inKey_ || !editMode()) return false;
    if (const int step = base_ui::stepCommandForKey(*event)) {
        // Step keys are consumed even when their command is disabled.
        if (commands_.commandState(step).enabled) commands_.dispatchCommand(step);
        return true;
    }
    inKey_ = true;
    // Every other key goes to the tree view, so tree navigation works while the board has focus.
    QCoreApplication::sendEvent(pane_.treeView(), event);
    inKey_ = false;
    return true;
}

// ---- commands -----------------------------------------------------------------------

std::optional<CommandState> BoardController::commandState(int id) const {
    if (const OwnCommand* own = findOwn(id)) {
        return CommandState{(this->*own->enabled)(), (this->*own->checked)()};
    }
    // Ids outside the own table get the editor's answer, which is empty when the editor does not
    // know them.
    return editor_.commandState(id);
}

bool BoardController::executeCommand(int id) {
    if (const OwnCommand* own = findOwn(id)) {
        (this->*own->run)();
        return true;
    }
    // False when the editor does not know the command: it is not handled here.
    if (!editor_.commandState(id)) return false;
    // Starting automatic play resets the clock, so the first step waits a full interval.
    if (id == kAutomaticPlay) autoPlayClock_.reset();
    editor_.execute(id);
    return true;
}

bool BoardController::coordinatesShown() const { return frame_->view()->boardSettings().coordinates; }
bool BoardController::markingStone() const { return settings_.options().markingStone; }

void BoardController::rotate() { transform(int(BoardTransform::Rotate)); }
void BoardController::flipVertical() { transform(int(BoardTransform::FlipVertical)); }
void BoardController::flipHorizontal() { transform(int(BoardTransform::FlipHorizontal)); }

void BoardController::transform(int which) {
    if (!editor_.transformRecord(BoardTransform(which)))
        prompt_.message("", tr("The board cannot be turned: a point would leave the board.").toStdString());
}

void BoardController::toggleCoordinates() { frame_->view()->toggleCoordinates(); }

void BoardController::boardSettings() {
    BoardView* view = frame_->view();
    // The dialog previews each change on the view through the callback. Cancelling restores the
    // settings as they were before; accepting keeps the dialog's settings and applies them.
    const BoardSettings before = view->boardSettings();
    BoardSettingsDialog dialog(
        before, [view](const BoardSettings& s) { view->setBoardSettings(s); }, frame_);
    if (dialogs_.runDialog(dialog) != QDialog::Accepted) {
        view->setBoardSettings(before);
        return;
    }
    view->setBoardSettings(dialog.settings());
    view->applyBoardSettings();
}

void BoardController::toggleMarkingStone() {
    app_ui::ViewOptions options = settings_.options();
    options.markingStone = !options.markingStone;
    settings_.setOptions(options);
}

void BoardController::switchToNormalMode() { editor_.setViewMode(ViewMode::Normal); }

void BoardController::treeKeyDown() { editor_.keyDown(); }

}  // namespace vanto::board_ui
