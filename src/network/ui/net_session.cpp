/*
 * Owns the TCP server and the single peer socket, and turns socket events into the signals NetPlay
 * uses. Incoming bytes pass through framer_, which may hold a message until a quiet time has
 * passed; framerTimer_ wakes deliver at the framer's deadline. deliver queues messages in
 * incoming_ and emits them one by one, and delivering_ stops a nested call from emitting out of
 * turn. Outgoing messages wait in outgoing_ until flushOutgoing writes them. After any non-command
 * it holds back until holdUntilMs_, and sendTimer_ restarts the queue. close resets all of this
 * state and stops both timers.
 */
#include "network/ui/net_session.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>

namespace vanto::net_ui {

NetSession::NetSession(QObject* parent) : QObject(parent) {
    // clock_ must run before any nowMs call, because the framer deadlines and the send hold both
    // use its elapsed milliseconds.
    clock_.start();
    framerTimer_.setSingleShot(true);
    sendTimer_.setSingleShot(true);
    connect(&framerTimer_, &QTimer::timeout, this, [this] { deliver(); });
    connect(&sendTimer_, &QTimer::timeout, this, [this] { flushOutgoing(); });
}

NetSession::~NetSession() { close(); }

bool NetSession::listen(quint16 port, QString* error) {
    // A second listen replaces the earlier server.
    delete server_;
    server_ = new QTcpServer(this);
    server_->setListenBacklogSize(net::kListenBacklog);
    connect(server_, &QTcpServer::newConnection, this, &NetSession::onNewConnection);
    if (!server_->listen(QHostAddress::Any, port)) {
        if (error) *error = server_->errorString();
        delete server_;
        server_ = nullptr;
        return false;
    }
    return true;
}

quint16 NetSession::listeningPort() const { return server_ ? server_->serverPort() : 0; }

bool NetSession::isListening() const { return server_ && server_->isListening(); }
bool NetSession::isConnected() const {
    // During a connect, socket_ holds the pending socket, so connecting_ keeps it from counting as
    // connected.
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState && !connecting_;
}
bool NetSession::isConnecting() const { return connecting_; }

void NetSession::onNewConnection() {
    QTcpSocket* socket = server_ ? server_->nextPendingConnection() : nullptr;
    if (!socket) return;
    // One peer only: the listening socket goes once the first one is in.
    server_->close();
    // deleteLater is used rather than delete because this runs inside the server's own
    // newConnection signal.
    server_->deleteLater();
    server_ = nullptr;
    adopt(socket);
    emit accepted();
}

void NetSession::adopt(QTcpSocket* socket) {
    // A different earlier socket is dropped with its signals cut, so it cannot reach the new
    // socket's state.
    if (socket_ && socket_ != socket) {
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
    }
    socket_ = socket;
    socket_->setParent(this);
    wasConnected_ = true;
    // Framing, both queues and the send hold start fresh for each socket.
    framer_.reset();
    incoming_.clear();
    outgoing_.clear();
    holdUntilMs_ = 0;
    connect(socket_, &QTcpSocket::readyRead, this, &NetSession::onReadyRead);
    connect(socket_, &QTcpSocket::disconnected, this, &NetSession::onDisconnected);
    // Bytes that arrived before readyRead was connected would otherwise wait until the next
    // readyRead.
    if (socket_->bytesAvailable() > 0) onReadyRead();
}

void NetSession::connectTo(const QString& host, quint16 port) {
    close();
    auto* socket = new QTcpSocket(this);
    connecting_ = true;
    // socket_ holds the pending socket so cancelConnect and close can abort it. The lambdas
    // compare against it to ignore a socket that has since been replaced.
    socket_ = socket;
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        if (socket != socket_) return;
        connecting_ = false;
        // The connect handlers are cut so a later error is not taken for a failed connect. adopt
        // then installs the read and disconnect handlers.
        socket->disconnect(this);
        socket_ = nullptr;
        adopt(socket);
        emit connected();
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
        // Errors after the connect has finished are left to onDisconnected.
        if (socket != socket_ || !connecting_) return;
        connecting_ = false;
        const QString reason = socket->errorString();
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        socket_ = nullptr;
        emit connectFailed(reason);
    });
    socket->connectToHost(host, port);
}

void NetSession::cancelConnect() {
    if (!connecting_) return;
    connecting_ = false;
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
        socket_ = nullptr;
    }
}

void NetSession::close() {
    connecting_ = false;
    // Clearing this keeps onDisconnected from reporting peerClosed for a socket closed here.
    wasConnected_ = false;
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
        socket_ = nullptr;
    }
    if (server_) {
        server_->close();
        server_->deleteLater();
        server_ = nullptr;
    }
    framer_.reset();
    incoming_.clear();
    outgoing_.clear();
    framerTimer_.stop();
    sendTimer_.stop();
}

void NetSession::onDisconnected() {
    // Only an adopted socket reports a close, and a second disconnected is ignored.
    if (!wasConnected_) return;
    // What arrived before the close is still handled.
    framer_.feed({}, nowMs());
    // An empty feed, then a take at a time kQuietMs ahead, releases at once any messages still
    // waiting for their quiet time.
    for (net::Message& m : framer_.take(nowMs() + net::kQuietMs)) incoming_.push_back(std::move(m));
    wasConnected_ = false;
    if (socket_) {
        socket_->disconnect(this);
        socket_->deleteLater();
        socket_ = nullptr;
    }
    deliver();
    // Emitted after the remaining messages have been passed to deliver.
    emit peerClosed();
}

QString NetSession::localAddress() const { return socket_ ? socket_->localAddress().toString() : QString(); }
QString NetSession::peerAddress() const { return socket_ ? socket_->peerAddress().toString() : QString(); }

QString NetSession::localHostAddress() {
    // The first non-loopback IPv4 address in interface order is chosen. Failing that, the first
    // address from looking up the host name, of any protocol, is used; failing both, the result is
    // empty.
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol) return a.toString();
    }
    // QHostInfo::fromName is a blocking lookup.
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    if (!info.addresses().isEmpty()) return info.addresses().first().toString();
    return {};
}

void NetSession::onReadyRead() {
    if (!socket_) return;
    const QByteArray bytes = socket_->readAll();
    framer_.feed(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), nowMs());
    deliver();
}

void NetSession::deliver() {
    for (net::Message& m : framer_.take(nowMs())) incoming_.push_back(std::move(m));
    armFramerTimer();
    if (delivering_) return;  // the message being handled finishes first
    delivering_ = true;
    // A handler may destroy this session, so alive is checked after each emit before any member is
    // touched.
    QPointer<NetSession> alive(this);
    while (!incoming_.empty()) {
        const net::Message m = std::move(incoming_.front());
        incoming_.pop_front();
        emit messageReceived(m);
        if (!alive) return;
    }
    delivering_ = false;
}

void NetSession::armFramerTimer() {
    const int64_t deadline = framer_.deadline();
    if (deadline < 0) {
        framerTimer_.stop();
        return;
    }
    // One extra millisecond makes the timer fire after the deadline. A deadline already past gives
    // a 1 ms timer.
    framerTimer_.start(static_cast<int>(std::max<int64_t>(0, deadline - nowMs()) + 1));
}

void NetSession::send(std::string bytes) {
    // Messages given while there is no connection are dropped, not queued.
    if (!socket_ || connecting_) return;
    outgoing_.push_back(std::move(bytes));
    flushOutgoing();
}

void NetSession::sendLater(std::string bytes, int delayMs) {
    // The socket is captured so that a block scheduled for one connection is dropped if that
    // connection changes or closes before the delay ends.
    QPointer<QTcpSocket> socket = socket_;
    QTimer::singleShot(delayMs, this, [this, socket, bytes = std::move(bytes)]() mutable {
        if (socket && socket == socket_) send(std::move(bytes));
    });
}

void NetSession::flushOutgoing() {
    while (!outgoing_.empty() && socket_) {
        const int64_t now = nowMs();
        if (now < holdUntilMs_) {
            // The +1 makes the retry land after the hold ends: with 40 ms left, a 41 ms timer
            // starts.
            sendTimer_.start(static_cast<int>(holdUntilMs_ - now) + 1);
            return;
        }
        const std::string bytes = std::move(outgoing_.front());
        outgoing_.pop_front();
        socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
        // Only non-commands set the hold. Commands go back to back, but any message queued after a
        // chat line waits kSendPauseMs after it.
        if (!net::parseCommand(bytes)) holdUntilMs_ = nowMs() + kSendPauseMs;
    }
}

}  // namespace vanto::net_ui
