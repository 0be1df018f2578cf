// Switching the language while the program runs: the menus change at once,
// the check marks follow, the choice is kept for the next start, and a
// missing translation file is reported without changing anything.
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "app/language_choice.h"
#include "app/ui/language_switcher.h"
#include "base/command_ids.h"
#include "base/ui/text_line.h"
#include "library/ui/library_dlg.h"
#include "marking_translator.h"
#include "shell/app_frame.h"
#include "shell/app_window.h"
#include "shell/library_commands.h"
#include "shell/main_window.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"

using namespace vanto;
using namespace vanto::shell;
using app::Language;

namespace {

struct Session : test::AppFrame {
    Session() { window.show(); }
    // The open record is marked as unmodified so that the session ends without unsaved changes.
    ~Session() { app.document().setModifiedFlag(false); }

    QString menuTitle(const char* name) {
        auto* menu = window.findChild<QMenu*>(QString::fromLatin1(name));
        // A missing menu gives a marked text naming it, so a QCOMPARE fails with a readable
        // message instead of a null dereference.
        return menu ? menu->title() : QStringLiteral("<no menu %1>").arg(QString::fromLatin1(name));
    }
    // Command actions are found by their object name, "cmd_" followed by the command id.
    QAction* action(int id) { return window.findChild<QAction*>(QStringLiteral("cmd_%1").arg(id)); }
    QString statusPane(const char* name) { return window.findChild<base_ui::TextLine*>(name)->text(); }
    // A language is chosen through the same command the menu item sends.
    void choose(Language language) { window.dispatchCommand(app::languageCommand(language)); }
    // Exactly the current language's item is checked and disabled.
    bool marksShow(Language current) {
        // Command states are refreshed first so that the check and enabled marks reflect the
        // current language.
        window.refreshCommands();
        for (Language language : app::allLanguages()) {
            QAction* item = action(app::languageCommand(language));
            // A missing or non-checkable item fails the check.
            if (!item || !item->isCheckable()) return false;
            // Each item must be checked exactly when it is the current language and enabled
            // exactly when it is not.
            if (item->isChecked() != (language == current) || item->isEnabled() == (language == current))
                return false;
        }
        return true;
    }
};

QString storedLanguage() {
    // The stored choice is read straight from the settings, under Settings/Language.
    return QSettings("Go", "VanteloKifuStudio 8.74").value("Settings/Language").toString();
}

}  // namespace

class LanguageSwitchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("language_switch"); }
    void init() { test::clearSettings(); }

    // Each row gives the expected translated menu titles, library window title and status-bar
    // template for one language.
    void eachLanguageAndBack_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("recent");
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("area");  // the status bar's count on the empty board
        QTest::newRow("ja") << int(Language::Japanese) << "ファイル(&F)"
                            << "ヘルプ(&H)"
                            << "最近使ったファイル"
                            << "棋譜管理"
                            << "目数:黒:%1、白:%2";
        QTest::newRow("ko") << int(Language::Korean) << "파일(&F)"
                            << "도움말(&H)"
                            << "최근 파일"
                            << "기보 관리자"
                            << "점수:흑:%1,백:%2";
        QTest::newRow("zh_TW") << int(Language::TraditionalChinese) << "檔案(&F)"
                               << "說明(&H)"
                               << "最近開啟的檔案"
                               << "棋譜管理"
                               << "數子：黑 %1，白 %2";
    }
    void eachLanguageAndBack() {
        QFETCH(int, language);
        QFETCH(QString, file);
        QFETCH(QString, help);
        QFETCH(QString, recent);
        QFETCH(QString, library);
        QFETCH(QString, area);
        Session s;
        const QString englishArea = s.statusPane("areaPane");
        // The two counts are taken from the English text so they can be put into the translated
        // template: only the words may change, not the values.
        static const QRegularExpression values(QStringLiteral("^Point:Black:(.*),White:(.*)$"));
        const QRegularExpressionMatch counted = values.match(englishArea);
        QVERIFY2(counted.hasMatch(), qPrintable(englishArea));
        QCOMPARE(s.menuTitle("menu_File"), QStringLiteral("&File"));
        // The session starts in English, which is Language::Own.
        QVERIFY(s.marksShow(Language::Own));
        // An open window of its own follows as well.
        library_ui::CLibraryDlg& libraryWindow = s.app.library().window();
        libraryWindow.show();
        QCOMPARE(libraryWindow.windowTitle(), QStringLiteral("Go Record Manager"));

        s.choose(Language(language));
        // QTRY because the retranslation may arrive through queued events.
        QTRY_COMPARE(s.menuTitle("menu_File"), file);
        QCOMPARE(s.menuTitle("menu_Help"), help);
        QCOMPARE(s.menuTitle("menu_RecentFile"), recent);
        QTRY_COMPARE(libraryWindow.windowTitle(), library);
        QCOMPARE(s.statusPane("areaPane"), area.arg(counted.captured(1), counted.captured(2)));
        // The Language menu is there in every language, its items in their own names.
        QCOMPARE(s.menuTitle("menu_Language").isEmpty(), false);
        // Each Language menu item is named in its own language, whatever the current one.
        QCOMPARE(s.action(cmd::kLanguageJapanese)->text(), QStringLiteral("日本語"));
        QVERIFY(s.marksShow(Language(language)));
        // A successful switch shows no message.
        QVERIFY(s.prompt.informed.isEmpty());

        s.choose(Language::Own);
        QTRY_COMPARE(s.menuTitle("menu_File"), QStringLiteral("&File"));
        QCOMPARE(s.menuTitle("menu_Help"), QStringLiteral("&Help"));
        QCOMPARE(s.menuTitle("menu_RecentFile"), QStringLiteral("Recent File"));
        QTRY_COMPARE(libraryWindow.windowTitle(), QStringLiteral("Go Record Manager"));
        QCOMPARE(s.statusPane("areaPane"), englishArea);
        QVERIFY(s.marksShow(Language::Own));
        // Back in English the texts are whole again, shortcuts and tips included.
        QCOMPARE(s.action(cmd::kOpen)->text(), QStringLiteral("&Open..."));
        QCOMPARE(s.action(cmd::kOpen)->statusTip(), QStringLiteral("Open..."));
        QCOMPARE(s.action(cmd::kOpen)->shortcut(), QKeySequence("Ctrl+O"));
        auto* bar = s.window.findChild<QToolBar*>("operatingBar");
        QVERIFY(bar);
        QCOMPARE(bar->windowTitle(), QStringLiteral("Operating bar"));
    }

    // The status bar's counting texts come from the core; they follow a
    // change of language and come back whole.
    void statusBarFollowsTheLanguage() {
        Session s;
        const QString english = s.statusPane("areaPane");
        const QString territory = s.statusPane("territoryPane");
        QVERIFY(english.startsWith("Point:Black:"));
        s.choose(Language::Japanese);
        QTRY_COMPARE(s.menuTitle("menu_File"), QStringLiteral("ファイル(&F)"));
        {
            // While the marking translator is installed, the test expects the panes to show the
            // English texts between the marks, so the texts must be translated again on each
            // change rather than kept from before.
            test::MarkingTranslator marks;
            QTRY_COMPARE(s.statusPane("areaPane"), test::kMarkOpen + english + test::kMarkClose);
            QCOMPARE(s.statusPane("territoryPane"), test::kMarkOpen + territory + test::kMarkClose);
        }
        // Once the marking translator has gone out of scope, switching back must restore the plain
        // English texts.
        s.choose(Language::Own);
        QTRY_COMPARE(s.statusPane("areaPane"), english);
        QCOMPARE(s.statusPane("territoryPane"), territory);
    }

    void choiceSurvivesRestart() {
        {
            // Each Session ends at its closing brace, as at the end of a run, so the next Session
            // starts from what was stored.
            Session first;
            first.choose(Language::Korean);
            QTRY_COMPARE(first.menuTitle("menu_File"), QStringLiteral("파일(&F)"));
        }
        // The choice is stored as the language code.
        QCOMPARE(storedLanguage(), QStringLiteral("ko"));
        {
            Session second;
            // The second session starts in Korean from the stored choice alone, without any
            // command.
            QCOMPARE(second.app.language().current(), Language::Korean);
            QCOMPARE(second.menuTitle("menu_File"), QStringLiteral("파일(&F)"));
            QVERIFY(second.marksShow(Language::Korean));
            second.choose(Language::Own);
            QTRY_COMPARE(second.menuTitle("menu_File"), QStringLiteral("&File"));
        }
        // Going back to English is stored as "en".
        QCOMPARE(storedLanguage(), QStringLiteral("en"));
        Session third;
        QCOMPARE(third.menuTitle("menu_File"), QStringLiteral("&File"));
        QVERIFY(third.marksShow(Language::Own));
    }

    void missingFileIsReportedAndKeepsTheLanguage() {
        Session s;
        s.choose(Language::Japanese);
        QTRY_COMPARE(s.menuTitle("menu_File"), QStringLiteral("ファイル(&F)"));
        // A resource folder that has lost every translation but Japanese.
        QTemporaryDir dir;
        // Only the Japanese file is copied, so every other language's file is missing from the new
        // folder.
        QVERIFY(QFile::copy(s.app.language().translationDir() + "/vanto_ja.qm", dir.filePath("vanto_ja.qm")));
        s.app.language().setTranslationDir(dir.path());

        // The message comes in the language still in use, naming the file.
        const auto missing = [](const char* file) {
            return QCoreApplication::translate("App",
                                               "Please Visit VanteloKifuStudio Homepage And Download %1 File")
                .replace("%1", QString::fromLatin1(file));
        };
        // Confirms that the message really is in Japanese at this point.
        QVERIFY(missing("x.qm").startsWith(QStringLiteral("VanteloKifuStudio の")));
        s.choose(Language::Korean);
        // Exactly one message, naming the Korean file.
        QCOMPARE(s.prompt.informed, QStringList{missing("vanto_ko.qm")});
        // Any queued retranslation is let through before checking that nothing changed.
        QCoreApplication::processEvents();
        QCOMPARE(s.menuTitle("menu_File"), QStringLiteral("ファイル(&F)"));
        QCOMPARE(s.app.language().current(), Language::Japanese);
        QVERIFY(s.marksShow(Language::Japanese));
        // A failed switch leaves the stored choice unchanged.
        QCOMPARE(storedLanguage(), QStringLiteral("ja"));

        // A file that is there but no translation is as good as missing.
        QFile broken(dir.filePath("vanto_zh_TW.qm"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a translation");
        broken.close();
        s.choose(Language::TraditionalChinese);
        // value(1) gives an empty string if there is no second message, so the comparison fails
        // rather than reading out of range.
        QCOMPARE(s.prompt.informed.value(1), missing("vanto_zh_TW.qm"));
        QCOMPARE(s.app.language().current(), Language::Japanese);

        // English needs no file, so this switch succeeds even in the stripped folder.
        s.choose(Language::Own);
        QTRY_COMPARE(s.menuTitle("menu_File"), QStringLiteral("&File"));
    }

    // The first start follows the desktop when there is a translation for it.
    void firstStartFollowsTheDesktop() {
        {
            app_ui::LanguageSwitcher switcher;
            // restore is given a desktop locale name; zh_TW has a translation, so it is loaded.
            switcher.restore("zh_TW");
            QCOMPARE(switcher.current(), Language::TraditionalChinese);
            QCOMPARE(QCoreApplication::translate("Menu", "&File"), QStringLiteral("檔案(&F)"));
        }
        // Gone with the switcher.
        QCOMPARE(QCoreApplication::translate("Menu", "&File"), QStringLiteral("&File"));
        {
            app_ui::LanguageSwitcher switcher;
            // de_DE has no translation, so English is kept.
            switcher.restore("de_DE");
            QCOMPARE(switcher.current(), Language::Own);
        }
        // A stored English beats a Japanese desktop.
        QSettings("Go", "VanteloKifuStudio 8.74").setValue("Settings/Language", "en");
        app_ui::LanguageSwitcher switcher;
        switcher.restore("ja_JP");
        QCOMPARE(switcher.current(), Language::Own);
    }
};

QTEST_MAIN(LanguageSwitchTest)
#include "language_switch_test.moc"
