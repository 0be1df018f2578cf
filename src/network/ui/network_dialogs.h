#pragma once
// The two dialogs of network play: "Network Play  Setup The Game" (your
// name, the local address) and "Network Play Join The Game" (your name, the
// local address, the address to connect to). The address may be a dotted
// IPv4 address, an IPv6 address or a host name, with ":port" after it
// ("[v6]:port" for IPv6).

#include <QDialog>
#include <QString>
#include <functional>

class QLineEdit;

namespace vanto::net_ui {

class SetupGameDialog : public QDialog {
    Q_OBJECT
public:
    SetupGameDialog(const QString& localAddress, QWidget* parent = nullptr);
    QString name() const;
    QLineEdit* nameEdit() const { return name_; }

private:
    QLineEdit* name_ = nullptr;
};

class JoinGameDialog : public QDialog {
    Q_OBJECT
public:
    JoinGameDialog(const QString& localAddress, QWidget* parent = nullptr);
    QString name() const;
    QString address() const;
    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* addressEdit() const { return address_; }

private:
    QLineEdit* name_ = nullptr;
    QLineEdit* address_ = nullptr;
};

// "Software Save Record File Folder": the folder the net play assistant
// watches; "..." asks for a folder through chooseFolder.
class AssistantFolderDialog : public QDialog {
    Q_OBJECT
public:
    AssistantFolderDialog(const QString& folder, std::function<QString()> chooseFolder,
                          QWidget* parent = nullptr);
    QString folder() const;
    QLineEdit* folderEdit() const { return folder_; }

private:
    QLineEdit* folder_ = nullptr;
};

// A host and port read from the address text; ok is false when the text is
// no address and no host name.
struct PeerAddress {
    bool ok = false;
    QString host;
    quint16 port = 0;
};
PeerAddress parsePeerAddress(const QString& text, quint16 defaultPort);

}  // namespace vanto::net_ui
