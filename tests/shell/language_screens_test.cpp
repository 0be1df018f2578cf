// The main window and two dialogs in each language: every label and button
// is given the room its text needs (longer and shorter texts than English
// must not be cut off), and with VANTO_SCREENSHOT_DIR set each is saved as a
// picture to look at: main_<code>.png, info_<code>.png, other_<code>.png,
// library_<code>.png.
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

#include "app/language_choice.h"
#include "library/ui/library_dlg.h"
#include "record/game_info.h"
#include "record/ui/game_info_dialog.h"
#include "shell/app_window.h"
#include "shell/library_commands.h"
#include "shell/main_window.h"
#include "shell/other_setting_dialog.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"

using namespace vanto;
using namespace vanto::shell;
using app::Language;

namespace {

// One record with player names, an event, komi, a result, a comment on the third move and two
// branches at the end, so the main window has text in its panes to lay out.
constexpr const char* kRecord =
    "(;GM[1]FF[4]SZ[19]PB[Black Player]PW[White Player]EV[Cup]KM[6.5]RE[B+R]"
    ";B[pd];W[dp];B[pp]C[A comment on the third move.];W[dd](;B[fq];W[cn])(;B[jj]))";

// Labels and buttons too narrow for their text (a button keeps a few pixels
// of frame on each side).
QStringList cutOff(QWidget* window) {
    QStringList found;
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisible()) continue;
        QString text;
        int room = 0;
        // Only single-line plain-text labels are measured, because word wrap or rich text makes
        // the width of the raw text meaningless.
        if (auto* label = qobject_cast<QLabel*>(w);
            label && !label->wordWrap() && label->textFormat() != Qt::RichText) {
            text = label->text();
            room = label->contentsRect().width();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            auto* tool = qobject_cast<QToolButton*>(w);
            // Icon-only tool buttons show no text, so there is nothing to cut off.
            if (tool && !tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
            text = button->text();
            // 4 pixels go to the frame, and the icon's width is also subtracted: a 100 px button
            // with a 16 px icon has 80 px for its text.
            room = button->width() - 4;
            if (!button->icon().isNull()) room -= button->iconSize().width();
        }
        // '&' marks the mnemonic and is not drawn, so it is removed before measuring.
        text.remove('&');
        // Multi-line texts are skipped, since a single-line advance would overstate the width they
        // need.
        if (text.isEmpty() || text.contains('\n')) continue;
        const int needed = w->fontMetrics().horizontalAdvance(text);
        // A neighbour drawn over part of it cuts it too.
        for (QObject* sibling : w->parent()->children()) {
            auto* other = qobject_cast<QWidget*>(sibling);
            if (other && other != w && other->isVisible() && !other->isWindow() &&
                other->geometry().intersects(w->geometry()) && qobject_cast<QAbstractButton*>(other) &&
                qobject_cast<QAbstractButton*>(w))
                found << QStringLiteral("\"%1\" overlaps \"%2\"")
                             .arg(text, qobject_cast<QAbstractButton*>(other)->text());
        }
        // For example, 'QPushButton "Cancel": 60 px of room for 72'.
        if (needed > room)
            found << QStringLiteral("%1 \"%2\": %3 px of room for %4")
                         .arg(w->metaObject()->className(), text)
                         .arg(room)
                         .arg(needed);
    }
    return found;
}

void save(QWidget* window, const QString& name) {
    // Laid out as shown: pending layout requests first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    const QString dir = qEnvironmentVariable("VANTO_SCREENSHOT_DIR");
    // Without VANTO_SCREENSHOT_DIR nothing is saved.
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    // A failing QVERIFY here returns only from save, but the test is still marked failed.
    QVERIFY(window->grab().save(dir + "/" + name + ".png"));
}

}  // namespace

class LanguageScreensTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("language_screens"); }

    // One data row per language, named by its language code.
    void eachLanguageHoldsItsLayout_data() {
        QTest::addColumn<int>("language");
        for (Language language : app::allLanguages())
            QTest::newRow(std::string(app::languageCode(language)).c_str()) << int(language);
    }
    void eachLanguageHoldsItsLayout() {
        QFETCH(int, language);
        const QString code = QString::fromLatin1(app::languageCode(Language(language)));
        // Settings are cleared for each row so that the previous row's language choice does not
        // carry over.
        test::clearSettings();
        test::FakePrompt prompt;
        test::FakeDialogs dialogs;
        AppWindow app{AppWindow::Services{&prompt, nullptr, &dialogs}};
        MainWindow& window = app.window();
        // A fixed size makes the measurements and pictures comparable between languages.
        window.resize(1280, 860);
        window.show();
        window.dispatchCommand(app::languageCommand(Language(language)));
        // Switching reports a missing translation through the prompt, so an empty list means the
        // language was loaded.
        QVERIFY(prompt.informed.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath("game.sgf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kRecord);
        file.close();
        // With a record open, the main window's panes hold real text.
        QVERIFY(app.document().openByPath(path));
        QTest::qWait(50);
        QStringList cut = cutOff(&window);
        save(&window, "main_" + code);

        GameInfo info;
        info.blackPlayer = "Black Player";
        info.whitePlayer = "White Player";
        info.event = "Cup";
        record_ui::GameInfoDialog infoDialog(info);
        infoDialog.show();
        QTest::qWait(20);
        cut += cutOff(&infoDialog);
        save(&infoDialog, "info_" + code);

        // The dialog opens on default view options.
        OtherSettingDialog other{app_ui::ViewOptions{}};
        other.show();
        QTest::qWait(20);
        cut += cutOff(&other);
        save(&other, "other_" + code);

        library_ui::CLibraryDlg& library = app.library().window();
        library.resize(1280, 860);
        library.show();
        QTest::qWait(50);
        cut += cutOff(&library);
        save(&library, "library_" + code);
        library.hide();

        // Every cut-off text from all four windows is reported in one message.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        // The opened record is marked as unmodified, so tearing down the window finds no unsaved
        // changes.
        app.document().setModifiedFlag(false);
    }
};

QTEST_MAIN(LanguageScreensTest)
#include "language_screens_test.moc"
