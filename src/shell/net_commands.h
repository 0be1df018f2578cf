#pragma once
// NetCommands: network play in the window. It answers the Network menu
// (Listen, Connect, Exit Network and the game commands), runs the set-up
// and join dialogs, shows the connect progress with a Cancel and asks the
// retry question when a connect fails, and while a session lasts puts the
// network page into the variation-tree pane, turns the comment pane into
// the chat pane (plain text, never written into the record) and the phrase
// box into chat mode with the "NetInput.txt" phrases.

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <memory>
#include <optional>

#include "base/command_state.h"
#include "network/net_assistant.h"

namespace vanto {
class BoardEditor;
class UserPrompt;
}  // namespace vanto
namespace vanto::base_ui {
class DialogHost;
}
namespace vanto::board_ui {
class RecordTextPanes;
}
namespace vanto::net_ui {
class NetPlay;
class NetworkPage;
}  // namespace vanto::net_ui

namespace vanto::shell {

class CQuilvaneDoc;
class MainWindow;

class NetCommands : public QObject, public CommandStateProvider {
    Q_OBJECT
public:
    struct Parts {
        BoardEditor& editor;
        CQuilvaneDoc& document;
        MainWindow& window;
        UserPrompt& prompt;
        base_ui::DialogHost& dialogs;
        board_ui::RecordTextPanes& panes;
    };
    explicit NetCommands(const Parts& parts, QObject* parent = nullptr);
    ~NetCommands() override;

    std::optional<CommandState> commandState(int id) const override;
    bool executeCommand(int id) override;

    // One tick of the view timer: the waiting indicator and the page.
    void tick();
    // The net play assistant's tick: opens a record newly saved into the
    // watched folder, shows its last move and brings the window to the front.
    void assistantTick();
    bool assistantOn() const { return assistantOn_; }
    net::FolderWatch& folderWatch() { return watch_; }
    // The port to listen on and to connect to: 5677 unless GoSet.ini says
    // otherwise ("Port" in "[Network]").
    void setPort(quint16 port) { port_ = port; }
    quint16 port() const { return port_; }

    // Set up / join without the dialogs (the dialogs end in these).
    bool setUp(const QString& name);
    void join(const QString& name, const QString& address);
    void exitNetwork();

    net_ui::NetPlay& play() { return *play_; }
    net_ui::NetworkPage* page() const { return page_; }
    QProgressDialog* connectProgress() const { return progress_; }

private:
    void toggleAssistant();
    void enterSessionUi();
    void leaveSessionUi();
    void showChat();
    void refreshPage();
    void onConnectFailed();
    void closeProgress();
    bool inNetworkMode() const;

    BoardEditor& editor_;
    CQuilvaneDoc& doc_;
    MainWindow& window_;
    UserPrompt& prompt_;
    base_ui::DialogHost& dialogs_;
    board_ui::RecordTextPanes& panes_;
    std::unique_ptr<net_ui::NetPlay> play_;
    net_ui::NetworkPage* page_ = nullptr;
    QPointer<QProgressDialog> progress_;
    quint16 port_ = 5677;
    QString joinName_;
    QString joinAddress_;
    bool sessionUi_ = false;
    bool assistantOn_ = false;
    net::FolderWatch watch_;
};

}  // namespace vanto::shell
