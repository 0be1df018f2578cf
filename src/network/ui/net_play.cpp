/*
 * Connects a NetSession's signals to a NetGame and acts as the game's host. Sends go straight to
 * the session, and the record block goes through sendLater. Saving, loading, chat updates and
 * reports go to the optional hooks, and each is skipped when its hook is empty. Addresses are
 * given to the game before accepted or connected, so the game knows them when it reacts. Every
 * session event except a failed connect ends with changed.
 */
#include "network/ui/net_play.h"

#include "board/board_editor.h"

namespace vanto::net_ui {

NetPlay::NetPlay(BoardEditor& editor, UserPrompt& prompt, Hooks hooks, QObject* parent)
    : QObject(parent), editor_(editor), prompt_(prompt), hooks_(std::move(hooks)), game_(editor, *this) {
    connect(&session_, &NetSession::accepted, this, [this] {
        game_.setAddresses(session_.localAddress().toStdString(), session_.peerAddress().toStdString());
        game_.accepted();
        emit changed();
    });
    connect(&session_, &NetSession::connected, this, [this] {
        game_.setAddresses(session_.localAddress().toStdString(), session_.peerAddress().toStdString());
        game_.connected();
        emit changed();
    });
    connect(&session_, &NetSession::connectFailed, this, [this](const QString& reason) {
        report("connect-failed", reason.toStdString());
        emit connectFailed(reason);
    });
    connect(&session_, &NetSession::messageReceived, this, [this](const net::Message& m) {
        game_.receive(m);
        emit changed();
    });
    connect(&session_, &NetSession::peerClosed, this, [this] {
        game_.ended();
        emit peerClosed();
        emit changed();
    });
}

// Closing first cuts and aborts the sockets before the members are destroyed.
NetPlay::~NetPlay() { session_.close(); }

bool NetPlay::listen(const std::string& ownName, quint16 port, QString* error) {
    if (!session_.listen(port, error)) return false;
    // Setup starts only once the port is bound. On failure the game is left untouched and error
    // holds the reason.
    game_.startSetup(ownName, NetSession::localHostAddress().toStdString());
    emit changed();
    return true;
}

void NetPlay::join(const std::string& ownName, const QString& host, quint16 port) {
    // The game enters the join state before the connect begins, because the outcome arrives later
    // through connected or connectFailed.
    game_.startJoin(ownName, NetSession::localHostAddress().toStdString());
    session_.connectTo(host, port);
    emit changed();
}

void NetPlay::exit() {
    session_.close();
    // session_.close emits nothing, so the game is ended here instead of through peerClosed.
    if (game_.active()) game_.ended();
    emit changed();
}

void NetPlay::save() {
    if (hooks_.save) hooks_.save();
}

// Returns false when no load hook is set.
bool NetPlay::loadRecord(const std::string& path) { return hooks_.load && hooks_.load(path); }

void NetPlay::chatChanged() {
    if (hooks_.chatChanged) hooks_.chatChanged();
}

void NetPlay::report(std::string_view name, std::string_view detail) {
    if (hooks_.report) hooks_.report(name, detail);
}

}  // namespace vanto::net_ui
