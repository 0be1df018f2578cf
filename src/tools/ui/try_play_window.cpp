/*
 * Builds the trial-play window in one of two modes, chosen by the constructor. With a BoardEditor
 * it opens a TryPlaySession from the editor's selection and offers Save; without one it opens an
 * empty pattern session with the search controls. Each step button and board click changes the
 * session and then calls showPosition, which redraws the board and sets the step buttons from the
 * session. saveLine checks that the record still matches the one the window started from before it
 * passes the line to the editor. acceptPattern checks Search Steps and the stones before it
 * accepts.
 */
#include "tools/ui/try_play_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/command_icons.h"
#include "base/ui/qt_text.h"
#include "base/ui/retranslator.h"
#include "base/user_prompt.h"
#include "board/board_editor.h"
#include "board/ui/board_view.h"

namespace vanto::tools_ui {

namespace {

// The column width is fixed in try mode and only a minimum in pattern mode.
constexpr int kColumnWidth = 80;
constexpr int kButtonHeight = 25;
// This is the starting text of the Search Steps field.
constexpr int kDefaultSearchSteps = 100;

QPushButton* columnButton(const char* name) {
    auto* b = new QPushButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedHeight(kButtonHeight);
    // Turning off autoDefault stops Enter from pressing whichever column button has focus; in
    // pattern mode, Search is made the default explicitly.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TryPlayWindow::TryPlayWindow(BoardEditor& editor, UserPrompt& prompt, QWidget* parent)
    : QDialog(parent), editor_(&editor), prompt_(prompt) {
    const CVariationTree& tree = editor.tree();
    // The record's content value is kept so that saveLine can tell whether the record changed
    // after the window opened.
    recordContent_ = tree.revision().content;
    // The session starts on the path to the selected item, with the editor's board size and colour
    // to play.
    session_.open(TryPlaySession::startPathOf(tree, tree.selection()), editor.position().boardSize(),
                  editor.position().colourToPlay());
    build();
}

TryPlayWindow::TryPlayWindow(UserPrompt& prompt, QWidget* parent) : QDialog(parent), prompt_(prompt) {
    // This constructor leaves editor_ null, which is what patternMode tests.
    session_.openPattern();
    build();
}

TryPlayWindow::~TryPlayWindow() = default;

void TryPlayWindow::build() {
    setObjectName("tryPlayWindow");
    setWindowIcon(base_ui::applicationIcon());
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    board_ = new board_ui::BoardView(this);
    board_->setObjectName("tryPlayBoard");
    board_->setBoardSize(session_.boardSize());
    // The view reads the session's position through this pointer, so session changes appear once
    // showPosition asks for a rebuild.
    board_->setPosition(&session_.position());
    // Mouse presses on the board are routed to eventFilter, which turns them into plays and steps.
    board_->installEventFilter(this);

    begin_ = columnButton("begin");
    previous_ = columnButton("previous");
    next_ = columnButton("next");
    end_ = columnButton("end");
    resume_ = columnButton("resume");
    connect(begin_, &QPushButton::clicked, this, [this] { step(&TryPlaySession::begin); });
    connect(previous_, &QPushButton::clicked, this, [this] { step(&TryPlaySession::previous); });
    connect(next_, &QPushButton::clicked, this, [this] { step(&TryPlaySession::next); });
    connect(end_, &QPushButton::clicked, this, [this] { step(&TryPlaySession::end); });
    connect(resume_, &QPushButton::clicked, this, [this] { step(&TryPlaySession::resume); });

    auto* column = new QVBoxLayout;
    column->setSpacing(15);
    column->setContentsMargins(0, 20, 0, 10);
    for (QPushButton* b : {begin_, previous_, next_, end_, resume_}) column->addWidget(b);
    // In pattern mode save_ stays null, and in try mode the pattern widgets stay null;
    // retranslateUi and patternOptions test patternMode before touching either set.
    if (patternMode()) {
        noOrder_ = new QCheckBox;
        noOrder_->setObjectName("noMatchOrder");
        noBlack_ = new QCheckBox;
        noBlack_->setObjectName("noMatchBlack");
        noWhite_ = new QCheckBox;
        noWhite_->setObjectName("noMatchWhite");
        stepsLabel_ = new QLabel;
        steps_ = new QLineEdit(QString::number(kDefaultSearchSteps));
        steps_->setObjectName("searchSteps");
        search_ = columnButton("search");
        search_->setDefault(true);
        cancel_ = columnButton("cancel");
        connect(search_, &QPushButton::clicked, this, &TryPlayWindow::acceptPattern);
        connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
        for (QWidget* w : std::initializer_list<QWidget*>{noOrder_, noBlack_, noWhite_, stepsLabel_, steps_})
            column->addWidget(w);
        column->addStretch(1);
        column->addWidget(search_);
        column->addWidget(cancel_);
    } else {
        save_ = columnButton("save");
        connect(save_, &QPushButton::clicked, this, [this] { saveLine(); });
        column->addWidget(save_);
        column->addStretch(1);
    }
    auto* columnWidget = new QWidget;
    columnWidget->setLayout(column);
    // In pattern mode the column may grow to fit the longer check box texts.
    if (patternMode()) {
        columnWidget->setMinimumWidth(kColumnWidth);
    } else {
        columnWidget->setFixedWidth(kColumnWidth);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 10, 0);
    layout->setSpacing(10);
    layout->addWidget(board_, 1);
    layout->addWidget(columnWidget);
    resize(board_ui::BoardView::kMinimumSide + 200, board_ui::BoardView::kMinimumSide + 120);
    // The window lives on: its texts follow a change of language.
    auto* texts = new base_ui::Retranslator(this);
    texts->add([this] { retranslateUi(); });
    // This draws the first position and sets the step buttons before the window is shown.
    showPosition();
}

void TryPlayWindow::retranslateUi() {
    setWindowTitle(patternMode() ? tr("Please Input Play(Fuseki)") : tr("Try Play In New Window"));
    begin_->setText(tr("Begin"));
    previous_->setText(tr("Previous"));
    next_->setText(tr("Next"));
    end_->setText(tr("End"));
    resume_->setText(patternMode() ? tr("Clear") : tr("Resume"));
    if (patternMode()) {
        noOrder_->setText(tr("No Match Order"));
        noBlack_->setText(tr("No Match Black"));
        noWhite_->setText(tr("No Match White"));
        stepsLabel_->setText(tr("Search Steps"));
        search_->setText(tr("Search"));
        cancel_->setText(tr("Cancel"));
    } else {
        save_->setText(tr("Save"));
        save_->setToolTip(tr("Keep the tried line as a variation of the record"));
    }
}

void TryPlayWindow::showPosition() {
    const ElementRecord* last = session_.lastShownMove();
    // The board gets kNoPoint when no move is shown, so no last-move mark is drawn.
    const Point lastMove = last ? Point{last->x, last->y} : kNoPoint;
    board_->positionRebuilt(lastMove, static_cast<int>(session_.currentCount()), {});
    board_->repaintBoard();
    // Begin and Previous follow canStepBack, and Next and End follow canStepOn; Resume and Save
    // are never disabled here.
    previous_->setEnabled(session_.canStepBack());
    begin_->setEnabled(session_.canStepBack());
    next_->setEnabled(session_.canStepOn());
    end_->setEnabled(session_.canStepOn());
}

// Takes a pointer to a session member, so the five buttons and the right click share one path:
// move, redraw, sound.
void TryPlayWindow::step(void (TryPlaySession::*move)()) {
    (session_.*move)();
    showPosition();
    if (stoneSound_) stoneSound_();
}

bool TryPlayWindow::eventFilter(QObject* watched, QEvent* event) {
    // Quick clicks arrive as a press and a double click: each is a click here.
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    // Events on other objects and all other event types fall through to QDialog.
    if (watched != board_ || !press) return QDialog::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
        step(&TryPlaySession::previous);
        // A right click steps back and is consumed.
        return true;
    }
    // Other buttons are not consumed, so they still reach the board view.
    if (mouse->button() != Qt::LeftButton) return false;
    const Point p = board_->pointAt(mouse->position().toPoint());
    // A click off the grid or a move the session refuses is consumed, with no redraw and no sound.
    if (p == kNoPoint || !session_.play(p.x, p.y)) return true;
    showPosition();
    if (stoneSound_) stoneSound_();
    return true;
}

bool TryPlayWindow::saveLine() {
    // Pattern mode has no record to save to.
    if (editor_ == nullptr) return false;
    const TryPlaySession::TrialLine line = session_.trialLine();
    if (line.moves.empty()) {
        prompt_.message("", base_ui::toUtf8(tr("There is no new move to keep.")));
        return false;
    }
    const CVariationTree& tree = editor_->tree();
    // The record counts as the same only when its content value matches, and then when the anchor
    // item still decodes to the same x, y, id and type, or, with no anchor, when the game item is
    // still valid.
    bool same = tree.revision().content == recordContent_;
    if (same && line.anchor != kNoItem) {
        // The item is decoded only when it is valid; otherwise a default record is compared.
        const ElementRecord now = tree.isValid(line.anchor) ? tree.decode(line.anchor) : ElementRecord{};
        same = tree.isValid(line.anchor) && now.x == line.anchorRecord.x && now.y == line.anchorRecord.y &&
               now.id == line.anchorRecord.id && now.type == line.anchorRecord.type;
    }
    if (same && line.anchor == kNoItem && line.game != kNoItem) same = tree.isValid(line.game);
    if (!same) {
        prompt_.message("", base_ui::toUtf8(tr("The position this window started from is no longer in the "
                                               "record; the line cannot be kept.")));
        return false;
    }
    // The editor can still refuse the line; that is reported as well.
    if (!editor_->addTrialLine(line.game, line.anchor, line.moves)) {
        prompt_.message("", base_ui::toUtf8(tr("The line cannot be added to the record now.")));
        return false;
    }
    return true;
}

std::vector<library::IndexedMove> TryPlayWindow::patternStones() const {
    std::vector<library::IndexedMove> stones;
    for (const ElementRecord& r : session_.shownEntries()) {
        // Entries with a coordinate outside 1..19 on either axis, such as x 0, are dropped.
        if (r.x < 1 || r.y < 1 || r.x > 19 || r.y > 19) continue;
        stones.push_back(
            {static_cast<uint8_t>(r.x), static_cast<uint8_t>(r.y),
             r.type == typeValue(PointType::BlackMove) || r.type == typeValue(PointType::AddBlack)});
    }
    return stones;
}

library::PatternOptions TryPlayWindow::patternOptions() const {
    library::PatternOptions options;
    // In try mode the default options come back, since the pattern widgets do not exist.
    if (!patternMode()) return options;
    options.noMatchOrder = noOrder_->isChecked();
    options.noMatchBlack = noBlack_->isChecked();
    options.noMatchWhite = noWhite_->isChecked();
    // Text that is not a number gives 0 here; the range is checked only in acceptPattern.
    options.searchSteps = steps_->text().trimmed().toInt();
    return options;
}

void TryPlayWindow::acceptPattern() {
    bool ok = false;
    // The text is trimmed first, so " 50 " parses, while "abc" leaves ok false.
    const int steps = steps_->text().trimmed().toInt(&ok);
    // The bounds come from the library constants.
    if (!ok || steps < library::kMinSearchSteps || steps > library::kMaxSearchSteps) {
        prompt_.message("", base_ui::toUtf8(tr("Please enter an integer between 1 and 500.")));
        steps_->setFocus();
        steps_->selectAll();
        return;
    }
    // Entries dropped by patternStones do not count, so a board with only such entries is refused
    // too.
    if (patternStones().empty()) {
        prompt_.message("", base_ui::toUtf8(tr("Please Input Play(Fuseki)")));
        return;
    }
    // accept closes the window as Accepted; the caller then reads patternStones and
    // patternOptions.
    accept();
}

}  // namespace vanto::tools_ui
