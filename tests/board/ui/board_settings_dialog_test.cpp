/*
 * Drives the board settings dialog and the board size dialog without showing them, reaching
 * controls by object name and calling public entry points in place of clicks on OK, Cancel or file
 * pickers. The apply callback given to the settings dialog pushes every block it receives into a
 * vector, so a test counts changes with size() and reads the latest with back(). An optional
 * fourth constructor argument receives the block kept on accept. The size dialog test is
 * table-driven: each row gives the typed text, whether accept should succeed, and the size then
 * reported.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

#include "board/ui/board_settings_dialog.h"
#include "board/ui/board_size_dialog.h"

using namespace vanto;
using vanto::board_ui::BoardSettingsDialog;
using vanto::board_ui::BoardSizeDialog;

class BoardSettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Each control reports through the apply callback the moment it changes, with no OK needed;
    // the vector grows by one per change, so the first click must leave exactly one entry.
    void everyControlAppliesAtOnce() {
        std::vector<BoardSettings> applied;
        BoardSettingsDialog dialog(BoardSettings{}, [&](const BoardSettings& s) { applied.push_back(s); });
        QVERIFY(applied.empty());  // opening applies nothing

        dialog.findChild<QCheckBox*>("coordinates")->click();
        QCOMPARE(applied.size(), size_t(1));
        // The default block has coordinates off, so one click must report them on.
        QVERIFY(applied.back().coordinates);

        dialog.findChild<QRadioButton*>("monotoneBoard")->click();
        QCOMPARE(applied.back().boardType, BoardSurface::kPlainColour);
        dialog.findChild<QRadioButton*>("monotoneStone")->click();
        QCOMPARE(applied.back().stoneType, StoneKind::kDrawn);

        // Slider position 12 is expected to give a grey of 240 on all three channels; only this
        // one pair is pinned, not the scale between them.
        dialog.findChild<QSlider*>("greyGrade")->setValue(12);
        QCOMPARE(applied.back().blackStoneGrey, (RgbColour{240, 240, 240}));
        dialog.findChild<QSlider*>("resizeStone")->setValue(4);
        QCOMPARE(applied.back().stoneSizeAdjustment, 4);

        // The picked colour is passed in directly, so no modal colour dialog opens, and its
        // channels must reach the RgbColour unchanged.
        dialog.chooseBackgroundColour(QColor(10, 20, 30));
        QCOMPARE(applied.back().backgroundColour, (RgbColour{10, 20, 30}));
    }

    // Reset to defaults is applied at once like any control change but keeps the custom file
    // names; reject then applies the block the dialog was opened with.
    void defaultResetsAndCancelRestores() {
        BoardSettings start;
        start.bigBoard = false;
        start.wideLines = true;
        // A non-empty custom path lets the test see that reset leaves file choices alone.
        start.customBoardFile = "/keep/me.png";
        std::vector<BoardSettings> applied;
        BoardSettingsDialog dialog(start, [&](const BoardSettings& s) { applied.push_back(s); });
        dialog.resetToDefaults();
        QVERIFY(applied.back().bigBoard);
        QVERIFY(!applied.back().wideLines);
        QCOMPARE(applied.back().backgroundColour, (RgbColour{160, 160, 160}));
        QCOMPARE(applied.back().customBoardFile, std::string("/keep/me.png"));
        // Reset updates the widgets as well as the reported block, so the checkbox shows the
        // default too.
        QVERIFY(dialog.findChild<QCheckBox*>("bigBoard")->isChecked());

        // Cancel sends one more apply holding the starting block, so a view that followed the live
        // changes goes back to how it was; the comparison needs BoardSettings to support ==.
        dialog.reject();
        QCOMPARE(applied.back(), start);
    }

    // Accept passes the final block to the fourth argument; here the apply callback ignores
    // changes and the third argument is nullptr.
    void okStoresTheBlock() {
        std::optional<BoardSettings> stored;
        BoardSettingsDialog dialog(
            BoardSettings{}, [](const BoardSettings&) {}, nullptr,
            [&](const BoardSettings& s) { stored = s; });
        dialog.findChild<QCheckBox*>("wideLines")->click();
        dialog.accept();
        QVERIFY(stored.has_value());
        QVERIFY(stored->wideLines);
    }

    // A custom file that fails to load must leave the settings, the apply callback and the file
    // field untouched and put a message in the status label, while a readable image is taken at
    // once.
    void unreadableCustomFileChangesNothing() {
        const QString dir = QDir::tempPath() + "/vanto-dialog-test";
        QDir().mkpath(dir);
        QFile broken(dir + "/broken.bmp");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The file exists but holds no decodable image; missing.bmp covers the file that is not
        // there at all.
        broken.write("BM garbage");
        broken.close();
        QImage good(8, 8, QImage::Format_RGB32);
        good.fill(Qt::darkYellow);
        QVERIFY(good.save(dir + "/good.png"));

        std::vector<BoardSettings> applied;
        BoardSettingsDialog dialog(BoardSettings{}, [&](const BoardSettings& s) { applied.push_back(s); });
        using File = BoardSettingsDialog::CustomFile;
        QVERIFY(!dialog.chooseCustomFile(File::kBoard, dir + "/broken.bmp"));
        QVERIFY(!dialog.chooseCustomFile(File::kBoard, dir + "/missing.bmp"));
        QVERIFY(applied.empty());
        QVERIFY(dialog.settings().customBoardFile.empty());
        QVERIFY(!dialog.findChild<QLabel*>("status")->text().isEmpty());

        // The kBlackStone slot fills customBlackStoneFile and the blackFile line edit with the
        // full path.
        QVERIFY(dialog.chooseCustomFile(File::kBlackStone, dir + "/good.png"));
        QCOMPARE(applied.back().customBlackStoneFile, (dir + "/good.png").toStdString());
        QCOMPARE(dialog.findChild<QLineEdit*>("blackFile")->text(), dir + "/good.png");
    }

    // Sizes 3 to 29 are taken and an even size is raised by one (18 gives 19); a refused entry
    // keeps the starting 19.
    void boardSizeDialog_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("size");
        QTest::newRow("odd") << "13" << true << 13;
        QTest::newRow("even raised") << "18" << true << 19;
        QTest::newRow("smallest") << "3" << true << 3;
        QTest::newRow("too small") << "2" << false << 19;
        QTest::newRow("too large") << "30" << false << 19;
        QTest::newRow("not a number") << "nine" << false << 19;
    }
    void boardSizeDialog() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(int, size);
        // Every row starts at 19, which is why refused rows still report 19.
        BoardSizeDialog dialog(19);
        QCOMPARE(dialog.field()->text(), QStringLiteral("19"));
        dialog.field()->setText(typed);
        dialog.accept();
        // For a refused entry accept() does not close the dialog as Accepted.
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog.boardSize(), size);
        // Every refusal, out of range or not a number, shows the same message.
        if (!accepted) {
            QCOMPARE(dialog.findChild<QLabel*>("message")->text(),
                     QStringLiteral("Please enter an integer between 3 and 29."));
        }
    }
};

QTEST_MAIN(BoardSettingsDialogTest)
#include "board_settings_dialog_test.moc"
