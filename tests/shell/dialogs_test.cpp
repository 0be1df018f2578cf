/*
 * Tests the game information dialog, the other-setting dialog and the file-association dialog
 * through their accessors. Game information is driven by one table of SGF ids and member pointers,
 * so each check runs over every field. Further tests cover charset conversion through
 * caller-supplied decode and encode functions, exclusive check boxes, spin box limits, the
 * defaults button, the sound file button, and selecting and turning over the association list.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include "record/game_info.h"
#include "shell/file_associations_dialog.h"
#include "record/ui/game_info_dialog.h"
#include <QTableWidget>
#include "shell/other_setting_dialog.h"
#include "record/ui/record_charset.h"
#include "shell/shell_fakes.h"

using namespace vanto;
using namespace vanto::shell;
using namespace vanto::record_ui;
using namespace vanto::app_ui;

namespace {

// Pairs an SGF property id with a pointer to the GameInfo string it maps to, so one loop can fill,
// read or compare every field.
struct FieldCase {
    const char* sgfId;
    std::string GameInfo::*member;
};

// The 21 entries plus the background field make the 22 in the test names.
const FieldCase kFields[] = {
    {"EV", &GameInfo::event},       {"RO", &GameInfo::round},      {"DT", &GameInfo::date},
    {"PC", &GameInfo::place},       {"PB", &GameInfo::blackPlayer}, {"BR", &GameInfo::blackRank},
    {"PW", &GameInfo::whitePlayer}, {"WR", &GameInfo::whiteRank},   {"BT", &GameInfo::blackTeam},
    {"WT", &GameInfo::whiteTeam},   {"RE", &GameInfo::result},      {"RU", &GameInfo::gameRule},
    {"OT", &GameInfo::timeRule},    {"TM", &GameInfo::time},        {"KM", &GameInfo::komi},
    {"HA", &GameInfo::handicap},    {"GN", &GameInfo::recordName},  {"SO", &GameInfo::recordSource},
    {"AN", &GameInfo::commentedBy}, {"US", &GameInfo::recordedBy},  {"CP", &GameInfo::copyright},
};

// Each table field gets a distinct value, "value 0" to "value 20" in table order, so two swapped
// fields would fail. The fields set after the loop are not in the table; they check that the
// dialog leaves them alone.
GameInfo sampleInfo() {
    GameInfo info;
    int i = 0;
    for (const auto& field : kFields) info.*field.member = "value " + std::to_string(i++);
    info.background = "line one\nline two";
    info.sourcePath = "/records/game.sgf";
    info.boardSize = 13;
    info.hasComments = true;
    return info;
}

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("dialogs"); }

    void informationShowsAll22Fields() {
        GameInfo info = sampleInfo();
        GameInfoDialog dialog(info);
        for (const auto& field : kFields) {
            // Prints the id when the dialog has no field for it, before the dereference below.
            QVERIFY2(dialog.field(field.sgfId), field.sgfId);
            QCOMPARE(dialog.field(field.sgfId)->text(), QString::fromStdString(info.*field.member));
        }
        QCOMPARE(dialog.backgroundField()->toPlainText(), QStringLiteral("line one\nline two"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Information"));
    }

    // Every field gets a text naming its own id, so a field written to the wrong member is caught.
    void okCopiesAll22BackAndNothingElse() {
        GameInfo info = sampleInfo();
        GameInfoDialog dialog(info);
        for (const auto& field : kFields) dialog.field(field.sgfId)->setText(QString("new %1").arg(field.sgfId));
        dialog.backgroundField()->setPlainText("fresh background");
        dialog.accept();
        for (const auto& field : kFields) {
            QCOMPARE(QString::fromStdString(info.*field.member), QString("new %1").arg(field.sgfId));
        }
        QCOMPARE(info.background, std::string("fresh background"));
        // These lie outside the table and must come back exactly as sampleInfo set them.
        QCOMPARE(info.sourcePath, std::string("/records/game.sgf"));
        QCOMPARE(info.boardSize, 13);
        QVERIFY(info.hasComments);
    }

    void cancelChangesNothing() {
        GameInfo info = sampleInfo();
        const GameInfo before = info;
        GameInfoDialog dialog(info);
        dialog.field("PB")->setText("Someone else");
        dialog.backgroundField()->setPlainText("");
        // The edits above were made in the widgets only; reject must not copy them into info.
        dialog.reject();
        for (const auto& field : kFields) QCOMPARE(info.*field.member, before.*field.member);
        QCOMPARE(info.background, before.background);
    }

    void editsAreStoredInTheRecordsCharset() {
        const auto gb = record_ui::RecordCharset::named("GB2312");
        GameInfo info;
        // The stored record holds charset bytes, not UTF-8; the dialog is given the decode and
        // encode functions to convert both ways.
        info.blackPlayer = gb.encode(QString::fromUtf8("聂卫平"));
        info.whitePlayer = "\xB0\xD7\xFF";   // not valid GB2312 at the end: must stay untouched
        const std::string untouched = info.whitePlayer;
        GameInfoDialog dialog(
            info, [&gb](const std::string& s) { return gb.decode(s); },
            [&gb](const QString& s) { return gb.encode(s); });
        QCOMPARE(dialog.field("PB")->text(), QString::fromUtf8("聂卫平"));
        dialog.field("EV")->setText(QString::fromUtf8("名人战"));
        dialog.accept();
        QCOMPARE(info.event, gb.encode(QString::fromUtf8("名人战")));
        // Compared with the bytes taken before the dialog opened, so any change from decoding and
        // encoding again fails here.
        QCOMPARE(info.whitePlayer, untouched);
    }

    void otherSettingExclusions() {
        app_ui::ViewOptions options = app_ui::ViewOptions::defaults();
        options.guessMode = true;
        OtherSettingDialog dialog(options);
        // guessMode set in the options shows up as box 1101 ticked.
        QVERIFY(dialog.check(1101)->isChecked());
        // Ticking one of the three clears the other two.
        const int group[] = {1101, 1048, 1046};
        // After each tick exactly the ticked box of the three stays checked.
        for (int ticked : group) {
            dialog.check(ticked)->setChecked(true);
            for (int other : group) QCOMPARE(dialog.check(other)->isChecked(), other == ticked);
        }
        // Clearing one leaves the others alone.
        dialog.check(1046)->setChecked(false);
        // Unticking the only checked box does not tick another, so none is left checked.
        for (int other : group) QVERIFY(!dialog.check(other)->isChecked());
        const app_ui::ViewOptions out = dialog.options();
        // With all three boxes clear, all three options read back false.
        QVERIFY(!out.guessMode && !out.displayNodeResult && !out.showNext);
    }

    void otherSettingLimitsAndDefaults() {
        app_ui::ViewOptions options = app_ui::ViewOptions::defaults();
        options.playSound = false;
        options.noShowVariation = true;
        options.autoplayInterval = 20;
        options.showLastMoveNumbers = 5;
        options.lastMoveMarkerColour = Qt::blue;
        options.moveSound = "/elsewhere/click.wav";
        options.fullScreen = true;
        OtherSettingDialog dialog(options);
        QCOMPARE(dialog.number(1013)->minimum(), 1);
        QCOMPARE(dialog.number(1013)->maximum(), 1000);
        QCOMPARE(dialog.number(1017)->minimum(), 1);
        QCOMPARE(dialog.number(1017)->maximum(), 1000000);
        // QSpinBox clamps to its maximum, so 5000 becomes 1000.
        dialog.number(1013)->setValue(5000);
        QCOMPARE(dialog.options().autoplayInterval, 1000);
        QVERIFY(dialog.soundField(1014)->isReadOnly());
        QCOMPARE(dialog.soundField(1014)->text(), QStringLiteral("/elsewhere/click.wav"));

        // After ctl_3 is clicked the values below are expected. noShowVariation keeps what the
        // test set, and fullScreen, which the dialog has no control for, is passed through.
        dialog.findChild<QPushButton*>("ctl_3")->click();
        const app_ui::ViewOptions out = dialog.options();
        QVERIFY(out.playSound);
        QVERIFY(!out.guessMode);
        QVERIFY(!out.displayNodeResult);
        QVERIFY(out.showNext);
        QVERIFY(out.rightClickDelete && out.markingStone && out.uppercaseLabels && out.languageOption);
        QVERIFY(!out.recountVariations);
        QVERIFY(out.noShowVariation);               // kept
        QVERIFY(out.fullScreen);                    // not the dialog's
        QCOMPARE(out.autoplayInterval, 3);
        // 1000000 is the top of the range checked above for spin box 1017.
        QCOMPARE(out.showLastMoveNumbers, 1000000);
        QCOMPARE(out.lastMoveMarkerColour, QColor(255, 255, 0));
        QCOMPARE(out.lastMoveNumberColour, QColor(255, 0, 0));
        QVERIFY(out.moveSound.endsWith("Wav/Go.wav"));
        QVERIFY(out.captureSound.endsWith("Wav/Take.wav"));
        QVERIFY(out.variationSound.endsWith("Wav/Var.wav"));
    }

    void otherSettingSoundButtonAsksForAFile() {
        test::FakePrompt prompt;
        prompt.openNames.push_back("/sounds/stone.wav");
        OtherSettingDialog dialog(app_ui::ViewOptions::defaults(), &prompt);
        // The first click takes the one queued open name.
        dialog.findChild<QToolButton*>("ctl_1107")->click();
        QCOMPARE(dialog.options().captureSound, QStringLiteral("/sounds/stone.wav"));
        dialog.findChild<QToolButton*>("ctl_1107")->click();   // cancelled: unchanged
        QCOMPARE(dialog.options().captureSound, QStringLiteral("/sounds/stone.wav"));
    }

    void fileAssociationRowsSelectAllAndTurnOver() {
        FileAssociationsDialog dialog({"sgf", "gib"});
        QTableWidget* list = dialog.list();
        QCOMPARE(list->rowCount(), 13);
        const QStringList formats = {"SGF", "VLO", "MGT", "IGO", "BDX", "MAN", "GOS",
                                     "NGF", "UGF", "GO",  "GIB", "BF",  "GOM"};
        for (int row = 0; row < 13; ++row) QCOMPARE(list->item(row, 0)->text(), formats[row]);
        QCOMPARE(list->item(0, 1)->text(), QStringLiteral("Smart Game Format File"));
        QCOMPARE(list->item(8, 1)->text(), QStringLiteral("Japan Record File"));
        // The list starts with the extensions passed in ticked.
        QCOMPARE(dialog.chosen(), (std::vector<std::string>{"sgf", "gib"}));
        dialog.turnOver();   // associated ones unticked, every other ticked
        const auto turned = dialog.chosen();
        // With 13 rows and 2 ticked before, turning over leaves 11.
        QCOMPARE(turned.size(), size_t(11));
        QVERIFY(std::find(turned.begin(), turned.end(), "sgf") == turned.end());
        QVERIFY(std::find(turned.begin(), turned.end(), "gib") == turned.end());
        dialog.selectAll();
        QCOMPARE(dialog.chosen().size(), size_t(13));
        QCOMPARE(dialog.chosen().front(), std::string("sgf"));   // registration order
        // chosen does not follow the table's row order: VLO is row 1 in the table but index 10
        // here.
        QCOMPARE(dialog.chosen()[10], std::string("vlo"));
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
