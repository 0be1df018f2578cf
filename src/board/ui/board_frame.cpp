/*
 * Builds the board area as three stacked parts: a bar holding a text line, the node-name box and a
 * close button; the board view; and a pane with one tool button per row of kPaneButtons. Each pane
 * button stores its button id in a "buttonId" property, and every later lookup goes through that
 * property and the table. A click sends the row's command to the command host, and refreshButtons
 * asks the host for each button's enabled and checked state. retranslateUi is registered with a
 * Retranslator and sets the tips and the text faces. Buttons that do not fit the pane's width are
 * handed to a ButtonOverflow.
 */
#include "board/ui/board_frame.h"
#include "base/ui/text_line.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "base/command_ids.h"
#include "base/ui/command_icons.h"
#include "base/ui/command_table.h"
#include "base/ui/retranslator.h"
#include "board/ui/board_view.h"
#include "board/ui/button_overflow.h"

namespace vanto::board_ui {

using namespace cmd;

namespace {

// One table row: the pane button's id, the command it dispatches, and its untranslated tip.
// QT_TRANSLATE_NOOP files the tip under the BoardFrame context, so the tr() call in retranslateUi
// can find its translation.
struct PaneButton {
    int button;
    int command;
    const char* tip;
};

// Button -> command. "New record entering mode" and the pane's "Save as..."
// have no menu item of their own.
constexpr std::array<PaneButton, 36> kPaneButtons{{
    {1045, kFirstMove, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "First move")},
    {1046, kPreviousMove, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Previous move")},
    {1075, kFastBackward, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Back 10 moves")},
    {1047, kJumpToMove, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Go to move...")},
    {1076, kFastForward, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Forward 10 moves")},
    {1050, kNextMove, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Next move")},
    {1048, kLastMove, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Last move")},
    {1052, kPreviousVariation, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Previous variation")},
    {1051, kNextVariation, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Next variation")},
    {1054, kPreviousComment, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Previous comment")},
    {1053, kNextComment, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Next comment")},
    {1049, kAutomaticPlay, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Automatic play")},
    {1069, kVariationMode, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Variation mode")},
    {1070, kInsertMode, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Insert mode")},
    {1071, kModifyMode, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Edit mode")},
    {1060, kNewRecordMode, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "New record entering mode")},
    {1072, kReruriMode, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Reruri mode")},
    {1074, kShowVariationMode, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Show variation mode")},
    {1073, kNoShowVariationMode, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "No show variation mode")},
    {1078, kShowNextMode, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Show next mode")},
    {1080, kRecountMode, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Variation re-count mode")},
    {1058, kTrain, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Train life and death")},
    {1065, kMarkingStone, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Move numbers")},
    {1066, kCoordinate, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Coordinates")},
    {1067, kSetBoard, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Board settings...")},
    {1079, kPlaySound, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Play sound")},
    {1063, kGameInformation, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Game information...")},
    {1064, kRecentFile1, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Open the most recent file")},
    {1062, kSaveAsButton, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Save as...")},
    {1061, kPrint, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Print...")},
    {1055, kViewLibrary, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Library")},
    {1056, kPreviousRecord, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Previous record")},
    {1057, kNextRecord, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Next record")},
    {1068, kTryPlayWindow, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Try play in a new window")},
    {1059, kFullScreen, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Full screen")},
    {1077, kExit, QT_TRANSLATE_NOOP("vanto::board_ui::BoardFrame", "Close the program")},
}};

// retranslateUi finds the close button by this object name to give it its tip. The fixed 16 by 16
// size stops it from widening the bar or pane row.
QToolButton* makeCloseButton(QWidget* parent, const QString& name) {
    auto* close = new QToolButton(parent);
    close->setObjectName(name);
    close->setText(QStringLiteral("\u00d7"));
    close->setAutoRaise(true);
    close->setFixedSize(16, 16);
    return close;
}

// "Try play in a new window" -> "TP": a short face for a button without an icon.
QString initials(const QString& text) {
    // Takes the first character of each space-separated word, upper-cased, only when it is a
    // letter or digit, and stops at two. "Save as..." gives "SA". A word that starts with
    // punctuation adds nothing, so a face can be one letter or empty. SkipEmptyParts guarantees
    // that front() is never called on an empty word.
    QString face;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        if (word.front().isLetterOrNumber()) face += word.front().toUpper();
        if (face.size() == 2) break;
    }
    return face;
}

}  // namespace

// Linear scan over the table rows. An id that no row carries gives 0.
int BoardFrame::commandOfButton(int buttonId) {
    for (const auto& b : kPaneButtons) {
        if (b.button == buttonId) return b.command;
    }
    return 0;
}

// The order of addWidget sets the stack from top to bottom. Only the view has stretch 1, so it
// gets all the height that the fixed-height bar and pane leave over. StrongFocus lets the view
// take keys after a click or a tab, and mouse tracking delivers moves even with no button held.
BoardFrame::BoardFrame(base_ui::CommandHost& commands, QWidget* parent) : QWidget(parent), commands_(commands) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = makeBar();
    view_ = new board_ui::BoardView(this);
    view_->setObjectName("boardView");
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->setMouseTracking(true);
    pane_ = makePane();
    layout->addWidget(bar_);
    layout->addWidget(view_, 1);
    layout->addWidget(pane_);
    // The Retranslator is a child of the frame, so the lambda capturing this is destroyed together
    // with the frame.
    auto* texts = new base_ui::Retranslator(this);
    texts->add([this] { retranslateUi(); });
}

// The tips, the placeholder and the faces of buttons without a picture in
// the current language.
void BoardFrame::retranslateUi() {
    nodeNameBox_->setPlaceholderText(tr("Node name"));
    nodeNameBox_->setToolTip(tr("The name of the current move or branch"));
    // The frame keeps no pointers to the two close buttons, so they are found by the object names
    // that makeCloseButton gave them.
    for (const char* name : {"boardBarClose", "buttonPaneClose"}) {
        if (auto* close = findChild<QToolButton*>(QLatin1String(name))) close->setToolTip(tr("Hide"));
    }
    // Each button is matched back to its table row by its "buttonId". Only a button that got no
    // icon in makePane has its text replaced with the initials of the translated tip; the others
    // keep their picture and only change tip.
    for (QToolButton* button : std::as_const(buttons_)) {
        const int id = button->property("buttonId").toInt();
        for (const auto& b : kPaneButtons) {
            if (b.button != id) continue;
            const QString tip = tr(b.tip);
            if (button->icon().isNull()) button->setText(initials(tip));
            button->setToolTip(tip);
        }
    }
}

// An Ignored horizontal policy with a minimum width of 1 lets the window shrink the board area
// below the bar's natural width. The text line takes the row's stretch, and the node-name box
// stays between 60 and 220 pixels.
QWidget* BoardFrame::makeBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName("boardBar");
    bar->setMinimumWidth(1);
    bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 2, 2, 2);
    barText_ = new base_ui::TextLine(bar);
    barText_->setObjectName("boardBarText");
    row->addWidget(barText_, 1);
    nodeNameBox_ = new QLineEdit(bar);
    nodeNameBox_->setObjectName("nodeNameBox");
    nodeNameBox_->setClearButtonEnabled(true);
    nodeNameBox_->setMaximumWidth(220);
    nodeNameBox_->setMinimumWidth(60);
    row->addWidget(nodeNameBox_);
    // The click is only forwarded as barCloseClicked; nothing here hides the bar, which is left to
    // whoever listens and calls setBarHidden.
    QToolButton* close = makeCloseButton(bar, "boardBarClose");
    row->addWidget(close);
    connect(close, &QToolButton::clicked, this, &BoardFrame::barCloseClicked);
    return bar;
}

QWidget* BoardFrame::makePane() {
    auto* pane = new QWidget(this);
    pane->setObjectName("buttonPane");
    // The pane never widens the board area: buttons that do not fit go into
    // the menu of its "»" button.
    pane->setMinimumWidth(1);
    pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(pane);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(1);
    // A button's icon is looked up first by its command id, then by its own button id. A button
    // with neither stays text-only and gets initials in retranslateUi. The command is copied into
    // the lambda, so each click dispatches its own row's command.
    for (const auto& b : kPaneButtons) {
        auto* button = new QToolButton(pane);
        button->setObjectName(QStringLiteral("paneButton%1").arg(b.button));
        button->setProperty("buttonId", b.button);
        button->setAutoRaise(true);
        button->setIconSize(QSize(16, 16));
        QIcon icon = base_ui::commandIcon(b.command);
        if (icon.isNull()) icon = base_ui::commandIcon(b.button);   // a picture of the button's own
        if (!icon.isNull()) button->setIcon(icon);
        const int command = b.command;
        connect(button, &QToolButton::clicked, this, [this, command] { commands_.dispatchCommand(command); });
        row->addWidget(button);
        buttons_.append(button);
    }
    // The stretch pushes the overflow button and the close button to the right end of the row.
    row->addStretch(1);
    auto* more = new QToolButton(pane);
    more->setObjectName("buttonPaneMore");
    row->addWidget(more);
    QToolButton* close = makeCloseButton(pane, "buttonPaneClose");
    row->addWidget(close);
    connect(close, &QToolButton::clicked, this, &BoardFrame::paneCloseClicked);
    // A narrow board area hides the buttons that do not fit behind "»".
    overflow_ = new ButtonOverflow(pane, buttons_, more, {close});
    return pane;
}

// Finds the button by its "buttonId" property and returns nullptr when no button carries that id.
QToolButton* BoardFrame::paneButton(int buttonId) const {
    for (QToolButton* button : buttons_) {
        if (button->property("buttonId").toInt() == buttonId) return button;
    }
    return nullptr;
}

// Hiding the bar or the pane removes it from the layout's share, and the view, the only stretched
// item, takes the freed height.
void BoardFrame::setBarHidden(bool hidden) { bar_->setVisible(!hidden); }
void BoardFrame::setPaneHidden(bool hidden) { pane_->setVisible(!hidden); }
void BoardFrame::setBarText(const QString& text) { barText_->setText(text); }

// Asks the host once per button. setCheckable only ever switches on: a button becomes checkable
// the first time its command reports checked and stays that way. Because of that, a later
// setChecked(false) clears the check mark, where on a non-checkable button Qt would ignore it.
void BoardFrame::refreshButtons() {
    for (QToolButton* button : std::as_const(buttons_)) {
        const int command = commandOfButton(button->property("buttonId").toInt());
        const CommandState state = commands_.commandState(command);
        button->setEnabled(state.enabled);
        button->setCheckable(state.checked || button->isCheckable());
        button->setChecked(state.checked);
    }
}

}  // namespace vanto::board_ui
