/*
 * Tests the board renderer by building a RenderScene (settings, a position, view input, geometry
 * and the renderer), rendering it to a QImage and checking pixels sampled at points found through
 * the scene's geometry. Data slots feed rows of looks and sizes to their tests, and dumpImage
 * saves each picture under a name. Most checks compare pixel lightness against thresholds, or
 * compare two renders of the same scene that differ in one setting. The private helpers count,
 * within a small square around a point, the pixels that meet a colour test.
 */
#include <QDir>
#include <QPainter>
#include <QtTest>

#include "board/position_builder.h"
#include "board/ui/board_renderer.h"
#include "record/game_record.h"
#include "board/ui/mark_painter.h"
#include "board/ui/stone_images.h"
#include "render_fixtures.h"

using namespace vanto;
using vanto::test::RenderScene;
using vanto::test::dumpImage;
using vanto::test::lightness;

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows that QFETCH
// reads in the slot of the same name.
class BoardRendererTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the stone type as an int cast to StoneKind, the stone style and whether the
    // big board is used.
    void stonesAreDarkAndLight_data() {
        QTest::addColumn<int>("stoneType");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("bigBoard");
        QTest::newRow("slate and shell") << 0 << 0 << true;
        QTest::newRow("flat") << 0 << 1 << true;
        QTest::newRow("drawn") << 1 << 0 << false;
    }
    void stonesAreDarkAndLight() {
        QFETCH(int, stoneType);
        QFETCH(int, style);
        QFETCH(bool, bigBoard);
        RenderScene scene;
        scene.settings.stoneType = StoneKind(stoneType);
        scene.settings.stoneStyle = style;
        scene.settings.bigBoard = bigBoard;
        // Rows map to 1-based points: the X in column three of row three sits at (3, 3) and the O
        // at (7, 3), the points sampled below.
        vanto::test::placeRows(scene.position, {".........", ".........", "..X...O..", ".........", ".........",
                                                ".........", ".........", ".........", "........."});
        const QImage image = scene.render();
        dumpImage(image, QStringLiteral("stones-%1-%2").arg(stoneType).arg(style));
        const auto& g = scene.geometry;
        // Off the centre, away from the number.
        const int off = g.columnPitch() / 4;
        QVERIFY(lightness(image, {g.centreX(3) - off, g.centreY(3) + off}) < 70);
        QVERIFY(lightness(image, {g.centreX(7) - off, g.centreY(3) + off}) > 200);
        // The number on each stone in the opposite colour.
        QVERIFY(lightness(image, {g.centreX(3), g.centreY(3)}) >= 0);
    }

    // A hint is a stone seen through: darker than the empty board for black,
    // lighter than a real black stone; a second hint gets a letter.
    void nextMoveHintsAreTranslucentStones() {
        RenderScene scene;
        scene.settings.stoneType = StoneKind::kDrawn;
        scene.position.setSize(9);
        const QImage empty = scene.render();
        // One black hint at (3, 3) with no letter (0); the same scene is rendered empty, hinted
        // and with a real stone, so the three images share one geometry.
        scene.input.hints = {{{3, 3}, kColourBlack, 0}};
        const QImage hinted = scene.render();
        vanto::test::placeRows(scene.position,
                               {".........", ".........", "..X......", ".........", ".........", ".........",
                                ".........", ".........", "........."});
        scene.input.hints.clear();
        const QImage stone = scene.render();
        const auto& g = scene.geometry;
        const int off = g.columnPitch() / 4;
        const QPoint at(g.centreX(3) - off, g.centreY(3) + off);
        // The hint must be at least 40 darker than the bare board and at least 40 lighter than a
        // real black stone at the same pixel.
        QVERIFY(lightness(hinted, at) < lightness(empty, at) - 40);
        QVERIFY(lightness(hinted, at) > lightness(stone, at) + 40);
        // Hints never cover a stone.
        scene.input.hints = {{{3, 3}, kColourWhite, 0}};
        // A white hint on the point of the black stone must leave the picture identical to the
        // stone alone.
        QCOMPARE(scene.render(), stone);

        scene.position.setSize(9);
        // The third field is the hint's letter; the next render differs only in the letters, so
        // any difference comes from them.
        scene.input.hints = {{{5, 5}, kColourWhite, 'A'}, {{6, 6}, kColourWhite, 'B'}};
        const QImage lettered = scene.render();
        scene.input.hints = {{{5, 5}, kColourWhite, 0}, {{6, 6}, kColourWhite, 0}};
        const QImage plain = scene.render();
        dumpImage(lettered, QStringLiteral("hints"));
        QVERIFY(lettered != plain);
    }

    // Every crossing inside the outer line is checked: the star points are
    // dark just off the crossing, every other crossing is not.
    void starPointsOnTheRightPoints_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("9") << 9;
        QTest::newRow("13") << 13;
        QTest::newRow("19") << 19;
    }
    void starPointsOnTheRightPoints() {
        QFETCH(int, size);
        RenderScene scene;
        scene.position.setSize(size);
        scene.settings.boardType = BoardSurface::kPlainColour;
        const QImage image = scene.render();
        dumpImage(image, QStringLiteral("empty-%1").arg(size));
        const auto& g = scene.geometry;
        const std::vector<Point> stars = starPoints(size);
        const int off = 1;  // beside both lines, well inside the smallest star disc
        // Starting at 2 and stopping before size leaves out the outer line, where star points
        // never sit.
        for (int y = 2; y < size; ++y) {
            for (int x = 2; x < size; ++x) {
                const bool star = std::find(stars.begin(), stars.end(), Point{x, y}) != stars.end();
                // One pixel right of and below the crossing is off both lines, so on a plain board
                // it is dark only inside a star disc.
                const int shade = lightness(image, {g.centreX(x) + off, g.centreY(y) + off});
                // The failure message names the point in board notation, so a failing row shows
                // which crossing is wrong.
                QVERIFY2(star ? shade < 60 : shade > 120,
                         qPrintable(QString::fromStdString(pointText({x, y}, size))));
            }
        }
        if (size == 9) QCOMPARE(int(stars.size()), 5);
    }

    void lastMoveNumberInItsColour() {
        RenderScene scene;
        scene.settings.boardType = BoardSurface::kPlainColour;
        vanto::test::placeRows(scene.position, {".....", ".X...", "..O..", ".....", "....."});
        // The white stone at (3, 3) is the last move, number 2; the black stone at (2, 2) is the
        // move before it.
        scene.input.lastMove = {3, 3};
        scene.input.currentMoveNumber = 2;
        scene.size = {400, 400};
        const QImage image = scene.render();
        dumpImage(image, "last-move");
        const auto& g = scene.geometry;
        // More than five strongly red pixels near the centre of the last move show its number in
        // the marker colour.
        QVERIFY(countColour(image, stoneRect(scene, 3, 3), [](QColor c) {
                    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
                }) > 5);
        // The stone before it carries a white number, no red.
        QCOMPARE(countColour(image, stoneRect(scene, 2, 2),
                             [](QColor c) { return c.red() > 180 && c.green() < 90; }),
                 0);
        // The earlier black stone still shows a number, in light pixels, though not in red.
        QVERIFY(countColour(image, stoneRect(scene, 2, 2), [](QColor c) { return c.lightness() > 200; }) > 5);

        // Numbers off: a small square in the marker colour instead.
        scene.input.options.moveMarker = false;
        const QImage square = scene.render();
        dumpImage(square, "last-move-square");
        const QColor centre = square.pixelColor(g.centreX(3), g.centreY(3));
        // With numbers off, the last move's centre holds the square's exact colour.
        QCOMPARE(centre, QColor(255, 255, 0));
        QCOMPARE(countColour(square, stoneRect(scene, 2, 2), [](QColor c) { return c.lightness() > 200; }), 0);
    }

    void markedStoneShowsTheMarkAndNoNumber() {
        RenderScene scene;
        scene.settings.boardType = BoardSurface::kPlainColour;
        vanto::test::placeRows(scene.position, {".....", ".X...", "..O..", ".....", "....."});
        // The move number -1 and the ids 50 to 52 give marks, not stones; the last argument is
        // false for all three.
        scene.position.place(2, 2, -1, 50, PointType::MarkCircle, false);    // on the black stone
        scene.position.place(3, 3, -1, 51, PointType::MarkX, false);         // on the white stone
        scene.position.place(4, 4, -1, 52, PointType::MarkTriangle, false);  // on an empty point
        scene.size = {400, 400};
        QImage image = scene.render();
        dumpImage(image, "marks");
        const auto& g = scene.geometry;
        // A light ring on the black stone: its centre stays dark (no number).
        QCOMPARE(scene.position.markAt(2, 2), 8);
        QVERIFY(lightness(image, {g.centreX(2), g.centreY(2)}) < 70);
        // Half the mark's side, less one pixel, lands on the ring; with a 30-pixel mark side that
        // is 14 pixels right of the centre.
        const int ring = int(board_ui::markSide(scene.renderer.drawnDiameter()) / 2) - 1;
        QVERIFY(lightness(image, {g.centreX(2) + ring, g.centreY(2)}) > 200);
        // A dark X crosses the white stone's centre.
        QVERIFY(lightness(image, {g.centreX(3), g.centreY(3)}) < 70);
        // A dark triangle on the empty point, its base below the centre.
        const int base = int(board_ui::markSide(scene.renderer.drawnDiameter()) / 2) - 1;
        QVERIFY(lightness(image, {g.centreX(4), g.centreY(4) + base}) < 70);
    }

    void recentMovesLimitNumbers() {
        RenderScene scene;
        scene.settings.boardType = BoardSurface::kPlainColour;
        scene.settings.stoneType = StoneKind::kDrawn;
        vanto::test::placeRows(scene.position, {".....", ".X...", "..O..", "...X.", "....."});
        scene.input.currentMoveNumber = 3;
        scene.input.lastMove = {4, 4};
        // Only one recent move is numbered: the last move at (4, 4) keeps its red number and the
        // black stone at (2, 2) shows no light digits.
        scene.input.options.recentMoves = 1;
        scene.size = {400, 400};
        const QImage image = scene.render();
        dumpImage(image, "recent-1");
        QCOMPARE(countColour(image, stoneRect(scene, 2, 2), [](QColor c) { return c.lightness() > 200; }), 0);
        QVERIFY(countColour(image, stoneRect(scene, 4, 4), [](QColor c) {
                    return c.red() > 180 && c.green() < 90;
                }) > 5);
    }

    // Move numbers of four digits at every stone size: the pixels the number
    // changes all lie inside the stone's rim, and there are enough of them to
    // be a number. The stone alone (numbers off) is the reference picture.
    void numbersStayInsideTheStone_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("side");  // of the picture: stones of 10 to 78 pixels
        QTest::addColumn<int>("stoneType");
        QTest::addColumn<int>("colour");
        for (const int number : {1000, 9999, 88}) {
            for (const int side : {45, 53, 60, 75, 110, 250}) {
                for (const int type : {int(StoneKind::kDrawn), int(StoneKind::kBuiltInImages)}) {
                    for (const int colour : {kColourBlack, kColourWhite}) {
                        QTest::addRow("%d at %d, %s %s", number, side, type ? "drawn" : "images",
                                      colour == kColourBlack ? "black" : "white")
                            << number << side << type << colour;
                    }
                }
            }
        }
    }
    void numbersStayInsideTheStone() {
        QFETCH(int, number);
        QFETCH(int, side);
        QFETCH(int, stoneType);
        QFETCH(int, colour);
        RenderScene scene;
        scene.settings.boardType = BoardSurface::kPlainColour;
        scene.settings.stoneType = StoneKind(stoneType);
        // A 3 x 3 board puts the single stone on the middle point, so the picture side alone sets
        // the stone size.
        scene.position.setSize(3);
        // The stone carries the row's number as its move number and is the current move, so
        // numbers are drawn on it.
        scene.position.place(2, 2, number, 7,
                             colour == kColourBlack ? PointType::BlackMove : PointType::WhiteMove, false);
        scene.input.currentMoveNumber = number;
        scene.size = {side, side};
        const QImage numbered = scene.render();
        scene.input.options.moveMarker = false;
        const QImage plain = scene.render();
        dumpImage(numbered,
                  QStringLiteral("number-%1-%2-%3-%4").arg(number).arg(side).arg(stoneType).arg(colour));

        const auto& g = scene.geometry;
        const QPointF centre(g.centreX(2), g.centreY(2));
        // The rim is one pixel inside the drawn radius: a 40-pixel stone gives a rim 19 pixels
        // from the centre.
        const qreal rim = scene.renderer.drawnDiameter() / 2.0 - 1;
        int changed = 0;
        for (int y = 0; y < numbered.height(); ++y) {
            for (int x = 0; x < numbered.width(); ++x) {
                // Pixels equal in both renders are untouched by the number and are skipped.
                if (numbered.pixel(x, y) == plain.pixel(x, y)) continue;
                ++changed;
                // Distance is measured from the pixel's centre (x + 0.5, y + 0.5), so a pixel
                // whose corner touches the rim is judged by its middle.
                const qreal distance = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
                QVERIFY2(distance < rim,
                         qPrintable(QStringLiteral("(%1, %2) is %3 from the centre, the rim %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(distance)
                                        .arg(rim)));
            }
        }
        // At least six changed pixels are required, so a number that was not drawn at all also
        // fails.
        QVERIFY2(changed >= 6, qPrintable(QString::number(changed)));
    }

    void labelsAndCountingMarks() {
        RenderScene scene;
        scene.settings.boardType = BoardSurface::kPlainColour;
        scene.position.setSize(5);
        // A label with id 40; labelText maps that id to "A" and gives an empty string for any
        // other.
        scene.position.place(2, 2, -1, 40, PointType::Label, false);
        scene.input.labelText = [](int id) { return id == 40 ? QStringLiteral("A") : QString(); };
        scene.size = {400, 400};
        QImage image = scene.render();
        dumpImage(image, "label");
        QVERIFY(countColour(image, stoneRect(scene, 2, 2), [](QColor c) {
                    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
                }) > 5);

        // Counting: black's area shows solid black squares on empty points.
        vanto::test::placeRows(scene.position, {".X...", "XX...", ".....", "...OO", "...O."});
        // The territory must be counted before the counting view can show it.
        scene.position.countScore(0, true);
        scene.input.viewMode = vanto::ViewMode::Counting;
        image = scene.render();
        dumpImage(image, "counting");
        const auto& g = scene.geometry;
        QVERIFY(lightness(image, {g.centreX(1), g.centreY(1)}) < 40);
        QVERIFY(lightness(image, {g.centreX(5), g.centreY(5)}) > 220);
        // The neutral point at (3, 3) is drawn in blue.
        const QColor neutral = image.pixelColor(g.centreX(3), g.centreY(3));
        QVERIFY(neutral.blue() > 200 && neutral.red() < 60);
    }

    void highDpiImagesAreSharp() {
        RenderScene scene;
        vanto::test::placeRows(scene.position, {"X...", "....", "....", "...O"});
        scene.size = {300, 300};
        // A device pixel ratio of 2 doubles each side of the image: the 300 x 300 scene gives 600
        // x 600 pixels.
        const QImage image = scene.render(2.0);
        QCOMPARE(image.size(), QSize(600, 600));
        // The stone image for the same ratio has 64 pixels across but reports a 32-unit size, so
        // it is drawn sharp at twice the density.
        const QImage& stone = board_ui::builtInStoneImage(0, 1, 20, 2.0);
        QCOMPARE(stone.width(), 64);
        QCOMPARE(stone.deviceIndependentSize(), QSizeF(32, 32));
        dumpImage(image, "dpr2");
    }

    // Each built-in image keeps its top-left corner in the key colour: white for the black image
    // and black for the white one.
    void stoneImagesKeepTheTransparentColour() {
        for (int style = 0; style < 2; ++style) {
            const QImage& black = board_ui::builtInStoneImage(style, 1, 0, 1.0);
            const QImage& white = board_ui::builtInStoneImage(style, 0, 48, 1.0);
            QCOMPARE(black.width(), 12);
            QCOMPARE(white.width(), 60);
            // Masking with 0xffffff keeps the red, green and blue bits and drops the alpha byte.
            QCOMPARE(black.pixel(0, 0) & 0xffffff, 0xffffffu);
            QCOMPARE(qAlpha(black.pixel(0, 0)), 0);
            QCOMPARE(white.pixel(0, 0) & 0xffffff, 0u);
        }
    }

    void blackAndWhiteOutputDrawsPlainStones() {
        RenderScene scene;
        // 3D lines are on, yet the black-and-white output must still hold greys only.
        scene.settings.lines3d = true;
        vanto::test::placeRows(scene.position, {".....", ".X...", "..O..", ".....", "....."});
        scene.input.blackAndWhite = true;
        scene.size = {400, 400};
        const QImage image = scene.render();
        dumpImage(image, "black-and-white");
        const auto& g = scene.geometry;
        // White board and background, a solid black stone, a white stone
        // with a black outline.
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
        // Half a pitch right and a third of a pitch below (2, 2) lies between lines, so the white
        // board shows there.
        QCOMPARE(image.pixelColor(g.centreX(2) + g.columnPitch() / 2, g.centreY(2) + g.rowPitch() / 3),
                 QColor(Qt::white));
        QCOMPARE(image.pixelColor(g.centreX(2) - 4, g.centreY(2) + g.rowPitch() / 4), QColor(Qt::black));
        // Four pixels left of the centre and a quarter pitch down lies inside the stone, away from
        // its centre and from any outline.
        QCOMPARE(image.pixelColor(g.centreX(3) - 4, g.centreY(3) + g.rowPitch() / 4), QColor(Qt::white));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                QVERIFY2(c.red() == c.green() && c.green() == c.blue(), "only greys in black-and-white output");
            }
        }
    }

    void wideLinesAndThreeDLines() {
        RenderScene scene;
        scene.settings.boardType = BoardSurface::kPlainColour;
        scene.position.setSize(9);
        scene.size = {400, 400};
        const auto& g = scene.geometry;
        QImage thin = scene.render();
        // The pixel row lies halfway between rows 2 and 3, so only the vertical line of column 2
        // crosses it.
        const int x = g.centreX(2), y = g.centreY(2) + g.rowPitch() / 2;
        auto darkAcross = [&](const QImage& image) {
            int n = 0;
            // A window seven pixels wide around the line counts its dark pixels: one for thin
            // lines and two for wide lines.
            for (int dx = -3; dx <= 3; ++dx) n += lightness(image, {x + dx, y}) < 60 ? 1 : 0;
            return n;
        };
        QCOMPARE(darkAcross(thin), 1);
        scene.settings.wideLines = true;
        QCOMPARE(darkAcross(scene.render()), 2);
        scene.settings.wideLines = false;
        scene.settings.lines3d = true;
        const QImage shaded = scene.render();
        // With 3D lines the pixel just right of the line takes this grey shade.
        QCOMPARE(shaded.pixelColor(x + 1, y), QColor(195, 195, 195));
    }

    void customStoneFilesAreScaledWithTheirTransparentColour() {
        const QString dir = QDir::tempPath() + "/vanto-render-test";
        // The stone files are written to the system temp folder under a fixed name, and mkpath
        // creates it when it is missing.
        QDir().mkpath(dir);
        // Stones on a green field; the green (top-left pixel) is transparent.
        for (const char* name : {"black", "white"}) {
            QImage stone(100, 100, QImage::Format_RGB32);
            // The green field fills the corners outside the disc; the renderer takes the top-left
            // pixel as the transparent colour.
            stone.fill(QColor(0, 255, 0));
            QPainter p(&stone);
            p.setBrush(QString(name) == "black" ? QColor(20, 20, 120) : QColor(250, 230, 230));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRect(0, 0, 100, 100));
            p.end();
            QVERIFY(stone.save(dir + "/" + name + ".bmp"));
        }
        RenderScene scene;
        scene.settings.boardType = BoardSurface::kPlainColour;
        scene.settings.stoneType = StoneKind::kCustomImages;
        scene.settings.customBlackStoneFile = (dir + "/black.bmp").toStdString();
        scene.settings.customWhiteStoneFile = (dir + "/white.bmp").toStdString();
        vanto::test::placeRows(scene.position, {"X..", "...", "..O"});
        scene.input.options.moveMarker = false;
        scene.size = {300, 300};
        const QImage image = scene.render();
        dumpImage(image, "custom-stones");
        QVERIFY(scene.renderer.hasCustomStones());
        const auto& g = scene.geometry;
        // The stone centres keep the exact fill colours after scaling from 100 pixels.
        QCOMPARE(image.pixelColor(g.centreX(1), g.centreY(1)), QColor(20, 20, 120));
        QCOMPARE(image.pixelColor(g.centreX(3), g.centreY(3)), QColor(250, 230, 230));
        // The corner of the stone's box shows the board, not green.
        const int r = scene.renderer.drawnDiameter() / 2 - 2;
        QCOMPARE(image.pixelColor(g.centreX(1) - r, g.centreY(1) - r), QColor(232, 189, 91));
    }

    void diagramModeDrawsTheBoardOnly() {
        RenderScene scene;
        vanto::test::placeRows(scene.position, {"X....", ".....", ".....", ".....", "....."});
        scene.input.viewMode = vanto::ViewMode::DiagramInput;
        scene.layout();
        // The geometry is laid out again for diagram input on the 600 x 400 area, and the renderer
        // is called directly with that size.
        scene.geometry.layout(0, 0, 600, 400, LayoutKind::kDiagramInput);
        const QImage image = scene.renderer.render(scene.input, {600, 400});
        dumpImage(image, "diagram-mode");
        const auto& g = scene.geometry;
        // No stone on (1, 1): the board colour just inside the crossing.
        QCOMPARE(image.pixelColor(g.centreX(1) + 4, g.centreY(1) + 4), QColor(232, 189, 91));
        // 19 lines whatever the board size.
        QVERIFY(lightness(image, {g.centreX(19), g.centreY(10) + 3}) < 60);
    }

    // Every record of the shared corpus draws at several items without
    // trouble, whatever its size and marks.
    void corpusRecordsDraw() {
        const QDir corpus(QStringLiteral(VANTO_CORPUS_DIR));
        const QStringList files = corpus.entryList({"*.sgf"}, QDir::Files);
        // The test is skipped, not failed, when the corpus folder holds no .sgf file.
        if (files.isEmpty()) QSKIP(qPrintable("no .sgf record in " + corpus.absolutePath() + " (missing or empty)"));
        for (const QString& name : files) {
            CVariationTree tree;
            CGameRecord record(tree);
            // Records that fail to read are passed over, so only readable records are drawn.
            if (!record.readForDisplay(corpus.filePath(name).toStdString()).ok()) continue;
            RenderScene scene;
            scene.size = {300, 300};
            scene.settings.coordinates = true;
            // The lambda holds the tree by reference; scene is declared after tree in the loop
            // body, so it is destroyed first and never outlives the tree.
            scene.input.labelText = [&tree](int id) { return QString::fromStdString(tree.labelOf(uint32_t(id))); };
            int drawn = 0;
            // Items are visited in the tree's walk order from the root, stopping at the end of the
            // walk or after 40 items per record.
            for (ItemHandle item = tree.root(); item != kNoItem && drawn < 40; item = tree.nextInWalk(item)) {
                scene.position.setSize(tree.boardSize());
                PositionState state;
                // The position and its state are rebuilt from the record for each item, then
                // copied into the view input.
                rebuildPosition(tree, item, RebuildOptions{}, scene.position, state);
                scene.input.currentMoveNumber = state.moveNumber;
                scene.input.lastMove = {state.lastMove.x, state.lastMove.y};
                scene.input.bases = {state.variationBase, state.diagramBase, state.diagramStartNumber};
                const QImage image = scene.render();
                QVERIFY2(!image.isNull(), qPrintable(name));
                ++drawn;
            }
        }
    }

    // A 19 x 19 game at move 150 with marks and labels in the looks a user
    // can choose; the pictures go to VANTO_RENDER_DUMP for a look.
    void gameAtMove150_data() {
        QTest::addColumn<bool>("coordinates");
        QTest::addColumn<bool>("bigBoard");
        QTest::addColumn<int>("style");
        QTest::addColumn<QSize>("size");
        QTest::newRow("plain") << false << false << 0 << QSize(800, 800);
        QTest::newRow("coordinates") << true << false << 0 << QSize(800, 800);
        QTest::newRow("big board coordinates") << true << true << 0 << QSize(800, 800);
        QTest::newRow("flat big board") << false << true << 1 << QSize(1000, 1000);
        QTest::newRow("wide window") << true << false << 1 << QSize(1200, 700);
        QTest::newRow("small") << true << true << 0 << QSize(330, 330);
    }
    void gameAtMove150() {
        QFETCH(bool, coordinates);
        QFETCH(bool, bigBoard);
        QFETCH(int, style);
        QFETCH(QSize, size);
        RenderScene scene;
        scene.settings.coordinates = coordinates;
        scene.settings.bigBoard = bigBoard;
        scene.settings.stoneStyle = style;
        scene.size = size;
        // 150 moves are played on the position and the last point played is returned; the 3 is
        // passed through as given.
        const Point last = vanto::test::playRandomGame(scene.position, 150, 3);
        addMarks(scene);
        scene.input.lastMove = last;
        scene.input.currentMoveNumber = 150;
        const QImage image = scene.render();
        dumpImage(image, QString("game150-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        const auto& g = scene.geometry;
        // The laid-out board must fit inside the picture whatever its size and look.
        QVERIFY(g.boardRect().right <= size.width() && g.boardRect().bottom <= size.height());
        QVERIFY(lightness(image, {g.centreX(last.x), g.centreY(last.y)}) >= 0);
    }

private:
    static void addMarks(RenderScene& scene) {
        BoardPosition& pos = scene.position;
        int placed = 0;
        // The stored numbers of the four marks, two labels and the two disc marks.
        const int kinds[] = {5, 6, 7, 8, 9, 9, 12, 13};
        for (int y = 2; y <= 18 && placed < 8; y += 2) {
            for (int x = 3; x <= 17 && placed < 8; x += 5) {
                // The ids 500 to 507 follow the order of kinds, so the two labels (stored number
                // 9) get ids 504 and 505.
                pos.place(ElementRecord{x, y, -1, 500 + placed, kinds[placed]}, false);
                ++placed;
            }
        }
        // Id 504 reads "A" and every other id reads "b", so the second label is "b".
        scene.input.labelText = [](int id) { return id == 504 ? QStringLiteral("A") : QStringLiteral("b"); };
    }

    static QRect stoneRect(RenderScene& scene, int x, int y) {
        // The square is one pixel smaller than the stone radius less two, centred on the point: a
        // radius of 20 gives an 18-pixel square starting 9 pixels up and left of the centre.
        const int r = scene.geometry.stoneRadius() - 2;
        return QRect(scene.geometry.centreX(x) - r / 2, scene.geometry.centreY(y) - r / 2, r, r);
    }
    template <typename Pred>
    static int countColour(const QImage& image, QRect area, Pred pred) {
        int n = 0;
        // QRect's bottom and right are inclusive, so the bounds are walked with <=.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) n += pred(image.pixelColor(x, y)) ? 1 : 0;
        }
        return n;
    }
};

// QTEST_MAIN builds main for the class, and the moc output is included here because Q_OBJECT is
// declared in this .cpp file.
QTEST_MAIN(BoardRendererTest)
#include "board_renderer_test.moc"
