#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include "base/ui/text_line.h"
#include "board/board_geometry.h"
#include "board/ui/board_controller.h"
#include "board/ui/board_frame.h"
#include "board/ui/board_view.h"
#include "board/ui/button_overflow.h"
#include "record/ui/tree_pane.h"
#include "shell/app_frame.h"
#include "shell/app_window.h"
#include "shell/edit_view.h"
#include "shell/main_window.h"
#include "shell/shell_fakes.h"

using namespace vanto;
using namespace vanto::shell;

namespace {

struct Frame : test::AppFrame {
    board_ui::BoardFrame& board = *app.board().frame();
};

QString sizeText(QSize size) { return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()); }

// What a player needs of each pane to use it, checked wherever the window
// stands.
void checkPanesReadable(Frame& frame) {
    MainWindow& window = frame.window;
    // Layouts settle in posted events.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();

    // The board: a 19-line board with coordinates keeps stones of the
    // smallest image size.
    const QWidget* view = frame.board.view();
    CBoardGeometry geometry(19);
    geometry.layout(0, 0, view->width(), view->height(), LayoutKind::kScreenCoordinates);
    QVERIFY2(geometry.columnPitch() >= kSmallestStoneImage, qPrintable(sizeText(view->size())));

    // The bar above it keeps its text and the node-name box.
    const QWidget* bar = frame.board.topBar();
    QVERIFY2(bar->width() >= bar->minimumSizeHint().width(), qPrintable(sizeText(bar->size())));
    QVERIFY(frame.board.nodeNameBox()->width() >= frame.board.nodeNameBox()->minimumWidth());

    // The button pane below: whole buttons side by side inside the pane,
    // the rest one click away behind "»"; none is lost.
    const QWidget* pane = frame.board.buttonPane();
    QList<const QToolButton*> paneRow;
    for (const QObject* child : pane->children()) {
        const auto* button = qobject_cast<const QToolButton*>(child);
        if (button && button->property("buttonId").isValid()) paneRow.append(button);
    }
    QCOMPARE(paneRow.size(), 36);
    int shown = 0;
    int right = 0;
    for (const QToolButton* button : paneRow) {
        if (!button->isVisible()) break;  // the row's end goes first
        ++shown;
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->toolTip()));
        QVERIFY2(button->x() >= right, qPrintable(button->toolTip()));
        right = button->geometry().right() + 1;
    }
    board_ui::ButtonOverflow* overflow = frame.board.paneOverflow();
    const QList<QToolButton*> hidden = overflow->hiddenButtons();
    QCOMPARE(shown + hidden.size(), 36);
    QVERIFY(shown >= 8);
    QVERIFY(right <= pane->width());
    QCOMPARE(overflow->overflowButton()->isVisible(), !hidden.isEmpty());
    if (!hidden.isEmpty()) {
        QVERIFY(overflow->overflowButton()->x() >= right);
        emit overflow->menu()->aboutToShow();
        const QList<QAction*> offered = overflow->menu()->actions();
        QCOMPARE(offered.size(), hidden.size());
        QCOMPARE(offered.first()->text(), hidden.first()->toolTip());
    }

    // The comment pane: three lines of its font, sixteen characters wide.
    const QPlainTextEdit* comment = window.editView()->commentEdit();
    const QFontMetrics commentFont(comment->font());
    QVERIFY2(comment->viewport()->height() >= EditView::kReadableLines * commentFont.lineSpacing(),
             qPrintable(sizeText(comment->viewport()->size())));
    QVERIFY(comment->viewport()->width() >= EditView::kReadableColumns * commentFont.averageCharWidth());
    QVERIFY(window.editView()->phraseBox()->isVisible());

    // The tree pane: five items of the tree, and every command button with
    // its whole label.
    const QTreeView* tree = window.treePane()->treeView();
    const int row = std::max(tree->sizeHintForRow(0), 16);
    QVERIFY2(tree->viewport()->height() >= record_ui::TreePane::kReadableTreeRows * row,
             qPrintable(QStringLiteral("%1 for rows of %2").arg(tree->viewport()->height()).arg(row)));
    QVERIFY(window.treePane()->outlineView()->viewport()->height() >= row);
    const QList<QToolButton*> commands = window.treePane()->buttonPanel()->findChildren<QToolButton*>();
    QCOMPARE(commands.size(), 13);
    for (const QToolButton* button : commands) {
        QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()) + 4,
                 qPrintable(button->text()));
    }

    // The status bar at the bottom, its panes whole.
    const QStatusBar* status = window.statusBar();
    QVERIFY(status->isVisible());
    QVERIFY(status->height() >= status->sizeHint().height());
    QVERIFY(status->geometry().bottom() < window.height());
    for (const base_ui::TextLine* label : status->findChildren<base_ui::TextLine*>()) {
        if (label->property("paneId").isValid()) QVERIFY(label->width() >= label->minimumWidth());
    }
}

}  // namespace

class WindowMinimumTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("window_minimum"); }
    void init() { test::clearSettings(); }

    // The window cannot be made smaller than the size at which every pane is
    // readable, and that size still fits a small screen.
    void windowStopsAtItsReadableMinimum() {
        Frame frame;
        MainWindow& window = frame.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize minimum = window.minimumSize();
        QVERIFY2(minimum.width() <= 800 && minimum.height() <= 600, qPrintable(sizeText(minimum)));
        QVERIFY2(minimum.width() > board_ui::BoardView::kMinimumSide &&
                     minimum.height() > board_ui::BoardView::kMinimumSide,
                 qPrintable(sizeText(minimum)));

        for (const QSize tried :
             {QSize(100, 100), QSize(minimum.width() - 1, 2000), QSize(2000, minimum.height() - 1)}) {
            window.resize(tried);
            QTRY_VERIFY2(window.width() >= minimum.width() && window.height() >= minimum.height(),
                         qPrintable(sizeText(tried) + " gave " + sizeText(window.size())));
        }
        window.resize(1, 1);
        QTRY_COMPARE(window.size(), minimum);
        checkPanesReadable(frame);
    }

    // Dragging a splitter to either end leaves every pane readable.
    void splittersStopAtTheReadableMinimum_data() {
        QTest::addColumn<bool>("across");
        QTest::addColumn<bool>("towardsStart");
        QTest::newRow("board narrowed") << true << true;
        QTest::newRow("right column narrowed") << true << false;
        QTest::newRow("comment pane shut") << false << true;
        QTest::newRow("tree pane shut") << false << false;
    }
    void splittersStopAtTheReadableMinimum() {
        QFETCH(bool, across);
        QFETCH(bool, towardsStart);
        Frame frame;
        MainWindow& window = frame.window;
        window.resize(900, 650);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSplitter* splitter = across ? window.mainSplitter() : window.rightSplitter();
        const QList<int> sizes = splitter->sizes();
        const int total = sizes[0] + sizes[1];
        splitter->setSizes(towardsStart ? QList<int>{0, total} : QList<int>{total, 0});
        emit splitter->splitterMoved(0, 1);
        QTRY_VERIFY(splitter->sizes()[towardsStart ? 0 : 1] > 0);
        checkPanesReadable(frame);
    }

    // With the board area narrowed, the buttons behind "»" still run their
    // commands, and they come back as the area widens.
    void buttonsBehindTheOverflowStillWork() {
        Frame frame;
        MainWindow& window = frame.window;
        window.resize(1, 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        board_ui::ButtonOverflow* overflow = frame.board.paneOverflow();
        QTRY_VERIFY(!overflow->hiddenButtons().isEmpty());
        QToolButton* last = frame.board.paneButton(1077);  // "Close the program", the last one
        QVERIFY(overflow->hiddenButtons().contains(last));
        QToolButton* insert = frame.board.paneButton(1070);  // Insert mode
        QVERIFY(overflow->hiddenButtons().contains(insert));
        emit overflow->menu()->aboutToShow();
        QAction* offered = nullptr;
        for (QAction* action : overflow->menu()->actions()) {
            if (action->text() == insert->toolTip()) offered = action;
        }
        QVERIFY(offered);
        QSignalSpy clicked(insert, &QToolButton::clicked);
        offered->trigger();
        QCOMPARE(clicked.count(), 1);

        window.resize(1600, 900);
        QTRY_VERIFY(overflow->hiddenButtons().isEmpty());
        QVERIFY(!overflow->overflowButton()->isVisible());
        QVERIFY(last->isVisible());
    }
};

QTEST_MAIN(WindowMinimumTest)
#include "window_minimum_test.moc"
