// The board view on a screen with two device pixels per logical pixel.
#include <QtTest>

#include "board/ui/board_view.h"
#include "render_fixtures.h"

using namespace vanto;

class BoardViewHiDpiTest : public QObject {
    Q_OBJECT
private slots:
    // Points the XDG config folder at a temporary one unless already set, so settings written
    // while the view runs stay out of the user's configuration.
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
            qputenv("XDG_CONFIG_HOME", QDir::tempPath().toUtf8() + "/vanto-board-view-hidpi-config");
        }
    }

    void pictureHasTheScreensPixels() {
        board_ui::BoardView view;
        view.resize(400, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Fails unless the scale factor set in main took effect; the pixel reads below assume a
        // ratio of exactly 2.
        QCOMPARE(view.devicePixelRatioF(), 2.0);
        BoardPosition position;
        vanto::test::placeRows(position, {"X........", ".........", ".........", ".........", "....O....",
                                          ".........", ".........", ".........", "........."});
        view.setPosition(&position);
        view.positionRebuilt({5, 5}, 2, {});
        const QPixmap& picture = view.picture();
        // A 400 by 400 logical view at ratio 2 gives an 800 by 800 device pixmap.
        QCOMPARE(picture.size(), QSize(800, 800));
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        const QImage image = picture.toImage();
        vanto::test::dumpImage(image, "view-dpr2");
        const auto& g = view.boardGeometry();
        // The black stone is dark at device pixels inside it.
        const int off = g.columnPitch() / 4;
        // Logical centres are doubled to reach device pixels; a quarter pitch left of and below
        // each centre lies inside the stone, so X at 1,1 reads dark and O at 5,5 light.
        QVERIFY(QColor(image.pixel((g.centreX(1) - off) * 2, (g.centreY(1) + off) * 2)).lightness() < 70);
        QVERIFY(QColor(image.pixel((g.centreX(5) - off) * 2, (g.centreY(5) + off) * 2)).lightness() > 200);
    }
};

int main(int argc, char** argv) {
    // The scale factor must be in the environment before QApplication is built, so this file has
    // its own main instead of QTEST_MAIN.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    BoardViewHiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "board_view_hidpi_test.moc"
