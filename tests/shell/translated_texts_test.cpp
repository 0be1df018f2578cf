// Every text the frame, its panes and its dialogs show comes through the
// translator: under a translator that marks each text, nothing is left
// unmarked. The main window and the help window live on, so the
// translator comes after them and their texts must follow the change.
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeView>
#include <QtTest>

#include "app/ui/view_settings.h"
#include "base/command_ids.h"
#include "base/ui/text_line.h"
#include "board/ui/board_frame.h"
#include "board/ui/board_settings_dialog.h"
#include "board/ui/board_size_dialog.h"
#include "board/ui/figure_dialogs.h"
#include "library/ui/library_dlg.h"
#include "marking_translator.h"
#include "network/ui/network_page.h"
#include "record/ui/game_info_dialog.h"
#include "record/ui/tree_pane.h"
#include "record/ui/variation_tree_model.h"
#include "shell/app_window.h"
#include "shell/autoplay_interval_dialog.h"
#include "shell/edit_view.h"
#include "shell/file_associations_dialog.h"
#include "shell/help_window.h"
#include "shell/library_commands.h"
#include "shell/main_window.h"
#include "shell/music_list_dialog.h"
#include "shell/other_setting_dialog.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"
#include "tools/ui/try_play_window.h"

using namespace vanto;
using namespace vanto::shell;
using test::kMarkOpen;
using test::MarkingTranslator;
using test::unmarkedTexts;

namespace {

// The record's own texts: never translated.
const QStringList kRecordData{"Alice", "Bob", "Spring Cup", "&1 game.sgf"};

struct Session {
    test::FakePrompt prompt;
    test::FakeDialogs dialogs;
    test::FakeRecordIo io;
    AppWindow app{AppWindow::Services{&prompt, &io, &dialogs}};
    MainWindow& window = app.window();
    QTemporaryDir dir;

    Session() { window.show(); }
    ~Session() { app.document().setModifiedFlag(false); }

    bool open(const QByteArray& record) {
        QFile file(dir.filePath("game.sgf"));
        if (!file.open(QIODevice::WriteOnly) || file.write(record) != record.size()) return false;
        file.close();
        return app.document().openByPath(file.fileName());
    }
    QString pane(const char* name) { return window.statusBar()->findChild<base_ui::TextLine*>(name)->text(); }
    QString barText() { return window.findChild<base_ui::TextLine*>("boardBarText")->text(); }
    QString moveInfo() { return window.treePane()->moveInfo()->text(); }
    QString rootText() {
        auto* model = window.treePane()->model();
        return model->data(model->index(0, 0)).toString();
    }
};

QString joined(const QStringList& list) { return list.join('\n'); }

}  // namespace

class TranslatedTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("translated_texts"); }
    void init() { test::clearSettings(); }

    // The window was built in English; a change of language reaches the
    // menus, the panes, the bar above the board, the status bar's counting
    // texts, the tree's own item texts and the title, and back again.
    void mainWindowFollowsTheLanguage() {
        Session s;
        QVERIFY(s.open("(;PB[Alice]PW[Bob]RE[B+R]EV[Spring Cup];B[aa];W[bb])"));
        s.window.dispatchCommand(cmd::kLastMove);
        const QString area = s.pane("areaPane"), territory = s.pane("territoryPane");
        const QString bar = s.barText(), moveInfo = s.moveInfo(), title = s.window.windowTitle();
        QCOMPARE(area.left(12), QStringLiteral("Point:Black:"));
        QCOMPARE(s.rootText(), QStringLiteral("Game Information"));
        QVERIFY(title.contains("Black wins by resignation"));
        QVERIFY(bar.startsWith("Alice (Black)  VS  Bob (White)"));

        {
            MarkingTranslator marks;
            QTRY_VERIFY(s.pane("areaPane").startsWith(kMarkOpen));
            QVERIFY(s.pane("territoryPane").startsWith(kMarkOpen));
            // The record manager is a window of its own, with its own test.
            QStringList unmarked = unmarkedTexts(&s.window, kRecordData);
            for (const QString& text : unmarkedTexts(&s.app.library().window())) unmarked.removeOne(text);
            QVERIFY2(unmarked.isEmpty(), qPrintable(joined(unmarked)));
            // The players stay as the record has them, inside the marked sentence.
            QCOMPARE(s.barText().left(22), QStringLiteral("⟦Alice (Black)  VS  Bo"));
            QVERIFY(s.moveInfo().startsWith(kMarkOpen));
            QCOMPARE(s.rootText(), QStringLiteral("⟦Game Information⟧"));
            QVERIFY(s.window.windowTitle().contains("⟦Black wins by resignation⟧"));
            QVERIFY(s.window.windowTitle().contains("Spring Cup"));
            // The tree's context menus are built as they open.
            for (bool outline : {false, true}) {
                std::unique_ptr<QMenu> menu(s.window.treePane()->buildContextMenu(outline));
                QVERIFY2(unmarkedTexts(menu.get()).isEmpty(), qPrintable(joined(unmarkedTexts(menu.get()))));
            }
        }
        QTRY_COMPARE(s.pane("areaPane"), area);
        QCOMPARE(s.pane("territoryPane"), territory);
        QCOMPARE(s.barText(), bar);
        QCOMPARE(s.moveInfo(), moveInfo);
        QCOMPARE(s.window.windowTitle(), title);
        QCOMPARE(s.rootText(), QStringLiteral("Game Information"));
        // What the record stores is never touched by the display.
        QCOMPARE(QString::fromStdString(s.app.editor().tree().text(s.app.editor().tree().root())),
                 QStringLiteral("Game Information"));
    }

    // The counting texts of counting mode follow as well.
    void countingTextsFollowTheLanguage() {
        Session s;
        QVERIFY(s.open("(;PB[Alice]PW[Bob];B[aa];W[bb])"));
        s.window.dispatchCommand(cmd::kCountTerritory);
        QTRY_VERIFY(s.barText().contains("Counting"));
        MarkingTranslator marks;
        QTRY_VERIFY(s.barText().contains(QStringLiteral("⟦Counting⟧")));
        QVERIFY(s.pane("areaPane").startsWith(kMarkOpen));
    }

    // The frame's questions, messages and file filters reach the user
    // translated; the record's file name stays as it is.
    void messagesComeTranslated() {
        Session s;
        QVERIFY(s.open("(;PB[Alice]PW[Bob];B[aa])"));
        MarkingTranslator marks;
        s.io.failWrites = true;
        s.prompt.saveNames.push_back(s.dir.filePath("copy.sgf"));
        QVERIFY(!s.app.document().saveAs());
        QCOMPARE(s.prompt.saveFilters.value(0).left(10), QStringLiteral("⟦SGF File "));
        QVERIFY(s.prompt.informed.value(0).startsWith(QStringLiteral("⟦Save file failure")));
        s.app.document().setModifiedFlag(true);
        s.prompt.yesNoCancel.push_back(UserPrompt::Answer::Cancel);
        QVERIFY(!s.app.document().openByPath(s.dir.filePath("game.sgf")));
        QCOMPARE(s.prompt.asked.value(0), QStringLiteral("⟦Record has been modified, save it or not?⟧"));
        s.app.document().setModifiedFlag(false);
        QVERIFY(!s.app.document().openByPath(s.dir.filePath("missing.sgf")));
        QVERIFY(s.prompt.informed.value(1).startsWith(QStringLiteral("⟦Cannot open ") +
                                                      s.dir.filePath("missing.sgf")));
    }

    // Dialogs are built fresh each time: built under the translator, every
    // text is marked.
    void dialogsShowOnlyTranslatedTexts() {
        MarkingTranslator marks;
        GameInfo info;
        info.blackPlayer = "Alice";
        info.whitePlayer = "Bob";
        record_ui::GameInfoDialog gameInfo(info);
        OtherSettingDialog otherSetting(app_ui::ViewOptions{});
        AutoplayIntervalDialog interval(5);
        FileAssociationsDialog associations({"sgf"});
        MusicListDialog music({"/music/song.mp3"});
        board_ui::ImageAttributeDialog imageAttribute;
        board_ui::HideMarkersDialog hideMarkers(3);
        const QList<QDialog*> dialogs{&gameInfo, &otherSetting,   &interval,   &associations,
                                      &music,    &imageAttribute, &hideMarkers};
        for (QDialog* dialog : dialogs) {
            const QStringList unmarked = unmarkedTexts(dialog, kRecordData + QStringList{"/music/song.mp3"});
            QVERIFY2(unmarked.isEmpty(), qPrintable(dialog->objectName() + ":\n" + joined(unmarked)));
        }
        // The list of formats describes them in the user's language.
        auto* list = associations.findChild<QTableWidget*>();
        QVERIFY(list);
        QVERIFY(list->item(0, 1)->text().startsWith(kMarkOpen));
    }

    // The help window lives on: its bar, its actions and the page it shows
    // when the manual is missing change with the language.
    void helpWindowFollowsTheLanguage() {
        test::FakeDialogs dialogs;
        HelpWindow help(QStringLiteral("/no/such/manual/index.html"), dialogs);
        help.show();
        QCOMPARE(help.windowTitle(), HelpWindow::defaultTitle());
        {
            MarkingTranslator marks;
            QTRY_VERIFY(help.windowTitle().startsWith(kMarkOpen));
            QVERIFY2(unmarkedTexts(&help).isEmpty(), qPrintable(joined(unmarkedTexts(&help))));
            QVERIFY(help.findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("⟦")));
        }
        QTRY_COMPARE(help.windowTitle(), QStringLiteral("VanteloKifuStudio Help"));
        QCOMPARE(help.homeAction()->text(), QStringLiteral("&Home"));
    }

    // The try-play windows stay open beside the main window.
    void tryPlayWindowsFollowTheLanguage() {
        Session s;
        QVERIFY(s.open("(;PB[Alice]PW[Bob];B[aa];W[bb])"));
        tools_ui::TryPlayWindow tryPlay(s.app.editor(), s.prompt);
        tools_ui::TryPlayWindow pattern(s.prompt);
        tryPlay.show();
        pattern.show();
        {
            MarkingTranslator marks;
            QTRY_VERIFY(tryPlay.windowTitle().startsWith(kMarkOpen));
            for (QWidget* window : std::initializer_list<QWidget*>{&tryPlay, &pattern})
                QVERIFY2(unmarkedTexts(window).isEmpty(), qPrintable(joined(unmarkedTexts(window))));
        }
        QTRY_COMPARE(tryPlay.windowTitle(), QStringLiteral("Try Play In New Window"));
        QCOMPARE(pattern.searchButton()->text(), QStringLiteral("Search"));
    }

    // The network page lives through a session: its buttons follow.
    void networkPageFollowsTheLanguage() {
        net_ui::NetworkPage page([](int) { return CommandState{true, false}; }, [](int) {});
        page.show();
        QCOMPARE(page.button(116)->text(), QStringLiteral("Resign"));
        {
            MarkingTranslator marks;
            QTRY_COMPARE(page.button(116)->text(), QStringLiteral("⟦Resign⟧"));
            QVERIFY2(unmarkedTexts(&page).isEmpty(), qPrintable(joined(unmarkedTexts(&page))));
        }
        QTRY_COMPARE(page.button(116)->text(), QStringLiteral("Resign"));
    }

    // The comment pane's own phrases follow the language; none from a file.
    void builtInPhrasesFollowTheLanguage() {
        EditView view;
        view.setPhrases(EditView::builtInPhrases());
        view.show();
        MarkingTranslator marks;
        QTRY_VERIFY(view.phraseBox()->itemText(0).startsWith(kMarkOpen));
        view.setPhrases({"My own phrase"});
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&view, &change);
        QCOMPARE(view.phraseBox()->itemText(0), QStringLiteral("My own phrase"));
    }
};

QTEST_MAIN(TranslatedTextsTest)
#include "translated_texts_test.moc"
