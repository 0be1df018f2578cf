// Two windows in one process play over loopback through their menus,
// dialogs, board clicks, phrase box and network page.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include "base/command_ids.h"
#include "board/board_editor.h"
#include "board/ui/board_controller.h"
#include "board/ui/board_frame.h"
#include "board/ui/board_view.h"
#include "network/ui/net_play.h"
#include "network/ui/network_dialogs.h"
#include "network/ui/network_page.h"
#include "record/ui/tree_pane.h"
#include "shell/app_frame.h"
#include "shell/app_window.h"
#include "shell/edit_view.h"
#include "shell/main_window.h"
#include "shell/net_commands.h"
#include "shell/quilvane_doc.h"
#include "shell/shell_fakes.h"

using namespace vanto;
using namespace vanto::shell;

namespace {

// Listening on port 0 makes the system pick a free loopback port. The probe server closes when it
// leaves scope, so the port number can be handed to both players.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Wraps test::AppFrame, whose app, window, dialogs and prompt members the tests drive. The window
// is shown at a fixed size so that clicks land on the board.
struct Player : test::AppFrame {
    Player() {
        window.resize(1000, 700);
        window.show();
    }
    // Marks the document unmodified before the frame is torn down, however many moves the test
    // played.
    ~Player() { app.document().setModifiedFlag(false); }

    net::NetGame& game() { return app.network().play().game(); }
    QString chat() { return window.editView()->commentEdit()->toPlainText(); }
    // Counts the items directly under the first game by following sibling links until kNoItem. The
    // tests read this as the number of moves in the record.
    int moves() {
        const CVariationTree& t = app.tree();
        int n = 0;
        for (ItemHandle i = t.firstChild(t.firstGame()); i != kNoItem; i = t.nextSibling(i)) ++n;
        return n;
    }
    // Converts board coordinates to the pixel centre of that intersection through the view's
    // geometry, so the click hits the point whatever the window size.
    void click(int x, int y) {
        board_ui::BoardView* view = app.board().frame()->view();
        const CBoardGeometry& g = view->boardGeometry();
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(g.centreX(x), g.centreY(y)));
    }
    // Sends a chat line the way a user does, by typing into the phrase box and pressing Return.
    void say(const QString& text) {
        QComboBox* box = window.editView()->phraseBox();
        box->lineEdit()->setText(text);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    }
    // Reads a command's enabled flag as the menus and toolbar would see it.
    bool enabled(int id) { return window.commandState(id).enabled; }
};

}  // namespace

class NetWindowTest : public QObject {
    Q_OBJECT
private slots:
    void twoWindowsPlayChatUndoAdjournAndResume();
    void badAddressIsRefusedWithTheMessage();
    void assistantOpensRecordsSavedIntoTheFolder();
};

void NetWindowTest::twoWindowsPlayChatUndoAdjournAndResume() {
    QTemporaryDir dir;
    Player a;
    Player b;
    const quint16 port = freePort();
    // Both sides use the same port: a listens on it and b connects to it.
    a.app.network().setPort(port);
    b.app.network().setPort(port);

    a.dialogs.onDialog = [](QDialog& d) {
        auto& setup = dynamic_cast<net_ui::SetupGameDialog&>(d);
        setup.nameEdit()->setText("Ann <b>");
        return int(QDialog::Accepted);
    };
    QVERIFY(a.enabled(cmd::kListen));
    // Listening switches a to the network setup view, locks Listen and Connect, and disables the
    // tree pane's tab bar until the session ends.
    a.window.dispatchCommand(cmd::kListen);
    QCOMPARE(a.app.editor().viewMode(), ViewMode::NetworkSetup);
    QVERIFY(a.chat().contains("Waiting oppoent to connect......"));
    QVERIFY(!a.enabled(cmd::kListen));
    QVERIFY(!a.enabled(cmd::kConnect));
    QVERIFY(a.enabled(cmd::kExitNetwork));
    QVERIFY(!a.window.treePane()->tabBar()->isEnabled());

    b.dialogs.onDialog = [](QDialog& d) {
        auto& join = dynamic_cast<net_ui::JoinGameDialog&>(d);
        join.nameEdit()->setText("Bob");
        join.addressEdit()->setText("127.0.0.1");
        return int(QDialog::Accepted);
    };
    b.window.dispatchCommand(cmd::kConnect);
    // QTRY_ macros spin the event loop while polling, which lets both sockets exchange their
    // greeting inside this single thread.
    QTRY_VERIFY(a.game().helloDone() && b.game().helloDone());
    QTRY_VERIFY(b.chat().contains("Opponent Name:Ann <b>"));  // plain text, not markup
    net_ui::NetworkPage* pageA = a.app.network().page();
    QVERIFY(pageA);
    // The listening side moves first here, so a shows its own turn and b shows the opponent's.
    QTRY_COMPARE(pageA->turnLabel()->text(), QString("Our Move"));
    QTRY_COMPARE(b.app.network().page()->turnLabel()->text(), QString("Opponent Move"));

    // Moves by clicks on the boards; a click out of turn does nothing.
    b.click(4, 4);
    // A plain compare is enough here because an out-of-turn click changes nothing and sends
    // nothing.
    QCOMPARE(b.moves(), 0);
    // Each count is read on the other window, which proves that the move crossed the network.
    a.click(4, 4);
    QTRY_COMPARE(b.moves(), 1);
    b.click(16, 16);
    QTRY_COMPARE(a.moves(), 2);
    a.click(3, 16);
    QTRY_COMPARE(b.moves(), 3);

    // Chat through the phrase box.
    b.say("nice move");
    QTRY_VERIFY(a.chat().contains("Bob:nice move"));
    QVERIFY(b.chat().contains("Bob:nice move"));
    // The chat appears in both comment panes, yet the record's comment stays empty.
    QCOMPARE(a.app.tree().commentOf(0), std::string());  // chat never goes into the record

    // Undo from the page's button, granted; asked after the other side
    // answered, it takes back two moves.
    a.prompt.yesNo = {true};
    // b asks and a's queued Yes grants the request. The question must reach a, the side that
    // answers, and never b.
    QTRY_VERIFY(b.app.network().page()->button(114)->isEnabled());
    QTest::mouseClick(b.app.network().page()->button(114), Qt::LeftButton);
    QVERIFY(!b.prompt.asked.contains("Opponent request to undo 1 move, are you agree?"));
    QTRY_COMPARE(a.moves(), 1);
    QTRY_COMPARE(b.moves(), 1);
    QVERIFY(a.prompt.asked.contains("Opponent request to undo 1 move, are you agree?"));

    // Adjourn: the record is saved under the name the user gives.
    QTRY_VERIFY(b.game().myTurn());
    b.click(15, 3);
    QTRY_COMPARE(a.moves(), 2);
    const QString saved = dir.filePath("adjourned.sgf");
    // Each side has a save name queued in case it is asked. Only b's file is checked.
    b.prompt.saveNames = {saved};
    a.prompt.saveNames = {dir.filePath("a.sgf")};
    b.window.dispatchCommand(cmd::kAdjourn);
    // a's game drops to Idle once the adjourn message arrives.
    QTRY_COMPARE(a.game().state(), net::NetGameState::Idle);
    QTRY_VERIFY(QFile::exists(saved));

    // Resume from the saved record: the other window receives the block.
    b.prompt.yesNo = {true};
    a.prompt.openNames = {saved};
    // b must be ready to resume, or already in play, before a asks.
    QTRY_VERIFY(b.enabled(cmd::kResume) || b.game().state() == net::NetGameState::Playing);
    a.window.dispatchCommand(cmd::kResume);
    // The resume question arrives at b, where the queued Yes accepts it. The longer timeouts below
    // allow the record block to arrive.
    QTRY_VERIFY(!b.prompt.asked.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(b.game().state(), net::NetGameState::Negotiating, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(b.moves(), 2, 10000);
    QCOMPARE(a.moves(), 2);
    QCOMPARE(a.game().state(), net::NetGameState::Negotiating);
    QCOMPARE(b.game().myColour(), 0);

    // The peer leaves: the other window says so and is back to normal.
    b.window.dispatchCommand(cmd::kExitNetwork);
    // Leaving restores a fully: the Normal view, the tab bar, and the Listen command. The two
    // moves stay in a's record.
    QTRY_VERIFY(a.prompt.informed.contains("Opponent is disconnect  "));
    QCOMPARE(a.app.editor().viewMode(), ViewMode::Normal);
    QVERIFY(a.window.treePane()->tabBar()->isEnabled());
    QVERIFY(a.enabled(cmd::kListen));
    QCOMPARE(a.moves(), 2);
}

// An unparsable address produces exactly one message and the window stays in its Normal view.
// parsePeerAddress accepts bare IPv4 and IPv6, bracketed IPv6 with a port, and host names with or
// without a port. Its second argument is the fallback port, and an explicit port such as 6000
// overrides it. A port above 65535 is refused.
void NetWindowTest::badAddressIsRefusedWithTheMessage() {
    Player b;
    b.app.network().join("Bob", "not an address!");
    QCOMPARE(b.prompt.informed.size(), 1);
    QVERIFY(b.prompt.informed.front().startsWith("IP Address you entry is no correct"));
    QCOMPARE(b.app.editor().viewMode(), ViewMode::Normal);
    for (const char* good : {"127.0.0.1", "::1", "[::1]:5677", "localhost", "go.example.org:7000"}) {
        QVERIFY2(net_ui::parsePeerAddress(good, 5677).ok, good);
    }
    QCOMPARE(net_ui::parsePeerAddress("[::1]:6000", 5677).port, quint16(6000));
    QVERIFY(!net_ui::parsePeerAddress("host:99999", 5677).ok);
}

void NetWindowTest::assistantOpensRecordsSavedIntoTheFolder() {
    QTemporaryDir dir;
    QFile old(dir.filePath("old.sgf"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("(;GM[1]SZ[19];B[aa])");
    old.close();
    Player p;
    p.dialogs.onDialog = [&dir](QDialog& d) {
        dynamic_cast<net_ui::AssistantFolderDialog&>(d).folderEdit()->setText(dir.path());
        return int(QDialog::Accepted);
    };
    // The watch starts now: the file written before is never opened.
    p.app.network().folderWatch() = net::FolderWatch(std::filesystem::file_time_type::clock::now());
    p.window.dispatchCommand(cmd::kNetPlayAssistant);
    QVERIFY(p.app.network().assistantOn());
    QVERIFY(p.window.commandState(cmd::kNetPlayAssistant).checked);
    // The first tick finds only the older file, so nothing is loaded.
    p.app.network().assistantTick();
    QCOMPARE(p.moves(), 0);
    QFile fresh(dir.filePath("game.sgf"));
    QVERIFY(fresh.open(QIODevice::WriteOnly));
    fresh.write("(;GM[1]SZ[19];B[pd];W[dd];B[pp])");
    fresh.close();
    // The new file's time is pushed 2 seconds ahead so it surely falls after the watch's start
    // time.
    std::filesystem::last_write_time(dir.filePath("game.sgf").toStdString(),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(2));
    p.app.network().assistantTick();
    // The three moves load, and the board is shown at the last of them.
    QCOMPARE(p.moves(), 3);
    QCOMPARE(p.app.editor().movesShown(), 3);
    // The same command toggles the assistant, so dispatching it a second time turns it off.
    p.window.dispatchCommand(cmd::kNetPlayAssistant);
    QVERIFY(!p.app.network().assistantOn());
}

QTEST_MAIN(NetWindowTest)
#include "net_window_test.moc"
