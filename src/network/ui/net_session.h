#pragma once
// NetSession: the TCP side of network play. It listens (port 5677 unless
// told otherwise, backlog 5) and accepts one peer, or connects to a host
// name, an IPv4 or an IPv6 address in the background; it moves bytes
// without ever blocking the event loop, cuts what arrives into messages
// (NetFramer) and hands them on one at a time: a message that arrives
// while one is being handled (a question to the user is open) waits for it.
//
// Messages go out whole and in order. A message that is not a command
// (chat, a marker with its text, the record block) is followed by a pause
// before the next one, so the peer can tell where its text ends; the bytes
// on the wire are the protocol's own. Uses QtCore and QtNetwork only, so
// the command-line peer runs it too.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <string>

#include "network/net_framer.h"

class QTcpServer;
class QTcpSocket;

namespace vanto::net_ui {

class NetSession : public QObject {
    Q_OBJECT
public:
    explicit NetSession(QObject* parent = nullptr);
    ~NetSession() override;

    // Starts listening on every local address; false with the reason when
    // the port cannot be had.
    bool listen(quint16 port, QString* error = nullptr);
    quint16 listeningPort() const;
    // Connects in the background: connected() or connectFailed() follows.
    void connectTo(const QString& host, quint16 port);
    // Gives up a connect under way (no signal follows).
    void cancelConnect();
    // Closes the connection and the listening socket; nothing is sent.
    void close();

    bool isListening() const;
    bool isConnected() const;
    bool isConnecting() const;
    // The addresses of the connection as text ("" when there is none).
    QString localAddress() const;
    QString peerAddress() const;

    // One message to the peer.
    void send(std::string bytes);
    // One message after delayMs (the record block after its marker).
    void sendLater(std::string bytes, int delayMs);

    // The first local address of this machine that is not loopback, as text.
    static QString localHostAddress();

signals:
    void accepted();
    void connected();
    void connectFailed(const QString& reason);
    void messageReceived(const vanto::net::Message& message);
    void peerClosed();

private:
    void onNewConnection();
    void adopt(QTcpSocket* socket);
    void onReadyRead();
    void onDisconnected();
    void deliver();
    void armFramerTimer();
    void flushOutgoing();
    int64_t nowMs() const { return clock_.elapsed(); }

    QTcpServer* server_ = nullptr;
    QPointer<QTcpSocket> socket_;
    bool connecting_ = false;
    bool wasConnected_ = false;
    net::NetFramer framer_;
    QElapsedTimer clock_;
    QTimer framerTimer_;
    QTimer sendTimer_;
    std::deque<net::Message> incoming_;
    bool delivering_ = false;
    std::deque<std::string> outgoing_;
    int64_t holdUntilMs_ = 0;  // no message goes out before this time
};

// The pause after a message that is not a command.
constexpr int kSendPauseMs = net::kQuietMs + 150;

}  // namespace vanto::net_ui
