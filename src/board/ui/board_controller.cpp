#include "board/ui/board_controller.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>
#include <QWheelEvent>
#include <algorithm>
#include <array>

#include "board/board_transform.h"
#include "board/ui/board_settings_dialog.h"
#include "board/ui/board_settings_store.h"
#include "board/ui/board_size_dialog.h"
#include "board/ui/board_view.h"
#include "board/ui/board_frame.h"
#include "base/command_ids.h"
#include "board/ui/editor_dialogs.h"
#include "shell/main_window.h"
#include "shell/prompt.h"
#include "shell/quilvane_doc.h"
#include "record/ui/tree_pane.h"
#include "record/ui/variation_tree_model.h"

namespace vanto::board_ui {

using namespace vanto::shell;
using namespace vanto::record_ui;

namespace {

// The movement bar's ten-move steps and the editor's ids for them.
int editorCommandId(int id) {
    if (id == cmd::kFastBackward) return vanto::cmd::kBack10;
    if (id == cmd::kFastForward) return vanto::cmd::kForward10;
    return id;
}

bool isEditMode(int mode) { return mode == kModeBrowse || mode == kModeNormal || mode == kModeEdit6; }

// The items of the "BoardEdit" context menu (0: a separator).
constexpr std::array<int, 15> kBoardEditMenu{
    cmd::kInsertMode, cmd::kModifyMode, cmd::kVariationMode, 0,
    cmd::kTurnToNextDiagram, cmd::kExchangeMove, cmd::kTenuki, 0,
    cmd::kAddStone, cmd::kAddTriangle, cmd::kAddSquare, cmd::kAddX,
    cmd::kAddCircle, cmd::kAddLetter, cmd::kBlankMarkers,
};

}  // namespace

const BoardController::OwnCommand* BoardController::findOwn(int id) {
    static const std::array<OwnCommand, 9> table{{
        {cmd::kRotateBoard, &BoardController::rotate, &BoardController::editMode, &BoardController::never},
        {cmd::kVerticalRotate, &BoardController::flipVertical, &BoardController::editMode,
         &BoardController::never},
        {cmd::kHorizontalRotate, &BoardController::flipHorizontal, &BoardController::editMode,
         &BoardController::never},
        {cmd::kBoardSize, &BoardController::boardSize, &BoardController::always, &BoardController::never},
        {cmd::kCoordinate, &BoardController::toggleCoordinates, &BoardController::always,
         &BoardController::coordinatesShown},
        {cmd::kSetBoard, &BoardController::boardSettings, &BoardController::always, &BoardController::never},
        {cmd::kMarkingStone, &BoardController::toggleMarkingStone, &BoardController::always,
         &BoardController::markingStone},
        {BoardFrame::kSwitchToNormalMode, &BoardController::switchToNormalMode, &BoardController::always,
         &BoardController::never},
        {cmd::kTreeKeyDown, &BoardController::treeKeyDown, &BoardController::editMode,
         &BoardController::never},
    }};
    for (const auto& entry : table) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

BoardController::BoardController(MainWindow& window) : QObject(&window), w_(window) {
    CVariationTree& tree = w_.treePane()->tree();
    editor_ = std::make_unique<BoardEditor>(tree, position_);
    dialogs_ = std::make_unique<EditorDialogs>(&w_, [this]() -> Prompt& { return w_.prompt(); });
    clipboard_ = std::make_unique<SystemClipboard>();
    editor_->setObserver(this);
    editor_->setPrompts(dialogs_.get());
    editor_->setClipboard(clipboard_.get());
    w_.recordIo().userPrompt = dialogs_.get();

    frame_ = new BoardFrame(&w_);
    w_.setBoardWidget(frame_);
    board_ui::BoardView* view = frame_->view();
    position_.position().SetSize(tree.boardSize() ? tree.boardSize() : 19);
    view->setBoardSize(position_.position().size());
    view->setPosition(&position_.position());
    view->setLabelTextSource([this](int id) {
        return w_.document().decode(w_.treePane()->tree().labelOf(uint32_t(id)));
    });
    view->installEventFilter(this);
    frame_->setStateFunction([this](int id) { return w_.commandState(id); });
    connect(frame_, &BoardFrame::paneButtonClicked, this, [this](int button) {
        if (const int command = BoardFrame::commandOfButton(button)) w_.dispatchCommand(command);
    });
    connect(frame_, &BoardFrame::barCloseClicked, this, [this] {
        app_ui::ViewOptions options = w_.viewOptions();
        options.hideBoardBar = true;
        w_.setViewOptions(options);
    });
    connect(frame_, &BoardFrame::paneCloseClicked, this, [this] {
        app_ui::ViewOptions options = w_.viewOptions();
        options.hideButtonPane = true;
        w_.setViewOptions(options);
    });
    connect(&w_, &MainWindow::commandsRefreshed, frame_, &BoardFrame::refreshButtons);
    // The game information dialog may have renamed the players.
    connect(&w_, &MainWindow::commandsRefreshed, this, [this] { frame_->setBarText(barText()); });
    connect(&w_, &MainWindow::viewOptionsChanged, this, [this] { applyViewOptions(); });
    connect(&w_, &MainWindow::fontsChanged, this, [this] { applyViewOptions(); });

    CQuilvaneDoc& doc = w_.document();
    doc.setViewMode = [this](int mode) { requestedMode_ = mode; };
    connect(&doc, &CQuilvaneDoc::recordReplaced, this, &BoardController::onRecordReplaced);
    connect(&doc, &CQuilvaneDoc::modifiedChanged, this, [this](bool modified) {
        if (syncingModified_ || editor_->modified() == modified) return;
        syncingModified_ = true;
        editor_->setModified(modified);
        syncingModified_ = false;
    });
    // A file no reader accepts leaves the shown record in the entering mode.
    connect(&doc, &CQuilvaneDoc::openFailed, this, [this] { editor_->setViewMode(kModeNormal); });
    connect(&doc, &CQuilvaneDoc::titleChanged, this, [this] { frame_->setBarText(barText()); });
    connect(w_.treePane(), &TreePane::itemSelected, this, [this](ItemHandle item) {
        editor_->selectItem(item);
    });

    // A double click on the root "Game Information" opens the information dialog.
    connect(w_.treePane()->treeView(), &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        const ItemHandle item = w_.treePane()->model()->handleOf(index);
        if (item != kNoItem && item == w_.treePane()->tree().root()) w_.dispatchCommand(cmd::kGameInformation);
    });

    replyTimer_ = new QTimer(this);
    replyTimer_->setSingleShot(true);
    connect(replyTimer_, &QTimer::timeout, this, [this] { editor_->timerFired(); });

    w_.viewTimer().autoPlay = [this] {
        if (!editor_->autoPlay() || editor_->viewMode() != kModeBrowse) return;
        if (w_.autoPlayClock().tick(w_.viewOptions().autoplayInterval)) editor_->autoPlayStep();
    };
    w_.viewTimer().nodeNameWriteBack = [this] { writeBackNodeName(); };
    w_.showVariationMode = [this] { return editor_->flags().showVariation; };
    w_.addCommandProvider(this);

    addPaneMenuItems();
    applyViewOptions();
    shownItemCount_ = tree.itemCount();
    editor_->startNewRecord();
}

// "Board Bar" and "Button Pane" under the board settings in the Option
// menu: the way back after a close button hid them.
void BoardController::addPaneMenuItems() {
    QAction* anchor = w_.commandAction(cmd::kSetBoard);
    QMenu* menu = nullptr;
    if (anchor) {
        for (QObject* owner : anchor->associatedObjects()) {
            if ((menu = qobject_cast<QMenu*>(owner))) break;
        }
    }
    const auto make = [this](const QString& text, const char* name, bool app_ui::ViewOptions::*hidden) {
        auto* action = new QAction(text, this);
        action->setObjectName(name);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, hidden](bool shown) {
            app_ui::ViewOptions options = w_.viewOptions();
            options.*hidden = !shown;
            w_.setViewOptions(options);
        });
        connect(&w_, &MainWindow::commandsRefreshed, action,
                [this, action, hidden] { action->setChecked(!(w_.viewOptions().*hidden)); });
        return action;
    };
    barAction_ = make(tr("Board &Bar"), "actionBoardBar", &app_ui::ViewOptions::hideBoardBar);
    paneAction_ = make(tr("Board Button &Pane"), "actionButtonPane", &app_ui::ViewOptions::hideButtonPane);
    if (!menu) return;
    const QList<QAction*> actions = menu->actions();
    const qsizetype at = actions.indexOf(anchor);
    QAction* before = at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
    menu->insertAction(before, barAction_);
    menu->insertAction(before, paneAction_);
}

BoardController::~BoardController() {
    // The view outlives the position it was lent.
    frame_->view()->removeEventFilter(this);
    frame_->view()->setPosition(nullptr);
    frame_->view()->setLabelTextSource({});
    if (w_.recordIo().userPrompt == dialogs_.get()) w_.recordIo().userPrompt = nullptr;
    w_.viewTimer().autoPlay = {};
    w_.viewTimer().nodeNameWriteBack = {};
    w_.showVariationMode = [] { return false; };
    w_.removeCommandProvider(this);
    editor_->setObserver(nullptr);
}

// ---- the record -------------------------------------------------------------

void BoardController::onRecordReplaced() {
    replyTimer_->stop();
    nameItem_ = kNoItem;   // the handle belonged to the record before
    shownItemCount_ = w_.treePane()->tree().itemCount();
    const int size = std::clamp(w_.treePane()->tree().boardSize(), 2, 29);
    position_.position().SetSize(size);
    frame_->view()->setBoardSize(size);
    if (requestedMode_ == kModeNormal) editor_->startNewRecord();
    else editor_->recordLoaded();
    frame_->view()->repaintBoard();
    frame_->setBarText(barText());
}

// ---- options -------------------------------------------------------------------

void BoardController::applyViewOptions() {
    if (syncingOptions_) return;
    const app_ui::ViewOptions& o = w_.viewOptions();
    EditorFlags flags = editor_->flags();
    flags.noShowVariation = o.noShowVariation;
    flags.showVariation = o.displayNodeResult;
    flags.rightClickDelete = o.rightClickDelete;
    flags.showNext = o.showNext;
    flags.training = o.guessMode;
    flags.upperCaseLabels = o.uppercaseLabels;
    const EditorFlags& now = editor_->flags();
    const bool changed = flags.noShowVariation != now.noShowVariation ||
                         flags.showVariation != now.showVariation ||
                         flags.rightClickDelete != now.rightClickDelete || flags.showNext != now.showNext ||
                         flags.training != now.training || flags.upperCaseLabels != now.upperCaseLabels;
    if (changed) {
        syncingOptions_ = true;
        editor_->setFlags(flags);
        syncingOptions_ = false;
    }

    board_ui::RenderOptions render = frame_->view()->renderInput().options;
    render.moveMarker = o.markingStone;
    render.recentMoves = o.showLastMoveNumbers;
    render.lastMoveMarkerColour = o.lastMoveMarkerColor;
    render.lastMoveNumberColour = o.lastMoveNumberColor;
    render.stoneFontFace = w_.fonts().stone.face;
    render.printFontFace = w_.fonts().print.face;
    frame_->view()->setRenderOptions(render);
    frame_->setBarHidden(o.hideBoardBar);
    frame_->setPaneHidden(o.hideButtonPane);
}

// The editor's flag commands are stored with the other view options.
void BoardController::storeEditorFlags() {
    if (syncingOptions_) return;
    app_ui::ViewOptions o = w_.viewOptions();
    const EditorFlags& f = editor_->flags();
    o.noShowVariation = f.noShowVariation;
    o.displayNodeResult = f.showVariation;
    o.showNext = f.showNext;
    o.guessMode = f.training;
    if (o == w_.viewOptions()) return;
    syncingOptions_ = true;
    w_.setViewOptions(o);
    syncingOptions_ = false;
}

// ---- editor changes --------------------------------------------------------------

void BoardController::editorChanged(uint32_t changes) {
    TreePane* pane = w_.treePane();
    if (changes & kChangedTreeShape) updateTreeModels();
    if (changes & (kChangedTreeShape | kChangedCurrentItem)) pane->showSelection();
    if (changes & kChangedPosition) {
        const PositionState& state = position_.state();
        const Point last{state.lastMove.x, state.lastMove.y};
        const NumberingBases bases{state.variationBase, state.diagramBase, state.diagramStartNumber};
        frame_->view()->positionRebuilt(last, state.moveNumber, bases);
        pane->setMoveInfo(state.moveNumber, state.colourToPlay);
        const ItemHandle item = editor_->currentItem();
        CVariationTree& tree = pane->tree();
        if ((changes & kChangedCurrentItem) && tree.isValid(item) && tree.kind(item) != ItemKind::Root &&
            tree.kind(item) != ItemKind::Game) {
            w_.playMoveSound(item, position_.position().capturedByLastPlacement() > 0);
        }
    }
    if (changes & kChangedCounting) frame_->view()->repaintBoard();
    if (changes & (kChangedCurrentItem | kChangedComment | kChangedCounting)) showCurrentComment();
    if ((changes & (kChangedCurrentItem | kChangedTreeShape)) || editor_->currentItem() != nameItem_)
        showNodeName();
    if ((changes & kChangedModified) && !syncingModified_) {
        syncingModified_ = true;
        w_.document().setModifiedFlag(editor_->modified());
        syncingModified_ = false;
    }
    if (changes & kChangedState) {
        frame_->view()->setViewMode(editor_->viewMode());
        updateCursor();
        storeEditorFlags();
    }
    updateStatus();
    frame_->setBarText(barText());
    w_.requestCommandRefresh();
}

// A placement adds the current item (and, for a new variation, the
// variation item above it): the models learn just that, so the branches the
// player opened stay open. Anything else lists the tree again.
void BoardController::updateTreeModels() {
    TreePane* pane = w_.treePane();
    CVariationTree& tree = pane->tree();
    const size_t count = tree.itemCount();
    const size_t before = shownItemCount_;
    shownItemCount_ = count;
    const ItemHandle current = editor_->currentItem();
    ItemHandle added = kNoItem;
    if (tree.isValid(current) && tree.kind(current) == ItemKind::Point && !tree.hasChildren(current)) {
        const ItemHandle parent = tree.parent(current);
        if (count == before + 1) {
            added = current;
        } else if (count == before + 2 && tree.kind(parent) == ItemKind::Variation &&
                   tree.firstChild(parent) == current && tree.nextSibling(current) == kNoItem) {
            added = parent;
        }
    }
    if (added == kNoItem) {
        pane->reloadTree();
        return;
    }
    pane->model()->notifyInserted(added);
    pane->outlineModel()->notifyInserted(added);
}

void BoardController::timerRequested(int delayMs) { replyTimer_->start(std::max(0, delayMs)); }

void BoardController::showCurrentComment() {
    if (editor_->viewMode() == kModeCounting) {
        w_.showTransientText(QString::fromStdString(editor_->countTexts().full));
        return;
    }
    w_.showComment(editor_->currentItem());
}

// ---- node name ---------------------------------------------------------------------

namespace {

bool isNamedPoint(const CVariationTree& tree, ItemHandle item) {
    if (tree.kind(item) != ItemKind::Point) return false;
    const int type = tree.typeOf(item);
    return isMoveType(type) || type == kAddBlack || type == kAddWhite;
}

std::string pointPart(const std::string& text) { return text.substr(0, text.find(':')); }

}  // namespace

// A point item shows the text after ':'; a game, variation or diagram item
// its whole text; the root nothing.
QString BoardController::nodeNameOf(ItemHandle item) const {
    const CVariationTree& tree = w_.treePane()->tree();
    if (!tree.isValid(item) || tree.kind(item) == ItemKind::Root) return {};
    const std::string name = tree.kind(item) == ItemKind::Point ? tree.nodeName(item) : tree.text(item);
    return w_.document().decode(name);
}

void BoardController::showNodeName() {
    nameItem_ = editor_->currentItem();
    shownName_ = nodeNameOf(nameItem_);
    QLineEdit* box = frame_->nodeNameBox();
    if (box->text() != shownName_) box->setText(shownName_);
}

void BoardController::writeBackNodeName() {
    if (!isEditMode(editor_->viewMode())) return;
    CVariationTree& tree = w_.treePane()->tree();
    const ItemHandle item = nameItem_;
    if (item == kNoItem || item != tree.selection() || !tree.isValid(item)) return;
    if (tree.kind(item) == ItemKind::Root) return;
    // Comparing with the text shown as well keeps a name the record's
    // character set cannot hold from being written again on every tick.
    const QString typed = frame_->nodeNameBox()->text();
    if (typed == shownName_ || typed == nodeNameOf(item)) return;
    const bool point = tree.kind(item) == ItemKind::Point;
    if (point && !isNamedPoint(tree, item)) return;   // marks and labels keep their text
    if (!point && typed.isEmpty()) return;            // an emptied box never blanks a branch
    shownName_ = typed;
    const std::string name = w_.document().encode(typed);
    if (point) {
        const std::string at = pointPart(tree.text(item));
        tree.setText(item, name.empty() ? at : at + ':' + name);
    } else {
        tree.setText(item, name);
    }
    w_.treePane()->model()->notifyChanged(item);
    w_.treePane()->outlineModel()->notifyChanged(item);
    editor_->setModified(true);
}

void BoardController::updateStatus() {
    const CountTexts& texts = editor_->countTexts();
    w_.setAreaText(QString::fromStdString(texts.area));
    w_.setTerritoryText(QString::fromStdString(texts.territory));
}

QString BoardController::barText() const {
    const CVariationTree& tree = w_.treePane()->tree();
    const GameInfo& info = tree.gameInfo();
    const CQuilvaneDoc& doc = w_.document();
    QString text;
    if (!info.blackPlayer.empty() || !info.whitePlayer.empty()) {
        text = tr("%1 (Black)  VS  %2 (White)    ")
                   .arg(doc.decode(info.blackPlayer), doc.decode(info.whitePlayer));
    }
    const PositionState& state = position_.state();
    text += tr("Move %1    %2 to play").arg(state.moveNumber).arg(state.colourToPlay == kColourBlack
                                                                     ? tr("Black")
                                                                     : tr("White"));
    if (editor_->viewMode() == kModeCounting) text += tr("    Counting");
    return text;
}

void BoardController::updateCursor() {
    board_ui::BoardView* view = frame_->view();
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (editor_->tool()) {
        case kToolMove:
            shape = editor_->subMode() == kSubVariation ? Qt::PointingHandCursor : Qt::CrossCursor;
            break;
        case kToolTriangle: shape = Qt::UpArrowCursor; break;
        case kToolCircle: shape = Qt::WhatsThisCursor; break;
        case kToolSquare: shape = Qt::SizeAllCursor; break;
        case kToolX: shape = Qt::ForbiddenCursor; break;
        case kToolLetter: shape = Qt::IBeamCursor; break;
        case kToolBlackStone:
        case kToolWhiteStone: shape = Qt::OpenHandCursor; break;
        case kToolBlank: shape = Qt::PointingHandCursor; break;
        case kToolSelectArea: shape = Qt::CrossCursor; break;
        default: break;
    }
    if (editor_->viewMode() == kModeCounting) shape = Qt::PointingHandCursor;
    view->setCursor(shape);
}

// ---- input -------------------------------------------------------------------------

bool BoardController::eventFilter(QObject* watched, QEvent* event) {
    if (watched != frame_->view()) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return mousePress(static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            w_.writeBackPanes();
            const Point p = frame_->view()->pointAt(mouse->position().toPoint());
            appendMarkSymbol(p);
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
    w_.writeBackPanes();
    frame_->view()->setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        editor_->leftClick(p.x, p.y);
        return true;
    }
    if (event->button() == Qt::RightButton) {
        if (editor_->rightClick(p.x, p.y) == RightClickResult::BoardEditMenu) {
            w_.refreshCommands();
            std::unique_ptr<QMenu> menu(buildBoardEditMenu());
            const QPoint global = frame_->view()->mapToGlobal(event->position().toPoint());
            if (showMenu) showMenu(*menu, global);
            else menu->exec(global);
        }
        return true;
    }
    return false;
}

QMenu* BoardController::buildBoardEditMenu() {
    auto* menu = new QMenu(QStringLiteral("BoardEdit"), frame_);
    menu->setObjectName("BoardEdit");
    for (int id : kBoardEditMenu) {
        if (!id) {
            menu->addSeparator();
            continue;
        }
        if (QAction* action = w_.commandAction(id)) menu->addAction(action);
    }
    return menu;
}

// The editor appends the mark's symbol in GBK; a record in another
// character set gets the same symbol in its own.
void BoardController::appendMarkSymbol(Point p) {
    CVariationTree& tree = w_.treePane()->tree();
    const ItemHandle item = tree.selection();
    const uint32_t id = item == kNoItem ? 0 : tree.idOf(item);
    const std::string before = tree.commentOf(id);
    editor_->doubleClick(p.x, p.y);
    const std::string after = tree.commentOf(id);
    if (after.size() <= before.size() || after.compare(0, before.size(), before) != 0) return;
    const RecordCharset gbk = RecordCharset::named("GBK");
    const RecordCharset& own = w_.document().charset();
    if (own.name() == gbk.name()) return;
    const QString symbol = gbk.decode(std::string_view(after).substr(before.size()));
    tree.setComment(id, before + own.encode(symbol));
    w_.showComment(item);
}

bool BoardController::wheel(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0) return true;
    const int steps = delta > 0 ? std::max(1, delta / 120) : std::min(-1, delta / 120);
    w_.writeBackPanes();
    editor_->wheel(steps);
    return true;
}

bool BoardController::boardKey(QKeyEvent* event) {
    if (inKey_ || !isEditMode(editor_->viewMode())) return false;
    inKey_ = true;
    QCoreApplication::sendEvent(w_.treePane()->treeView(), event);
    inKey_ = false;
    return true;
}

// ---- commands -----------------------------------------------------------------------

std::optional<CommandState> BoardController::commandState(int id) const {
    if (const OwnCommand* own = findOwn(id)) {
        return CommandState{(this->*own->enabled)(), (this->*own->checked)()};
    }
    return editor_->commandState(editorCommandId(id));
}

bool BoardController::executeCommand(int id) {
    if (const OwnCommand* own = findOwn(id)) {
        (this->*own->run)();
        return true;
    }
    const int editorId = editorCommandId(id);
    if (!editor_->commandState(editorId)) return false;
    if (editorId == vanto::cmd::kAutomaticPlay) w_.autoPlayClock().reset();
    editor_->execute(editorId);
    return true;
}

bool BoardController::editMode() const { return isEditMode(editor_->viewMode()); }
bool BoardController::coordinatesShown() const { return frame_->view()->boardSettings().coordinates; }
bool BoardController::markingStone() const { return w_.viewOptions().markingStone; }

void BoardController::rotate() { transform(int(BoardTransform::Rotate)); }
void BoardController::flipVertical() { transform(int(BoardTransform::FlipVertical)); }
void BoardController::flipHorizontal() { transform(int(BoardTransform::FlipHorizontal)); }

void BoardController::transform(int which) {
    CVariationTree& tree = w_.treePane()->tree();
    const int changed = transformTree(tree, BoardTransform(which));
    if (changed < 0) {
        w_.prompt().inform(QString::fromLatin1(kApplication),
                           tr("The board cannot be turned: a point would leave the board."));
        return;
    }
    w_.treePane()->reloadTree();
    if (changed > 0) editor_->setModified(true);
    editor_->refresh();
    frame_->view()->repaintBoard();
}

void BoardController::boardSize() {
    const int current = position_.position().size();
    const int size = askBoardSize ? askBoardSize(current) : board_ui::BoardSizeDialog::ask(current, &w_);
    if (size < 2 || size > 29) return;
    if (!w_.document().newRecord()) return;
    w_.treePane()->tree().gameInfo().boardSize = size;
    onRecordReplaced();
}

void BoardController::toggleCoordinates() { frame_->view()->toggleCoordinates(); }

void BoardController::boardSettings() {
    board_ui::BoardView* view = frame_->view();
    const BoardSettings before = view->boardSettings();
    board_ui::BoardSettingsDialog dialog(
        before, [view](const BoardSettings& s) { view->setBoardSettings(s); }, &w_);
    if (w_.runDialog(dialog) != QDialog::Accepted) {
        view->setBoardSettings(before);
        return;
    }
    view->setBoardSettings(dialog.settings());
    view->ApplyBoardSettings();
}

void BoardController::toggleMarkingStone() {
    app_ui::ViewOptions options = w_.viewOptions();
    options.markingStone = !options.markingStone;
    w_.setViewOptions(options);
}

void BoardController::switchToNormalMode() {
    editor_->setViewMode(kModeNormal);
}

void BoardController::treeKeyDown() { editor_->keyDown(); }

}  // namespace vanto::board_ui
