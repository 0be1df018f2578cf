// Diagram input in the window: a printed figure typed back by hand (clicks
// on the points, digits, Tab into the stone box, "=" and ";") becomes the
// same game when diagram input is left; a wrong sheet is reported and the
// user may stay.

#include <QApplication>
#include <QtTest>

#include "base/command_ids.h"
#include "board/board_editor.h"
#include "board/ui/board_controller.h"
#include "board/ui/board_frame.h"
#include "board/ui/board_view.h"
#include "board/ui/diagram_commands.h"
#include "board/ui/diagram_input_view.h"
#include "board/ui/figure_commands.h"
#include "shell/app_frame.h"
#include "shell/app_window.h"
#include "shell/main_window.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"

using namespace vanto;
using namespace vanto::shell;

namespace {

using Frame = test::AppFrame;

// Moves 1 to 12; 3 captures 2 and 5 fills its point (a "5 = 2" entry).
constexpr const char* kGame =
    "(;SZ[19];B[ba];W[aa];B[ab];W[jj];B[aa];W[pd];B[dp];W[pp];B[dd];W[qq];B[cc];W[ee])";

struct Move {
    int x, y, type;
    friend bool operator==(const Move&, const Move&) = default;
};

std::vector<Move> movesOf(const CVariationTree& tree) {
    std::vector<Move> moves;
    for (ItemHandle it = tree.firstChild(tree.firstGame()); it != kNoItem; it = tree.nextSibling(it)) {
        const ElementRecord r = tree.decode(it);
        moves.push_back({r.x, r.y, r.type});
    }
    return moves;
}

void clickCell(board_ui::DiagramInputView& sheet, SheetCaret cell) {
    QTest::mouseClick(&sheet, Qt::LeftButton, {}, sheet.centreOf(cell).toPoint());
}

}  // namespace

class DiagramInputWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("diagram_input_window"); }

    void printedFigureTypedByHandBecomesTheSameRecord() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.sgf"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kGame);
        }
        Frame f;
        f.window.resize(1000, 800);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QVERIFY(f.app.document().openByPath(path));
        f.app.editor().lastMove();
        const std::vector<Move> original = movesOf(f.app.tree());
        const Figure printed = f.app.figures().currentFigure();

        // Enter diagram input and type the figure in.
        f.window.dispatchCommand(cmd::kEdit);
        QCOMPARE(f.app.editor().viewMode(), ViewMode::DiagramInput);
        board_ui::DiagramInputView* sheet = f.app.diagrams().sheetView();
        QVERIFY(sheet->isVisible());
        for (int y = 1; y <= 19; ++y) {
            for (int x = 1; x <= 19; ++x) {
                const int number = printed.sheet.at(x, y).number;
                if (number <= 0) continue;
                clickCell(*sheet, {false, x, y});
                QTest::keyClicks(sheet, QString::number(number));
            }
        }
        QTest::keyClick(sheet, Qt::Key_Tab);
        QTest::keyClicks(sheet, QStringLiteral("5=2;"));
        // Ctrl+T reports the sheet right.
        f.window.dispatchCommand(cmd::kInputTest);
        QCOMPARE(f.prompt.informed.last(), QStringLiteral("Input Right"));

        // Leaving for the modify mode turns the sheet into the record.
        f.window.dispatchCommand(cmd::kModifyMode);
        QVERIFY(!isDiagramMode(f.app.editor().viewMode()));
        QVERIFY(!sheet->isVisible());
        QCOMPARE(movesOf(f.app.tree()), original);
        QVERIFY(f.app.editor().modified());
        QCOMPARE(f.app.editor().movesShown(), 12);
    }

    void wrongSheetIsReportedAndTheUserMayStay() {
        Frame f;
        f.window.resize(1000, 800);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.window.dispatchCommand(cmd::kClearAndReenter);
        board_ui::DiagramInputView* sheet = f.app.diagrams().sheetView();
        clickCell(*sheet, {false, 4, 4});
        QTest::keyClicks(sheet, QStringLiteral("1"));
        clickCell(*sheet, {false, 16, 4});
        QTest::keyClicks(sheet, QStringLiteral("3"));
        // Stay: the report names the missing 2.
        f.prompt.yesNo.push_back(false);
        f.window.dispatchCommand(cmd::kModifyMode);
        QVERIFY(f.prompt.asked.last().contains(QStringLiteral("No Input:\n2")));
        QCOMPARE(f.app.editor().viewMode(), ViewMode::DiagramInput);
        // Ctrl+Right shifts the sheet: 3 moves from (16, 4) to (17, 4).
        clickCell(*sheet, {false, 16, 4});
        QTest::keyClick(sheet, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(f.app.diagrams().input().sheet().at(17, 4).number, 3);
        // Preset stones with "Add Stone...": left black, right white.
        f.window.dispatchCommand(cmd::kAddStone);
        QTest::mouseClick(sheet, Qt::RightButton, {}, sheet->centreOf({false, 10, 10}).toPoint());
        QCOMPARE(f.app.diagrams().input().sheet().at(10, 10).mark, kSheetMarkPreset);
        QCOMPARE(f.app.diagrams().input().sheet().at(10, 10).colour, 0);
        f.window.dispatchCommand(cmd::kAddStone);
        // The right button opens the diagram menu.
        QTest::mouseClick(sheet, Qt::RightButton, {}, sheet->centreOf({false, 1, 1}).toPoint());
        QCOMPARE(f.dialogs.menus.last(), QStringLiteral("diagramMenu"));
        // Give up: back to normal mode, the record untouched.
        f.prompt.yesNo.push_back(true);
        f.window.dispatchCommand(cmd::kModifyMode);
        QVERIFY(!isDiagramMode(f.app.editor().viewMode()));
    }
};

QTEST_MAIN(DiagramInputWindowTest)
#include "diagram_input_window_test.moc"
