// The network dialogs and the network page in the user's language: every
// text goes through the translator, and the page, which stays open, follows
// a change of language.
#include <QPushButton>
#include <QtTest>

#include "network/ui/network_dialogs.h"
#include "network/ui/network_page.h"
#include "shell/marking_translator.h"

using namespace vanto;
using vanto::test::MarkingTranslator;
using vanto::test::unmarkedTexts;

class NetworkTextsTest : public QObject {
    Q_OBJECT
private slots:
    void dialogsShowTranslatedTexts() {
        MarkingTranslator marks;
        const QString address = QStringLiteral("192.0.2.7");
        {
            net_ui::SetupGameDialog dialog(address);
            QVERIFY2(unmarkedTexts(&dialog).isEmpty(), qPrintable(unmarkedTexts(&dialog).join('\n')));
        }
        {
            net_ui::JoinGameDialog dialog(address);
            QVERIFY2(unmarkedTexts(&dialog).isEmpty(), qPrintable(unmarkedTexts(&dialog).join('\n')));
        }
        {
            net_ui::AssistantFolderDialog dialog(QStringLiteral("/home/player/Records"), {});
            QVERIFY2(unmarkedTexts(&dialog).isEmpty(), qPrintable(unmarkedTexts(&dialog).join('\n')));
        }
    }

    void pageFollowsTheLanguage() {
        net_ui::NetworkPage page([](int) { return CommandState{}; }, [](int) {});
        page.show();
        const QString english = page.button(116)->text();
        QCOMPARE(english, QString("Resign"));
        {
            MarkingTranslator marks;  // installed while the page is open
            QCoreApplication::processEvents();
            QVERIFY2(unmarkedTexts(&page).isEmpty(), qPrintable(unmarkedTexts(&page).join('\n')));
            QCOMPARE(page.button(116)->text(), QString("⟦Resign⟧"));
        }
        QCoreApplication::processEvents();
        QCOMPARE(page.button(116)->text(), english);
    }
};

QTEST_MAIN(NetworkTextsTest)
#include "network_texts_test.moc"
