// vanto-cli net listen [--port P] --name NAME --play FILE [options]
// vanto-cli net connect HOST[:PORT] --name NAME --play FILE [options]
//   options: --undo accept|refuse  --save OUT  --timeout S  --chat TEXT
// A network peer without a window: it runs the same session and game as the
// window and plays its colour's moves of FILE's main line in order whenever
// it is its turn (a pass as a pass). The side that plays the record's last
// move then ends the game. On End or when the peer leaves, the game it holds
// is saved to OUT (SGF) and the command exits 0. Every message taken and
// every change of state is printed as one JSON line.

#include <QCoreApplication>
#include <QTimer>
#include <iostream>
#include <optional>
#include <vector>

#include "board/board_editor.h"
#include "board/document_position.h"
#include "cli/cli_command.h"
#include "cli/json_writer.h"
#include "cli/record_position.h"
#include "network/ui/net_play.h"
#include "record/sgf_writer.h"

namespace vanto::cli {
namespace {

// Declared ahead because kNet, just below, refers to it.
int runNet(CliArgs& args);

const CliCommand kNet{"net",
                      "net listen [--port P] | net connect HOST[:PORT]  --name NAME --play FILE "
                      "[--undo accept|refuse] [--save OUT] [--timeout S] [--chat TEXT]",
                      "play FILE's moves against another copy over TCP (JSON lines)", runNet};
// kNet has to be defined before this object, because the registrar takes it.
const CliRegistrar registrar(kNet);

struct RecordMove {
    int colour = 1;
    int x = 0;
    int y = 0;
    // Counts moves only, so other items in the sequence do not shift it.
    size_t index = 0;  // place in the main line
    bool pass() const { return x == 50 && y == 50; }
};

// The moves of the first game's own sequence, in order.
std::vector<RecordMove> mainLineMoves(const CVariationTree& tree) {
    // Only the direct children of the first game are walked, so branches that hang off a move are
    // never followed. Items that are not points or not moves are skipped; for children [setup,
    // black move, comment, white move] the moves get indexes 0 and 1. Any record type other than 1
    // becomes colour 0.
    std::vector<RecordMove> moves;
    const ItemHandle game = tree.firstGame();
    if (game == kNoItem) return moves;
    for (ItemHandle i = tree.firstChild(game); i != kNoItem; i = tree.nextSibling(i)) {
        if (!tree.isPointItem(i)) continue;
        const ElementRecord r = tree.decode(i);
        if (!r.isMove()) continue;
        moves.push_back({r.type == 1 ? 1 : 0, r.x, r.y, moves.size()});
    }
    return moves;
}

// "host", "host:port", "[v6]:port" or a bare IPv6 address.
bool parseHostPort(const std::string& text, std::string& host, quint16& port) {
    // port is only written when a port is given, so the caller's default survives "host" or
    // "[::1]". "::1" has two colons and is taken whole as the host; "[::1]x" and "[]:5" are
    // refused, and a port must be 1 to 65535 here.
    std::string portText;
    if (!text.empty() && text.front() == '[') {
        const size_t close = text.find(']');
        if (close == std::string::npos) return false;
        host = text.substr(1, close - 1);
        if (close + 1 < text.size()) {
            if (text[close + 1] != ':') return false;
            portText = text.substr(close + 2);
        }
    } else if (std::count(text.begin(), text.end(), ':') == 1) {
        host = text.substr(0, text.find(':'));
        portText = text.substr(text.find(':') + 1);
    } else {
        host = text;
    }
    if (host.empty()) return false;
    if (!portText.empty()) {
        const std::optional<int> p = parseCount(portText);
        if (!p || *p < 1 || *p > 65535) return false;
        port = static_cast<quint16>(*p);
    }
    return true;
}

// The peer's questions answered from the options; nothing else is asked.
class PeerPrompt : public SilentPrompt {
public:
    bool acceptUndo = false;
    bool askYesNo(std::string_view, std::string_view question) override {
        // Says yes only when --undo accept was given and the question mentions "undo"; every other
        // question gets no.
        return acceptUndo && question.find("undo") != std::string_view::npos;
    }
};

class CliPeer {
public:
    CliPeer(std::vector<RecordMove> moves, std::optional<std::string> out, std::optional<std::string> chat)
        : moves_(std::move(moves)), out_(std::move(out)), chat_(std::move(chat)) {
        // The peer starts from an empty record with a root and one game, which is what finish()
        // saves.
        tree_.addRoot();
        tree_.addGame("Game Record");
        editor_.startNewRecord();
        editor_.setPrompt(&prompt_);
        // Runs last, so that NetPlay is built over an editor that already has its prompt.
        NetPlayHooks();
    }
    PeerPrompt& prompt() { return prompt_; }
    net_ui::NetPlay& play() { return *play_; }
    int exitCode() const { return exitCode_; }

    // Timeout, peer leaving, the peer's End, our own End and a refused move all come here;
    // finished_ lets only the first call count. A failed save turns the exit code into kBadInput.
    // The "finished" line is printed while the game still reports its state, and
    // QCoreApplication::exit makes app.exec() in runNet return exitCode_.
    void finish(int code, const std::string& why) {
        if (finished_) return;
        finished_ = true;
        exitCode_ = code;
        line("finished", why);
        if (out_) {
            const Status written = writeOutput(*out_, sgfFullText(tree_));
            if (!written) {
                printError(*out_ + ": " + written.reason());
                exitCode_ = kBadInput;
            } else {
                line("saved", *out_);
            }
        }
        play_->exit();
        QCoreApplication::exit(exitCode_);
    }

private:
    void NetPlayHooks() {
        net_ui::NetPlay::Hooks hooks;
        // The command has no files to save or load through the session: save does nothing and load
        // always reports failure.
        hooks.save = [] {};
        hooks.load = [](const std::string&) { return false; };
        hooks.report = [this](std::string_view name, std::string_view detail) { onReport(name, detail); };
        play_ = std::make_unique<net_ui::NetPlay>(editor_, prompt_, std::move(hooks));
        // Every change of the game may make it this side's turn, so each one asks for a play
        // check.
        QObject::connect(play_.get(), &net_ui::NetPlay::changed, [this] { schedule(); });
        QObject::connect(play_.get(), &net_ui::NetPlay::peerClosed, [this] { finish(kDone, "peer closed"); });
    }

    void line(std::string_view event, std::string_view detail) {
        // Compact mode keeps each event on one line; std::endl flushes so a reader sees every line
        // as it happens.
        JsonWriter json(false);
        json.beginObject();
        json.field("event", event);
        json.field("detail", detail);
        json.field("state", net::stateName(play_->game().state()));
        json.field("my_turn", play_->game().myTurn());
        json.field("moves", play_->game().movesPlayed());
        json.endObject();
        std::cout << json.str() << std::endl;
    }

    void onReport(std::string_view name, std::string_view detail) {
        line(name, detail);
        // The chat text is sent once, after the first hello, and is cleared so a later hello sends
        // nothing. The send is queued for the next pass of the event loop rather than made inside
        // the report.
        if (name == "hello" && chat_) {
            const std::string text = *chat_;
            chat_.reset();
            QTimer::singleShot(0, [this, text] { play_->game().sendChat(text); });
        }
        // The peer's End finishes the game with exit code 0, again from the event loop rather than
        // from inside the report.
        if (name == "received" && detail == "go__end") {
            QTimer::singleShot(0, [this] { finish(kDone, "peer ended the game"); });
        }
    }

    void schedule() {
        // Many changes in a row become one check on a later pass of the loop; nothing is scheduled
        // once the peer has finished.
        if (scheduled_ || finished_) return;
        scheduled_ = true;
        QTimer::singleShot(0, [this] {
            scheduled_ = false;
            playIfMyTurn();
        });
    }

    void playIfMyTurn() {
        net::NetGame& game = play_->game();
        // Nothing is played before the hello exchange, after our own End, or after finishing.
        if (finished_ || ending_ || !game.helloDone()) return;
        // When the record starts with a colour-0 move and colours may still be chosen before any
        // move, this side asks to play first, once.
        if (!firstChosen_ && !moves_.empty() && moves_.front().colour == 0 && game.mayChooseColours() &&
            game.movesPlayed() == 0) {
            firstChosen_ = true;
            game.choosePlayFirst();
        }
        if (!game.myTurn()) return;
        while (next_ < moves_.size() && moves_[next_].colour != game.myColour()) ++next_;
        if (next_ >= moves_.size()) return;
        const RecordMove move = moves_[next_++];
        if (move.pass()) {
            game.pass();
        } else if (!editor_.leftClick(move.x, move.y).placed) {
            printError("move " + std::to_string(move.index + 1) + " at " + std::to_string(move.x) + "," +
                       std::to_string(move.y) + " cannot be played here");
            finish(kBadInput, "move refused");
            return;
        }
        // The side that plays the record's last move is the one that ends the game; ending_ stops
        // any further play.
        if (move.index + 1 == moves_.size()) {
            ending_ = true;
            game.endGame();
            // The peer leaves on End; if it does not, stop anyway.
            QTimer::singleShot(3000, [this] { finish(kDone, "ended the game"); });
        }
        // Another check is queued; if the turn has passed to the other side it returns without
        // playing.
        schedule();
    }

    CVariationTree tree_;
    DocumentPosition position_;
    BoardEditor editor_{tree_, position_};
    PeerPrompt prompt_;
    std::unique_ptr<net_ui::NetPlay> play_;
    std::vector<RecordMove> moves_;
    std::optional<std::string> out_;
    std::optional<std::string> chat_;
    // The next record move to consider; it only grows, so no move is played twice.
    size_t next_ = 0;
    bool firstChosen_ = false;
    bool scheduled_ = false;
    bool ending_ = false;
    bool finished_ = false;
    int exitCode_ = kDone;
};

// QCoreApplication keeps referring to argc and argv, so they live as long as the program rather
// than on runNet's stack.
int coreArgc = 1;
char coreName[] = "vanto-cli";
char* coreArgv[] = {coreName, nullptr};

int runNet(CliArgs& args) {
    const std::optional<std::string> name = args.takeValue("--name");
    const std::optional<std::string> file = args.takeValue("--play");
    const std::optional<std::string> portText = args.takeValue("--port");
    const std::optional<std::string> undo = args.takeValue("--undo");
    const std::optional<std::string> out = args.takeValue("--save");
    const std::optional<std::string> timeoutText = args.takeValue("--timeout");
    const std::optional<std::string> chat = args.takeValue("--chat");
    const std::vector<std::string> rest = args.positionals();
    // All options are taken before the positionals, so any option the command does not know shows
    // up here as an error.
    if (!args.error().empty()) return usageError(kNet, args.error());
    if (rest.empty() || (rest[0] != "listen" && rest[0] != "connect")) {
        return usageError(kNet, "say listen or connect");
    }
    const bool listening = rest[0] == "listen";
    if (listening ? rest.size() != 1 : rest.size() != 2) return usageError(kNet, "connect takes HOST[:PORT]");
    if (!name || name->empty()) return usageError(kNet, "--name NAME is needed");
    if (!file) return usageError(kNet, "--play FILE is needed");
    if (undo && *undo != "accept" && *undo != "refuse") return usageError(kNet, "--undo is accept or refuse");
    // For connect this is the default, which a port inside HOST:PORT replaces. --port accepts 0,
    // while a port in HOST:PORT must be at least 1.
    quint16 port = net::kDefaultPort;
    if (portText) {
        const std::optional<int> p = parseCount(*portText);
        if (!p || *p > 65535) return usageError(kNet, "--port is 0 to 65535");
        port = static_cast<quint16>(*p);
    }
    // Covers the whole run in seconds, including waiting for the other side to appear.
    int timeout = 120;
    if (timeoutText) {
        const std::optional<int> t = parseCount(*timeoutText);
        if (!t || *t < 1) return usageError(kNet, "--timeout is a number of seconds");
        timeout = *t;
    }
    std::string host;
    if (!listening && !parseHostPort(rest[1], host, port))
        return usageError(kNet, "bad HOST[:PORT]: " + rest[1]);

    // The record is read before any network or Qt setup, so a bad file ends the command at once.
    CVariationTree record;
    if (const Status read = loadRecord(*file, record); !read) {
        printError(read.reason());
        return kBadInput;
    }

    // The application exists before the peer, so the peer's Qt objects and timers run on its event
    // loop.
    QCoreApplication app(coreArgc, coreArgv);
    CliPeer peer(mainLineMoves(record), out, chat);
    peer.prompt().acceptUndo = undo && *undo == "accept";
    // The timer captures peer by reference; this holds because peer lives until app.exec()
    // returns.
    QTimer::singleShot(timeout * 1000, [&peer] {
        printError("timed out");
        peer.finish(kBadInput, "timed out");
    });
    if (listening) {
        QString error;
        // If listening fails, the command returns at once and the event loop never runs.
        if (!peer.play().listen(*name, port, &error)) {
            printError("cannot listen on port " + std::to_string(port) + ": " + error.toStdString());
            return kBadInput;
        }
        JsonWriter json(false);
        json.beginObject()
            .field("event", "listening")
            .field("port", static_cast<int>(peer.play().session().listeningPort()));
        json.endObject();
        std::cout << json.str() << std::endl;
    } else {
        // The peer may not be listening yet: try again until the time runs out.
        QObject::connect(&peer.play(), &net_ui::NetPlay::connectFailed, [&peer, &name, host, port] {
            // Each failed attempt is retried after 200 ms, until a join succeeds or the timeout
            // finishes the peer. name is captured by reference and lives until runNet returns.
            QTimer::singleShot(200, [&peer, &name, host, port] {
                peer.play().join(*name, QString::fromStdString(host), port);
            });
        });
        peer.play().join(*name, QString::fromStdString(host), port);
    }
    // Runs until finish() calls QCoreApplication::exit; the peer's code, not the return of exec,
    // is what the command returns.
    app.exec();
    return peer.exitCode();
}

}  // namespace
}  // namespace vanto::cli
