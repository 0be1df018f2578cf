// Two network sessions in one process over loopback: a whole game with
// every kind of message, on real sockets and the real event loop.

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "board/board_editor.h"
#include "board/document_position.h"
#include "network/ui/net_play.h"
#include "record/game_record.h"
#include "support/scripted_prompt.h"

using namespace vanto;
using vanto::net::NetGameState;

namespace {

// One side of the game: its own tree, editor and scripted prompts, with NetPlay's save, load and
// report hooks counting into fields the test reads. play is declared last, so every field the hook
// lambdas reach through this is built before it.
struct Peer {
    CVariationTree tree;
    DocumentPosition position;
    BoardEditor editor{tree, position};
    test::ScriptedPrompt prompts;
    int saves = 0;
    std::string loadable;
    std::vector<std::string> reports;
    net_ui::NetPlay play{editor, prompts, hooks()};

    Peer() {
        tree.addRoot();
        tree.addGame("Game Record");
        editor.startNewRecord();
        editor.setPrompt(&prompts);
    }
    net_ui::NetPlay::Hooks hooks() {
        net_ui::NetPlay::Hooks h;
        h.save = [this] {
            ++saves;
            editor.setModified(false);
        };
        // The path is ignored: the hook reads the SGF in loadable, and returns false when that is
        // empty or fails to parse.
        h.load = [this](const std::string&) {
            CGameRecord record(tree);
            if (loadable.empty() || !record.readBuffer(loadable).ok()) return false;
            editor.recordLoaded();
            return true;
        };
        h.report = [this](std::string_view n, std::string_view d) {
            reports.push_back(std::string(n) + " " + std::string(d));
        };
        return h;
    }
    net::NetGame& game() { return play.game(); }
    bool saw(const std::string& report) const {
        return std::find(reports.begin(), reports.end(), report) != reports.end();
    }
    // Counts the direct children of the first game item, the moves on its main line.
    int moves() const {
        int n = 0;
        for (ItemHandle i = tree.firstChild(tree.firstGame()); i != kNoItem; i = tree.nextSibling(i)) ++n;
        return n;
    }
};

}  // namespace

class NetSessionTest : public QObject {
    Q_OBJECT
private slots:
    void wholeGameOverLoopback();
    void unreachablePeerFailsWithoutBlocking();
};

void NetSessionTest::wholeGameOverLoopback() {
    Peer a;
    Peer b;
    QString error;
    // Port 0 lets the system pick a free port, read back through listeningPort.
    QVERIFY2(a.play.listen("Ann", 0, &error), qPrintable(error));
    const quint16 port = a.play.session().listeningPort();
    QVERIFY(port != 0);
    QCOMPARE(a.editor.viewMode(), ViewMode::NetworkSetup);
    b.play.join("Bob", "127.0.0.1", port);
    QTRY_VERIFY(a.game().helloDone() && b.game().helloDone());
    QCOMPARE(b.game().peerName(), std::string("Ann"));
    QVERIFY(!a.play.session().isListening());

    // A second peer is not accepted: the listening socket is gone.
    QTcpSocket intruder;
    intruder.connectToHost("127.0.0.1", port);
    QVERIFY(!intruder.waitForConnected(1000));

    // Moves both ways, a pass and chat.
    a.editor.leftClick(4, 4);
    QTRY_COMPARE(b.moves(), 1);
    b.editor.leftClick(16, 16);
    QTRY_COMPARE(a.moves(), 2);
    a.game().pass();
    QTRY_VERIFY(b.game().myTurn());
    QCOMPARE(b.prompts.messages.back(), std::string("Tenuki"));
    b.game().sendChat("well played");
    a.game().sendChat("thanks");
    QTRY_VERIFY(a.game().chatLog().find("Bob:well played") != std::string::npos);
    QTRY_VERIFY(b.game().chatLog().find("Ann:thanks") != std::string::npos);

    // Undo granted, then refused.
    b.editor.leftClick(16, 4);
    QTRY_COMPARE(a.moves(), 3);
    // The scripted yes grants b's undo, so both trees go back from 3 moves to 2; the next no
    // leaves a's 3 moves and tells b in its chat.
    a.prompts.yesNo = {true};
    b.game().requestUndo();
    QTRY_COMPARE(b.moves(), 2);
    QTRY_COMPARE(a.moves(), 2);
    a.prompts.yesNo = {false};
    b.editor.leftClick(17, 4);
    QTRY_COMPARE(a.moves(), 3);
    b.game().requestUndo();
    QTRY_COMPARE(b.game().chatLog(), std::string("Opponent no allow you to undo"));
    QCOMPARE(a.moves(), 3);

    // Adjourn, then resume from the saved record with the record block.
    a.game().adjourn();
    QTRY_COMPARE(b.game().state(), NetGameState::Idle);
    QCOMPARE(a.saves, 1);
    b.loadable = "(;GM[1]SZ[19];B[dd];W[pp];B[pd])";
    b.prompts.openFiles = {"saved.sgf"};
    a.prompts.yesNo = {true};
    b.game().requestResume();
    QTRY_VERIFY(a.saw("received record block 3 moves"));
    QCOMPARE(a.moves(), 3);
    QCOMPARE(a.game().state(), NetGameState::Negotiating);
    QCOMPARE(a.game().myColour(), 0);
    QVERIFY(a.game().myTurn());

    // Select Stone: the resuming side takes white; then the game goes on.
    b.game().selectStone();
    QTRY_COMPARE(a.game().myColour(), 1);
    QVERIFY(b.game().myTurn());
    b.editor.leftClick(3, 3);
    QTRY_COMPARE(a.moves(), 4);
    QCOMPARE(a.game().state(), NetGameState::Playing);

    // Resign, then a new game.
    a.game().resign();
    QTRY_COMPARE(b.game().state(), NetGameState::Idle);
    QCOMPARE(b.tree.gameInfo().result, std::string("W+R"));
    b.game().newGame();
    QTRY_COMPARE(a.moves(), 0);
    QVERIFY(b.game().myTurn());

    // The peer leaves: the other side is told, the game stays.
    b.editor.leftClick(10, 10);
    QTRY_COMPARE(a.moves(), 1);
    QSignalSpy closed(&a.play, &net_ui::NetPlay::peerClosed);
    b.play.exit();
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(a.editor.viewMode(), ViewMode::Normal);
    QCOMPARE(a.moves(), 1);
}

void NetSessionTest::unreachablePeerFailsWithoutBlocking() {
    // A port nobody listens on: the failure comes back as a signal.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    Peer b;
    QSignalSpy failed(&b.play, &net_ui::NetPlay::connectFailed);
    b.play.join("Bob", "127.0.0.1", port);
    QVERIFY(b.play.session().isConnecting() || failed.count() == 1);
    QTRY_COMPARE(failed.count(), 1);
    QVERIFY(!b.play.session().isConnected());
}

QTEST_GUILESS_MAIN(NetSessionTest)
#include "net_session_test.moc"
