// Printing, image export and the selection tool in the program's window:
// the figure of the shown line, "Turn to Next Diagram" with its dialog,
// the record saved as an image through "Image Attribute", the board saved
// and copied whole or by a dragged selection.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/app_settings.h"
#include "app/ui/view_settings.h"
#include "base/command_ids.h"
#include "board/board_editor.h"
#include "board/ui/board_controller.h"
#include "board/ui/board_frame.h"
#include "board/ui/board_view.h"
#include "board/ui/figure_commands.h"
#include "board/ui/figure_dialogs.h"
#include "board/ui/figure_list_label.h"
#include "shell/app_frame.h"
#include "shell/app_window.h"
#include "shell/main_window.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"

using namespace vanto;
using namespace vanto::shell;

namespace {

struct Frame : test::AppFrame {
    board_ui::FigureCommands& figures = app.figures();
    board_ui::BoardView& view = *app.board().frame()->view();
};

// A game of 12 moves in which 3 captures 2 and 5 fills its point.
QString writeGame(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("game.sgf"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(
        "(;SZ[19]PB[Black One]PW[White Two];B[ba];W[aa];B[ab];W[jj];B[aa];W[pd];B[dp];W[pp];B[dd];"
        "W[qq];B[cc];W[ee])");
    return path;
}

}  // namespace

class FigureCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("figure_commands"); }

    void figureOfTheShownLineAndDiagramMarks() {
        QTemporaryDir dir;
        Frame f;
        QVERIFY(f.app.document().openByPath(writeGame(dir)));
        f.app.editor().jumpToMove(8);
        Figure figure = f.figures.currentFigure();
        QCOMPARE(figure.caption(), std::string("Figure 1 (1-8)"));
        QCOMPARE(figure.boxEntries(), std::vector<std::string>{"5 = 2"});

        // "Turn to Next Diagram" after move 8 proposes 9; "Re-count Move
        // Number" makes it 1; the next moves are printed from 1.
        int proposed = 0;
        f.dialogs.onDialog = [&proposed](QDialog& dialog) {
            auto* number = dialog.findChild<QSpinBox*>("startNumber");
            proposed = number->value();
            dialog.findChild<QAbstractButton*>("recount")->click();
            return int(QDialog::Accepted);
        };
        f.window.dispatchCommand(cmd::kTurnToNextDiagram);
        QCOMPARE(proposed, 9);
        QCOMPARE(f.app.tree().kind(f.app.editor().currentItem()), ItemKind::DiagramMark);
        QVERIFY(f.app.editor().modified());
        f.app.editor().lastMove();
        figure = f.figures.currentFigure();
        QCOMPARE(figure.caption(), std::string("Figure 1 (1-4)"));
        QCOMPARE(figure.sheet.at(4, 4).number, 1);   // move 9 at dd
        QCOMPARE(figure.sheet.at(3, 3).number, 3);   // move 11 at cc
        QCOMPARE(figure.sheet.at(4, 16).number, 0);  // move 7 stands before the mark
        QCOMPARE(figure.sheet.at(4, 16).mark, kSheetMarkEarlier);
        // Undo takes the mark back.
        f.app.editor().undo();
        QCOMPARE(f.figures.gameFigures(0).size(), size_t(1));
    }

    void printGoesToThePrinterAndTheListShowsUnderTheBoard() {
        QTemporaryDir dir;
        Frame f;
        f.window.resize(1000, 800);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QVERIFY(f.app.document().openByPath(writeGame(dir)));
        f.app.editor().lastMove();
        // While studying, the figure's "k = m" list stands under the board.
        board_ui::FigureListLabel* list = f.figures.figureList();
        QVERIFY(list);
        list->refresh();
        QVERIFY(list->isVisible());
        QCOMPARE(list->text(), QStringLiteral("5 = 2"));
        f.app.editor().jumpToMove(3);
        list->refresh();
        QVERIFY(list->isHidden());

        // The figure is printed in the "Printing Font".
        app_ui::FontSettings fonts = f.app.settings().fonts();
        fonts.print.face = QStringLiteral("DejaVu Serif");
        f.app.settings().setFonts(fonts);
        QCOMPARE(f.figures.pageOptions().fontFace, app_ui::drawableFamily(QStringLiteral("DejaVu Serif")));
        QCOMPARE(f.figures.pageOptions().title, QStringLiteral("Black One (B) - White Two (W)"));

        // Print: the dialog's printer writes a PDF here.
        f.app.editor().lastMove();
        const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
        f.dialogs.onDialog = [&pdf](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            if (!print) return int(QDialog::Rejected);
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        };
        f.window.dispatchCommand(cmd::kPrint);
        QVERIFY(QFileInfo(pdf).size() > 0);
        // Print Setup works on the same printer.
        bool pageSetup = false;
        const auto printing = f.dialogs.onDialog;
        f.dialogs.onDialog = [&pageSetup](QDialog& dialog) {
            pageSetup = qobject_cast<QPageSetupDialog*>(&dialog) != nullptr;
            return int(QDialog::Rejected);
        };
        f.window.dispatchCommand(cmd::kPrintSetup);
        QVERIFY(pageSetup);
        f.dialogs.onDialog = printing;
        // Print Game as Figures: every 5 moves makes three pages.
        const QString game = dir.filePath(QStringLiteral("game.pdf"));
        f.dialogs.onDialog = [&game](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            if (!print) return int(QDialog::Rejected);
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(game);
            return int(QDialog::Accepted);
        };
        f.prompt.number = 5;
        f.window.dispatchCommand(cmd::kPrintGameFigures);
        QVERIFY(QFileInfo(game).size() > 0);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
        QProcess run;
        run.start(pdftotext, {QStringLiteral("-layout"), game, QStringLiteral("-")});
        QVERIFY(run.waitForFinished(30000));
        const QString text = QString::fromUtf8(run.readAllStandardOutput());
        for (const char* caption :
             {"Figure 1 (1-5)", "Figure 2 (6-10)", "Figure 3 (11-12)", "Black One (B)"}) {
            QVERIFY2(text.contains(QString::fromLatin1(caption)), caption);
        }
    }

    void recordSavedAsImageThroughImageAttribute() {
        QTemporaryDir dir;
        Frame f;
        QVERIFY(f.app.document().openByPath(writeGame(dir)));
        f.app.editor().lastMove();
        f.dialogs.onDialog = [](QDialog& dialog) {
            auto* attributes = qobject_cast<board_ui::ImageAttributeDialog*>(&dialog);
            if (!attributes) return int(QDialog::Rejected);
            attributes->setBoardSize(300);
            attributes->setColourDepth(4);
            return int(QDialog::Accepted);
        };
        const QString bmp = dir.filePath(QStringLiteral("figure.bmp"));
        f.prompt.saveNames.push_back(bmp);
        f.window.dispatchCommand(cmd::kSaveAsImage);
        QImage read(bmp);
        QCOMPARE(read.size(), board_ui::figureImageSize(300));
        QCOMPARE(read.colorCount(), 16);
        QVERIFY(f.prompt.saveFilters.last().contains(QStringLiteral("*.svg")));

        // A folder that does not exist and a type we do not write are
        // reported, and nothing is written.
        for (const QString& bad : {dir.filePath(QStringLiteral("missing/figure.bmp")),
                                   dir.filePath(QStringLiteral("figure.jpg"))}) {
            const qsizetype before = f.prompt.informed.size();
            f.prompt.saveNames.push_back(bad);
            f.window.dispatchCommand(cmd::kSaveAsImage);
            QCOMPARE(f.prompt.informed.size(), before + 1);
            QVERIFY(!QFile::exists(bad));
        }

        // Cancelling the dialog writes nothing.
        f.dialogs.onDialog = {};
        const QString other = dir.filePath(QStringLiteral("other.bmp"));
        f.prompt.saveNames.push_back(other);
        f.window.dispatchCommand(cmd::kSaveAsImage);
        QVERIFY(!QFile::exists(other));
    }

    void boardImagesWholeAndSelected() {
        QTemporaryDir dir;
        Frame f;
        f.window.resize(1000, 800);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QVERIFY(f.app.document().openByPath(writeGame(dir)));
        f.app.editor().lastMove();

        // Whole board, colour: a 24-bit BMP of the board rectangle.
        const PixelRect board = f.view.boardGeometry().boardRect();
        const QString whole = dir.filePath(QStringLiteral("board.bmp"));
        f.prompt.saveNames.push_back(whole);
        f.window.dispatchCommand(cmd::kSaveAllBoardImage);
        QImage read(whole);
        QCOMPARE(read.size(), QSize(board.width(), board.height()));
        QCOMPARE(read.depth(), 32);  // 24-bit files read as RGB32

        // Black and white: 1 bit.
        const QString mono = dir.filePath(QStringLiteral("board-bw.bmp"));
        f.prompt.saveNames.push_back(mono);
        f.window.dispatchCommand(cmd::kSaveAllBoardBlackWhite);
        QCOMPARE(QImage(mono).depth(), 1);

        // The selection commands wait for a selection wider and taller than 30.
        f.window.dispatchCommand(cmd::kSelectBoardArea);
        QCOMPARE(f.app.editor().tool(), Tool::SelectArea);
        QVERIFY(!f.window.commandState(cmd::kCopySelection).enabled);
        const QPoint from(board.left + 40, board.top + 50);
        QTest::mousePress(&f.view, Qt::LeftButton, {}, from);
        QTest::mouseMove(&f.view, from + QPoint(20, 20));
        QTest::mouseRelease(&f.view, Qt::LeftButton, {}, from + QPoint(20, 20));
        QVERIFY(!f.window.commandState(cmd::kCopySelection).enabled);
        QTest::mousePress(&f.view, Qt::LeftButton, {}, from + QPoint(120, 90));
        QTest::mouseMove(&f.view, from);
        QTest::mouseRelease(&f.view, Qt::LeftButton, {}, from);
        // Corners normalised (the drag went up and left); a pixel either way
        // for the event positions.
        const QRect selected = f.figures.selection();
        QVERIFY((selected.topLeft() - from).manhattanLength() <= 2);
        QVERIFY(qAbs(selected.width() - 121) <= 2 && qAbs(selected.height() - 91) <= 2);
        QVERIFY(f.window.commandState(cmd::kCopySelection).enabled);
        // Dragging does not place stones.
        QCOMPARE(f.app.editor().currentItem(), f.app.tree().lastChild(f.app.tree().firstGame()));

        f.window.dispatchCommand(cmd::kCopySelection);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), selected.size());
        f.window.dispatchCommand(cmd::kCopySelectionBlackWhite);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), selected.size());

        // A drag off the board is clamped to the board rectangle.
        QTest::mousePress(&f.view, Qt::LeftButton, {}, from);
        QTest::mouseMove(&f.view, QPoint(board.right + 100, board.bottom + 100));
        QTest::mouseRelease(&f.view, Qt::LeftButton, {}, QPoint(board.right + 100, board.bottom + 100));
        QCOMPARE(f.figures.selection().bottomRight(), QPoint(board.right - 1, board.bottom - 1));
        const QPoint lastTopLeft = f.figures.selection().topLeft();

        // "Repeat Previous Selection" brings back the last one after the
        // tool was left and taken again.
        f.window.dispatchCommand(cmd::kSelectBoardArea);
        f.window.dispatchCommand(cmd::kSelectBoardArea);
        QVERIFY(f.figures.selection().isEmpty());
        f.window.dispatchCommand(cmd::kRepeatPreviousSelection);
        QCOMPARE(f.figures.selection().topLeft(), lastTopLeft);

        // The right button opens the image menu.
        QTest::mousePress(&f.view, Qt::RightButton, {}, from);
        QCOMPARE(f.dialogs.menus.last(), QStringLiteral("saveMenu"));

        // A selection saved as SVG is a vector picture of its size.
        const QString svg = dir.filePath(QStringLiteral("part.svg"));
        f.prompt.saveNames.push_back(svg);
        f.window.dispatchCommand(cmd::kSaveSelectionImage);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<svg"));
    }
};

QTEST_MAIN(FigureCommandsTest)
#include "figure_commands_test.moc"
