#pragma once
// NetGame: one side of a network game, without sockets. It keeps the
// session's names and chat log and the game fields (NetGameState, my
// colour, my turn, may choose colours, ...), acts on every message the
// peer sends (NetFramer's output) and on the user's network commands, and
// places the stones through the board editor, so the record holds the game
// as it is played. What goes out is handed to the host as whole messages.
//
// Peer input is checked before it changes anything: replies count only
// when their request is pending (undo answers after an undo request, resume
// answers after a resume request, a record block only while a resume waits
// for it), a peer's stone only on the peer's turn on an empty legal point,
// and each command only in the state in which the peer could have sent it.
// Everything else is ignored and reported as ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/command_state.h"
#include "base/ui_text.h"
#include "base/user_prompt.h"
#include "board/board_editor.h"
#include "board/editor_observer.h"
#include "network/net_framer.h"
#include "network/net_wire.h"

namespace vanto::net {

enum class NetGameState : int { Playing = 0, Negotiating = 1, Idle = 3 };

const char* stateName(NetGameState state);

// Command ids of the network page and the phrase box that the menu table
// does not name.
constexpr int kSendChatCommand = 111;
constexpr int kNetPassCommand = 156;

// Peer names and chat lines are kept to these many bytes; the chat log
// keeps its last kMaxChatLogBytes.
constexpr size_t kMaxNameBytes = 64;
constexpr size_t kMaxChatLineBytes = 512;
constexpr size_t kMaxChatLogBytes = size_t{64} * 1024;

// What the game needs from around it.
class NetGameHost {
public:
    virtual ~NetGameHost() = default;
    // One message to the peer, written as one piece.
    virtual void send(std::string bytes) = 0;
    // The record block, kBlockDelayMs after the record-transfer marker.
    virtual void sendBlockLater(std::string bytes) = 0;
    // Questions and messages to the user.
    virtual UserPrompt& prompt() = 0;
    // The save command (asks for a file name when the record has none).
    virtual void save() = 0;
    // Reads a record file into the document; false when it cannot be read.
    virtual bool loadRecord(const std::string& path) = 0;
    // The chat log changed.
    virtual void chatChanged() {}
    // Something happened: a message taken or ignored, a state change.
    // name is short ("received", "ignored", "state", ...), detail one line.
    virtual void report(std::string_view name, std::string_view detail) {
        (void)name;
        (void)detail;
    }
};

class NetGame : public EditorObserver, public CommandStateProvider {
public:
    enum class Role { None, Setup, Join };

    NetGame(BoardEditor& editor, NetGameHost& host);
    ~NetGame() override;
    NetGame(const NetGame&) = delete;
    NetGame& operator=(const NetGame&) = delete;

    // --- session -----------------------------------------------------------
    // The set-up side starts waiting: mode waiting for opponent, chat log.
    void startSetup(std::string ownName, std::string_view localAddress);
    // The joining side starts connecting (chat log only).
    void startJoin(std::string ownName, std::string_view localAddress);
    // The listening side accepted the peer: sends hello.
    void accepted();
    // The joining side's connection is up; it waits for hello.
    void connected();
    // One tick of the 100 ms timer: the waiting indicator adds ">" every
    // second and starts its row again every minute.
    void tick();
    // The peer's addresses for the chat pane after the hello exchange.
    void setAddresses(std::string local, std::string peer) {
        localAddress_ = std::move(local);
        peerAddress_ = std::move(peer);
    }
    // The connection ended (closed by the peer, or by this side's exit).
    // The game stays in the tree.
    void ended();
    bool active() const { return role_ != Role::None; }
    bool helloDone() const { return helloDone_; }
    Role role() const { return role_; }

    // One complete message from the peer.
    void receive(const Message& message);

    // --- local actions ---------------------------------------------------------
    void sendChat(std::string_view text);
    void pass();
    void requestUndo();
    void resign();
    void adjourn();
    void endGame();
    void newGame();
    void requestResume();
    void selectStone();
    void choosePlayFirst();

    std::optional<CommandState> commandState(int id) const override;
    bool executeCommand(int id) override;

    // --- state -------------------------------------------------------------
    NetGameState state() const { return state_; }
    int myColour() const { return myColour_; }
    bool myTurn() const { return myTurn_; }
    bool mayChooseColours() const { return mayChoose_; }
    int movesPlayed() const { return editor_.movesShown(); }
    int colourToPlay() const { return editor_.position().colourToPlay(); }
    const std::string& ownName() const { return ownName_; }
    const std::string& peerName() const { return peerName_; }
    const std::string& chatLog() const { return chat_; }
    bool undoPending() const { return undoPending_; }
    // "Our Move" or "Opponent Move".
    // Shown through uiText("Network", ...).
    const char* turnText() const {
        return myTurn_ ? VANTO_TEXT_NOOP("Network", "Our Move") : VANTO_TEXT_NOOP("Network", "Opponent Move");
    }

    void editorChanged(const EditorChanges& changes) override;

private:
    enum class Resume { None, Asked, AwaitingBlock };

    bool inGame() const;
    void setMyTurn(bool turn);
    void setState(NetGameState state);
    void resetNewGame(bool asBlack);
    void setChat(std::string text);
    void appendChatLine(std::string_view line);
    void setPlayers();
    void setResult(const char* result);
    void saveIfModified();
    void flipColourToPlay();
    void takeBack(int count);
    void ignore(std::string_view what, std::string_view why);
    void sendCommand(Word word, int arg = 0, int x = 0, int y = 0);

    void onCommand(const Command& c);
    void onMarker(Marker marker, const std::string& text);
    void onChat(const std::string& text);
    void onBlock(const Message& message);
    void onNetPlay(const Command& c);
    void onUndoRequest();
    void onResumeRequest();
    void resumeWithFile();
    void helloCompleted();

    bool canEndLike() const;
    bool canUndo() const;
    bool canSelectStone() const;

    BoardEditor& editor_;
    NetGameHost& host_;

    Role role_ = Role::None;
    bool helloDone_ = false;
    std::string ownName_;
    std::string peerName_;
    std::string localAddress_;
    std::string peerAddress_;
    std::string chat_;

    NetGameState state_ = NetGameState::Idle;
    int myColour_ = 1;
    bool myTurn_ = false;
    bool mayChoose_ = false;
    bool noMoveYet_ = true;
    int firstColour_ = 1;
    bool undoPending_ = false;
    Resume resume_ = Resume::None;
    bool applyingPeer_ = false;  // a change of the peer or of the protocol is under way
    // This side resigned or adjourned: its state stays Playing, yet the
    // peer (now Idle) may start a new game or a resume.
    bool closedHere_ = false;
    std::string date_;
    int waitingTicks_ = 0;
};

}  // namespace vanto::net
