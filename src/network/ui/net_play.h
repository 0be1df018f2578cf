#pragma once
// NetPlay: a network game put together: the session (sockets) and the game
// (state machine over the board editor), with the hooks that the window and
// the command-line peer fill in differently (saving, loading, the chat pane,
// progress reports). QtCore and QtNetwork only.

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "network/net_game.h"
#include "network/ui/net_session.h"

namespace vanto {
class BoardEditor;
class UserPrompt;
}  // namespace vanto

namespace vanto::net_ui {

class NetPlay : public QObject, public net::NetGameHost {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> save;
        std::function<bool(const std::string&)> load;
        std::function<void()> chatChanged;
        std::function<void(std::string_view, std::string_view)> report;
    };

    NetPlay(BoardEditor& editor, UserPrompt& prompt, Hooks hooks, QObject* parent = nullptr);
    ~NetPlay() override;

    net::NetGame& game() { return game_; }
    const net::NetGame& game() const { return game_; }
    NetSession& session() { return session_; }

    // Set up the game: listen and wait for the peer.
    bool listen(const std::string& ownName, quint16 port, QString* error = nullptr);
    // Join the game: connect in the background (connectFailed on failure).
    void join(const std::string& ownName, const QString& host, quint16 port);
    // Leave the session: both sockets close, nothing is sent.
    void exit();
    bool inSession() const { return game_.active(); }

    // NetGameHost
    void send(std::string bytes) override { session_.send(std::move(bytes)); }
    void sendBlockLater(std::string bytes) override {
        session_.sendLater(std::move(bytes), net::kBlockDelayMs);
    }
    UserPrompt& prompt() override { return prompt_; }
    void save() override;
    bool loadRecord(const std::string& path) override;
    void chatChanged() override;
    void report(std::string_view name, std::string_view detail) override;

signals:
    void connectFailed(const QString& reason);
    // The connection is gone (peer closed); the session has ended.
    void peerClosed();
    // A message was handled or the session changed: views refresh.
    void changed();

private:
    BoardEditor& editor_;
    UserPrompt& prompt_;
    Hooks hooks_;
    NetSession session_;
    net::NetGame game_;
};

}  // namespace vanto::net_ui
