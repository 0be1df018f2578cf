/*
 * Builds the network-play dialogs and parses the peer address the user types. Each dialog is a
 * form of named line edits, read back through its accessors, with an OK/Cancel box wired to accept
 * and reject. parsePeerAddress splits the text into host and port. It accepts a bracketed IPv6
 * address with an optional port, host:port with a single colon, or a bare host. It marks the
 * result ok only when the host is a valid address or host name and any port is in range.
 */
#include "network/ui/network_dialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace vanto::net_ui {

namespace {

QDialogButtonBox* okCancel(QDialog* dialog) {
    // Parented to the dialog, which owns the box and deletes it with itself.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QLineEdit* readOnly(const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setReadOnly(true);
    return edit;
}

bool isHostName(const QString& text) {
    // Compiled once and reused. It takes labels of 1 to 63 letters, digits or hyphens that neither
    // start nor end with a hyphen, joined by dots, at most 253 characters in all, with an optional
    // trailing dot. For example, "go-server.local" matches and "-a.b" does not.
    static const QRegularExpression name(
        QStringLiteral("^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\.?$"));
    return name.match(text).hasMatch();
}

}  // namespace

SetupGameDialog::SetupGameDialog(const QString& localAddress, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Network Play  Setup The Game"));
    auto* form = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName("name");
    // Names are capped at 64 characters.
    name_->setMaxLength(64);
    form->addRow(tr("Your Name"), name_);
    form->addRow(tr("Local IP Address"), readOnly(localAddress, this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancel(this));
}

QString SetupGameDialog::name() const { return name_->text(); }

JoinGameDialog::JoinGameDialog(const QString& localAddress, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Network Play Join The Game"));
    auto* form = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName("name");
    name_->setMaxLength(64);
    address_ = new QLineEdit(this);
    address_->setObjectName("address");
    form->addRow(tr("Your Name"), name_);
    form->addRow(tr("Local IP Address"), readOnly(localAddress, this));
    form->addRow(tr("Connecting IP Address"), address_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancel(this));
}

QString JoinGameDialog::name() const { return name_->text(); }
QString JoinGameDialog::address() const { return address_->text().trimmed(); }

AssistantFolderDialog::AssistantFolderDialog(const QString& folder, std::function<QString()> chooseFolder,
                                             QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Software Save Record File Folder"));
    folder_ = new QLineEdit(folder, this);
    folder_->setObjectName("folder");
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    // chooseFolder may be empty; an empty result leaves the field as it was.
    connect(browse, &QPushButton::clicked, this, [this, chooseFolder] {
        const QString chosen = chooseFolder ? chooseFolder() : QString();
        if (!chosen.isEmpty()) folder_->setText(chosen);
    });
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Directory"), this));
    row->addWidget(folder_, 1);
    row->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(okCancel(this));
}

QString AssistantFolderDialog::folder() const { return folder_->text(); }

PeerAddress parsePeerAddress(const QString& text, quint16 defaultPort) {
    PeerAddress out;
    QString host = text.trimmed();
    QString port;
    // For a bracketed host, the text after ']' must be empty or a ':' and a port: "[::1]:6000"
    // gives host ::1 and port 6000. A single colon with no brackets means host:port. A bare IPv6
    // address has several colons, so it stays whole and takes the default port.
    if (host.startsWith('[')) {
        const qsizetype close = host.indexOf(']');
        // Returns before either port or host is set.
        if (close < 0) return out;
        const QString rest = host.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(':')) return out;
            port = rest.mid(1);
        }
        host = host.mid(1, close - 1);
    } else if (host.count(':') == 1) {
        port = host.section(':', 1);
        host = host.section(':', 0, 0);
    }
    // The default port applies when none was given.
    out.port = defaultPort;
    if (!port.isEmpty()) {
        bool ok = false;
        const uint value = port.toUInt(&ok);
        // A port that is not a number or lies outside 1 to 65535 fails, for example "host:0" or
        // "host:70000", and host is then left unset.
        if (!ok || value < 1 || value > 65535) return out;
        out.port = static_cast<quint16>(value);
    }
    QHostAddress address;
    // setAddress accepts IPv4 and IPv6 literals, and anything else must pass the host-name
    // pattern. An empty host, as from ":6000", fails here.
    if (!address.setAddress(host) && !isHostName(host)) return out;
    out.host = host;
    out.ok = !host.isEmpty();
    return out;
}

}  // namespace vanto::net_ui
