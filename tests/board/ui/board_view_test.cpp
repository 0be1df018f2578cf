/*
 * Checks the board view widget against its settings store and against its own full repaint. Tests
 * adjust settings through boardSettings and setBoardSettings, attach a position, and call picture
 * to get the drawn pixmap; positionRebuilt reports a move and redraws only a few points, while
 * repaintBoard redraws everything, so equal pictures show the partial redraw leaves no trace. The
 * stored settings are cleared before each test, so every view starts from the first-run look.
 */
#include <QSettings>
#include <QtTest>

#include "board/ui/board_settings_store.h"
#include "board/ui/board_view.h"
#include "render_fixtures.h"

using namespace vanto;
using vanto::board_ui::BoardView;

class BoardViewTest : public QObject {
    Q_OBJECT
private slots:
    // Settings go to the test location, never the user's.
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
            qputenv("XDG_CONFIG_HOME", QDir::tempPath().toUtf8() + "/vanto-board-view-test-config");
        }
    }
    // Clears the stored settings before each test so a toggle or corrected index saved by one test
    // cannot reach the next.
    void init() { QSettings("Go", "VanteloKifuStudio 8.74").clear(); }

    void navigationRepaintsOnlyChangedPointsAndMatchesAFullRepaint_data() {
        QTest::addColumn<bool>("wideLines");
        QTest::newRow("thin lines") << false;
        QTest::newRow("wide lines") << true;
    }
    // After a 150-move random game and one more move, the redraw must touch 2 to 6 points and
    // still match a full repaint; both line widths run because lines are redrawn under each
    // repainted point.
    void navigationRepaintsOnlyChangedPointsAndMatchesAFullRepaint() {
        QFETCH(bool, wideLines);
        BoardPosition position;
        const Point last = vanto::test::playRandomGame(position, 150);
        BoardView view;
        view.resize(700, 640);
        BoardSettings settings = view.boardSettings();
        settings.wideLines = wideLines;
        view.setBoardSettings(settings);
        view.setPosition(&position);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.positionRebuilt(last, 150, {});
        // Draws once so the next rebuild has a finished picture to patch.
        view.picture();

        // One step forward: the next move is placed after a save of slot 1.
        position.saveSlot1();
        // Scans in reading order for the first empty point where black may legally play; after
        // column 19, x goes back to 1 and y moves on.
        int x = 1, y = 1;
        while (position.colourAt(x, y) != kColourEmpty ||
               position.isIllegal(x, y, 151, 151, PointType::BlackMove, false)) {
            if (++x > 19) x = 1, ++y;
        }
        position.place(x, y, 151, 151, PointType::BlackMove, false);
        view.positionRebuilt({x, y}, 151, {});
        QVERIFY2(view.lastRepaintedPointCount() >= 2 && view.lastRepaintedPointCount() <= 6,
                 qPrintable(QString::number(view.lastRepaintedPointCount())));
        const QImage incremental = view.picture().toImage();
        view.repaintBoard();
        const QImage full = view.picture().toImage();
        vanto::test::dumpImage(full, "view-full");
        QCOMPARE(incremental, full);

        // Steps onto the star points: a repaint of a point draws the lines
        // and the star point under it as the whole picture has them.
        int number = 151;
        int starSteps = 0;
        // An occupied star point is skipped before the number moves on, an illegal one after, so
        // colours follow the number rather than the step count.
        for (const Point& star : starPoints(19)) {
            if (position.colourAt(star.x, star.y) != kColourEmpty) continue;
            ++number;
            const PointType type = number % 2 ? PointType::BlackMove : PointType::WhiteMove;
            if (position.isIllegal(star.x, star.y, number, number, type, false)) continue;
            position.saveSlot1();
            position.place(star.x, star.y, number, number, type, false);
            view.positionRebuilt(star, number, {});
            const QImage stepped = view.picture().toImage();
            view.repaintBoard();
            QCOMPARE(stepped, view.picture().toImage());
            ++starSteps;
        }
        // Without a single tried star point the loop would have checked nothing.
        QVERIFY(starSteps > 0);
    }

    // At 600 by 600 with coordinates and big board off, the centre pixel maps to the middle point
    // 10,10, pixel 57,39 to the corner 1,1, and 5,5 in the margin to the default Point, meaning no
    // point.
    void pointAtMapsPixelsToPoints() {
        BoardView view;
        view.resize(600, 600);
        BoardSettings s = view.boardSettings();
        s.bigBoard = false;
        s.coordinates = false;
        view.setBoardSettings(s);
        view.picture();
        QCOMPARE(view.pointAt({300, 300}), (Point{10, 10}));
        QCOMPARE(view.pointAt({57, 39}), (Point{1, 1}));
        QCOMPARE(view.pointAt({5, 5}), (Point{}));
    }

    // The toggle flips the flag and writes it to the store: loading then reports the value present
    // and on, and the layout becomes big board with coordinates.
    void coordinateCommandTogglesAndStores() {
        BoardView view;
        view.resize(600, 600);
        QVERIFY(!view.boardSettings().coordinates);
        view.toggleCoordinates();
        view.picture();
        QVERIFY(view.boardSettings().coordinates);
        QCOMPARE(view.boardGeometry().kind(), LayoutKind::kBigBoardCoordinates);
        bool missing = true;
        QVERIFY(board_ui::loadBoardSettings(&missing).coordinates);
        QVERIFY(!missing);
    }

    // An index of 99 lies outside the texture list, so setBoardSettings puts it back to 0 and
    // stores the corrected value.
    void textureIndexOutsideTheListIsResetAndStored() {
        BoardView view;
        view.resize(400, 400);
        BoardSettings s = view.boardSettings();
        s.textureIndex = 99;
        view.setBoardSettings(s);
        QCOMPARE(view.boardSettings().textureIndex, 0);
        QCOMPARE(board_ui::loadBoardSettings().textureIndex, 0);
    }

    // With the store cleared by init, loading sets the missing flag and returns big board, no
    // coordinates and board colour 232,189,91.
    void missingSettingsGiveTheFirstRunLook() {
        bool missing = false;
        const BoardSettings s = board_ui::loadBoardSettings(&missing);
        QVERIFY(missing);
        QVERIFY(s.bigBoard);
        QVERIFY(!s.coordinates);
        QCOMPARE(s.boardColour, (RgbColour{232, 189, 91}));
    }

    // After red.bmp is drawn, switching to a PNG that cannot be decoded must still paint red five
    // pixels inside the board's corner.
    void unreadableCustomBoardKeepsThePreviousImage() {
        const QString dir = QDir::tempPath() + "/vanto-view-test";
        QDir().mkpath(dir);
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(QColor(200, 0, 0));
        QVERIFY(red.save(dir + "/red.bmp"));
        QFile broken(dir + "/broken.png");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not an image");
        broken.close();

        vanto::test::RenderScene scene;
        scene.position.setSize(9);
        scene.settings.boardType = BoardSurface::kCustomImage;
        scene.settings.customBoardFile = (dir + "/red.bmp").toStdString();
        QImage image = scene.render();
        QVERIFY(scene.renderer.hasCustomBoard());
        const QPoint onBoard(scene.geometry.boardRect().left + 5, scene.geometry.boardRect().top + 5);
        QCOMPARE(image.pixelColor(onBoard), QColor(200, 0, 0));
        scene.settings.customBoardFile = (dir + "/broken.png").toStdString();
        image = scene.render();
        QCOMPARE(image.pixelColor(onBoard), QColor(200, 0, 0));
    }
};

QTEST_MAIN(BoardViewTest)
#include "board_view_test.moc"
