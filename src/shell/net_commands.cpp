/*
 * Handles the network-play commands and the window changes that a session needs. The constructor
 * gives NetPlay its hooks (save, load, chat), connects NetPlay's signals, reads the port from
 * GoSet.ini and sends phrases chosen in chat mode to the peer. executeCommand runs the set-up and
 * join dialogs, which end in setUp or join, and both of these call enterSessionUi. The ways out
 * that are shown (the peer closing, Cancel, a failed connect without retry, Exit Network) all
 * reach leaveSessionUi. The flag sessionUi_ guards the chat and page updates, and tick and
 * assistantTick do nothing outside their own modes.
 */
#include "shell/net_commands.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTabBar>

#include "app/go_set_ini.h"
#include "app/ui/app_paths.h"
#include "app/ui/app_settings.h"
#include "base/command_ids.h"
#include "base/ui/dialog_host.h"
#include "base/ui/retranslator.h"
#include "board/board_editor.h"
#include "board/ui/record_text_panes.h"
#include "network/phrase_list.h"
#include "network/ui/net_play.h"
#include "network/ui/network_dialogs.h"
#include "network/ui/network_page.h"
#include "record/ui/tree_pane.h"
#include "shell/edit_view.h"
#include "shell/main_window.h"
#include "shell/quilvane_doc.h"

namespace vanto::shell {

namespace {

// The chat phrases of "NetInput.txt", or the built-in ones without it.
QStringList chatPhrases() {
    QFile file(app_ui::resourcePath(QString::fromLatin1(net::phraseFileName(true))));
    std::vector<std::string> phrases;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        phrases = net::parsePhrases(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    } else {
        // When the phrase file is missing or cannot be opened, the built-in phrases are used
        // instead.
        phrases = net::builtinPhrases(true);
    }
    // Each phrase goes in at the top: the box lists them in reverse.
    QStringList list;
    // Prepending reverses the order: phrases a, b, c in the file give the list c, b, a.
    for (const std::string& p : phrases)
        list.prepend(QString::fromUtf8(p.data(), static_cast<qsizetype>(p.size())));
    return list;
}

}  // namespace

NetCommands::NetCommands(const Parts& parts, QObject* parent)
    : QObject(parent),
      editor_(parts.editor),
      doc_(parts.document),
      window_(parts.window),
      prompt_(parts.prompt),
      dialogs_(parts.dialogs),
      panes_(parts.panes) {
    net_ui::NetPlay::Hooks hooks;
    hooks.save = [this] { doc_.save(); };
    hooks.load = [this](const std::string& path) {
        return doc_.openByPath(QString::fromLocal8Bit(path.c_str()));
    };
    hooks.chatChanged = [this] { showChat(); };
    play_ = std::make_unique<net_ui::NetPlay>(editor_, prompt_, std::move(hooks));
    // The port is a setting: "Port" in the section "Network" of GoSet.ini.
    const std::string portText = app_ui::openGoSetIni().readOr("Network", "Port", "");
    // A missing, non-numeric or out-of-range Port keeps the default in port_; for example "0" or
    // "70000" leave it unchanged.
    bool portOk = false;
    const uint port = QString::fromStdString(portText).toUInt(&portOk);
    if (portOk && port >= 1 && port <= 65535) port_ = static_cast<quint16>(port);
    // Each change in the game updates the network page and asks the window to recompute its
    // command states.
    connect(play_.get(), &net_ui::NetPlay::changed, this, [this] {
        refreshPage();
        window_.requestCommandRefresh();
    });
    connect(play_.get(), &net_ui::NetPlay::peerClosed, this, [this] {
        prompt_.message("", tr("Opponent is disconnect  ").toStdString());
        leaveSessionUi();
    });
    connect(play_.get(), &net_ui::NetPlay::connectFailed, this, [this] { onConnectFailed(); });
    // Once the connection is made, the connect progress goes away and the session UI stays.
    connect(&play_->session(), &net_ui::NetSession::connected, this, [this] { closeProgress(); });
    EditView* edit = window_.editView();
    connect(edit, &EditView::phraseChosen, this, [this, edit](const QString& phrase) {
        // Chosen phrases are sent only in chat mode during an active game. After a phrase is sent,
        // the box is emptied for the next one.
        if (!edit->chatMode() || !play_->game().active()) return;
        const QByteArray bytes = phrase.toUtf8();
        play_->game().sendChat(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        edit->phraseBox()->setCurrentIndex(-1);
        edit->phraseBox()->lineEdit()->clear();
    });
}

NetCommands::~NetCommands() {
    // closeProgress first disconnects the progress dialog, so its Cancel handler cannot run
    // against play_ while the object is being destroyed.
    closeProgress();
    play_->session().close();
}

bool NetCommands::inNetworkMode() const {
    return editor_.viewMode() == ViewMode::Network || editor_.viewMode() == ViewMode::NetworkSetup;
}

std::optional<CommandState> NetCommands::commandState(int id) const {
    switch (id) {
        case cmd::kListen:
        // Listen and Connect are enabled only outside the network view modes and with no active
        // game; Exit Network is enabled in exactly the opposite case.
        case cmd::kConnect: return CommandState(!inNetworkMode() && !play_->game().active());
        case cmd::kExitNetwork: return CommandState(inNetworkMode() || play_->game().active());
        // The assistant command is always enabled, and its check mark follows assistantOn_.
        case cmd::kNetPlayAssistant: return CommandState(true, assistantOn_);
        default: break;
    }
    // Without an active game, each command the game knows is reported as disabled, and ids it does
    // not know give nullopt. Exchange Move is the exception and is answered by the game just as it
    // is during a session.
    if (!play_->game().active() && id != cmd::kExchangeMove) {
        // The game commands are there only during a session.
        if (play_->game().commandState(id)) return CommandState(false);
        return std::nullopt;
    }
    return play_->game().commandState(id);
}

bool NetCommands::executeCommand(int id) {
    switch (id) {
        case cmd::kListen: {
            // A disabled Listen or Connect still returns true, but no dialog opens.
            if (!commandState(id)->enabled) return true;
            net_ui::SetupGameDialog dialog(net_ui::NetSession::localHostAddress(), &window_);
            if (dialogs_.runDialog(dialog) == QDialog::Accepted) setUp(dialog.name());
            return true;
        }
        case cmd::kConnect: {
            if (!commandState(id)->enabled) return true;
            net_ui::JoinGameDialog dialog(net_ui::NetSession::localHostAddress(), &window_);
            if (dialogs_.runDialog(dialog) == QDialog::Accepted) join(dialog.name(), dialog.address());
            return true;
        }
        case cmd::kExitNetwork:
            if (commandState(id)->enabled) exitNetwork();
            return true;
        case cmd::kNetPlayAssistant:
            toggleAssistant();
            window_.requestCommandRefresh();
            return true;
        default: break;
    }
    // Ids that neither this class nor the game knows return false. With no game running, a known
    // game id is consumed (true), except Exchange Move, which returns false.
    if (!commandState(id)) return false;
    if (!play_->game().active()) return id != cmd::kExchangeMove;
    // The command states and the page are refreshed after any game command, whether or not the
    // game handled it.
    const bool handled = play_->game().executeCommand(id);
    window_.requestCommandRefresh();
    refreshPage();
    return handled;
}

bool NetCommands::setUp(const QString& name) {
    // If saveModified returns false, no listening starts and false is returned.
    if (!doc_.saveModified()) return false;
    QString error;
    const QByteArray own = name.toUtf8();
    // On failure the message names the port and the error, and the window stays as it was.
    if (!play_->listen(own.toStdString(), port_, &error)) {
        prompt_.message(
            "", tr("Cannot wait for the opponent on port %1: %2").arg(port_).arg(error).toStdString());
        return false;
    }
    editor_.setModified(false);
    enterSessionUi();
    return true;
}

void NetCommands::join(const QString& name, const QString& address) {
    // port_ is passed as the port to use for the address.
    const net_ui::PeerAddress peer = net_ui::parsePeerAddress(address, port_);
    if (!peer.ok) {
        prompt_.message("", tr("IP Address you entry is no correct, please re-enter  \r\n"
                               "If you are no connect into Internet, will show this message as well  ")
                                .toStdString());
        return;
    }
    if (!doc_.saveModified()) return;
    editor_.setModified(false);
    // Name and address are kept so that onConnectFailed can retry the same join.
    joinName_ = name;
    joinAddress_ = address;
    play_->join(name.toUtf8().toStdString(), peer.host, peer.port);
    enterSessionUi();
    // Any earlier progress dialog is closed before a new one is made, so there is at most one at a
    // time.
    closeProgress();
    // With a range of 0 to 0 the dialog shows a busy indicator, and a minimum duration of 0 shows
    // it at once.
    progress_ =
        new QProgressDialog(tr("Connecting to Opponent computer......"), tr("Cancel"), 0, 0, &window_);
    progress_->setObjectName("connectProgress");
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(0);
    // Cancel drops the pending connect, leaves the game and puts the normal UI back.
    connect(progress_, &QProgressDialog::canceled, this, [this] {
        play_->session().cancelConnect();
        play_->exit();
        leaveSessionUi();
    });
    progress_->show();
}

void NetCommands::onConnectFailed() {
    closeProgress();
    const bool retry =
        prompt_.askYesNo("", tr("Connecting to Opponent computer fail. Please check whether now your "
                                "computer is connect into Internet or "
                                "Opponent already setup the game.\r\nRetry To Make Connection?")
                                 .toStdString());
    if (retry) {
        // A retry calls join again with the stored name and address. Because sessionUi_ is still
        // set, enterSessionUi only refreshes the chat, and a new progress dialog opens.
        join(joinName_, joinAddress_);
        return;
    }
    play_->exit();
    leaveSessionUi();
    // The comment pane is emptied after the session UI has gone, so the chat text does not stay in
    // it.
    window_.editView()->commentEdit()->clear();
}

void NetCommands::closeProgress() {
    if (!progress_) return;
    // Disconnecting first matters because closing a QProgressDialog emits canceled, which would
    // otherwise run the Cancel handler.
    progress_->disconnect(this);
    progress_->close();
    // deleteLater is used because closeProgress can run inside the dialog's own canceled signal,
    // reached through the Cancel handler and leaveSessionUi.
    progress_->deleteLater();
    progress_ = nullptr;
}

void NetCommands::exitNetwork() {
    closeProgress();
    play_->exit();
    leaveSessionUi();
}

void NetCommands::enterSessionUi() {
    // A second call, for example during a retry, only refreshes the chat.
    if (sessionUi_) {
        showChat();
        return;
    }
    sessionUi_ = true;
    // The comment pane is lent to the chat and made read-only, and the phrase box gets the chat
    // phrases in place of the normal ones.
    panes_.setCommentPaneBorrowed(true);
    EditView* edit = window_.editView();
    edit->commentEdit()->setReadOnly(true);
    edit->setChatMode(true);
    edit->setPhrases(chatPhrases());
    record_ui::TreePane* pane = window_.treePane();
    // The page and its Retranslator are made once and kept across sessions; later sessions only
    // insert the tab again.
    if (!page_) {
        page_ = new net_ui::NetworkPage([this](int id) { return window_.commandState(id); },
                                        [this](int id) { window_.dispatchCommand(id); });
        // The tab's text follows the language while the page is shown.
        auto* texts = new base_ui::Retranslator(page_);
        // The Retranslator belongs to the page. It renames the tab and refreshes the page when the
        // language changes.
        texts->add([this, pane] {
            pane->setTabText(pane->indexOf(page_), tr("Network"));
            refreshPage();
        });
    }
    // The page goes in as the third tab, and the disabled tab bar keeps the user on it for the
    // whole session.
    pane->insertTab(2, page_, tr("Network"));
    pane->setCurrentWidget(page_);
    pane->tabBar()->setEnabled(false);
    showChat();
    refreshPage();
    window_.requestCommandRefresh();
}

void NetCommands::leaveSessionUi() {
    closeProgress();
    if (!sessionUi_) return;
    sessionUi_ = false;
    record_ui::TreePane* pane = window_.treePane();
    pane->tabBar()->setEnabled(true);
    const int index = pane->indexOf(page_);
    // indexOf gives -1 when the page is not in the pane, and then nothing is removed. The page
    // itself is kept for the next session.
    if (index >= 0) pane->removeTab(index);
    pane->setCurrentIndex(0);
    EditView* edit = window_.editView();
    edit->setChatMode(false);
    // The normal phrases from "Input.txt" replace the chat phrases.
    edit->setPhrases(EditView::loadPhrases(app_ui::resourcePath("Input.txt")));
    edit->commentEdit()->setReadOnly(false);
    panes_.setCommentPaneBorrowed(false);
    // The view is switched back to Normal only when it is still in one of the network modes.
    if (inNetworkMode()) editor_.setViewMode(ViewMode::Normal);
    window_.requestCommandRefresh();
}

void NetCommands::showChat() {
    if (!sessionUi_) return;
    QPlainTextEdit* pane = window_.editView()->commentEdit();
    const std::string& chat = play_->game().chatLog();
    // Peer text is shown as plain text, never as markup.
    pane->setPlainText(QString::fromUtf8(chat.data(), static_cast<qsizetype>(chat.size())));
    pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
}

void NetCommands::refreshPage() {
    // Nothing happens before the first session or between sessions.
    if (!page_ || !sessionUi_) return;
    page_->refresh(QString::fromStdString(play_->game().turnText()));
}

void NetCommands::toggleAssistant() {
    // Turning the assistant off takes effect at once. Turning it on always asks for the folder,
    // and it turns on even when that dialog is cancelled, keeping the folder it had before.
    if (assistantOn_) {
        assistantOn_ = false;
        return;
    }
    GoSetIni ini = app_ui::openGoSetIni();
    // The folder is read from NetAssPath in GoSet.ini only while none is set yet.
    if (watch_.folder().empty()) watch_.setFolder(ini.readOr("FilePath", "NetAssPath", ""));
    net_ui::AssistantFolderDialog dialog(
        QString::fromStdString(watch_.folder().string()),
        [this] {
            const std::optional<std::string> folder =
                prompt_.chooseFolder(tr("Select table of content").toStdString());
            return folder ? QString::fromStdString(*folder) : QString();
        },
        &window_);
    if (dialogs_.runDialog(dialog) == QDialog::Accepted) {
        const std::string folder = dialog.folder().toStdString();
        watch_.setFolder(folder);
        // The chosen folder is written back under NetAssPath, and the result of saving is ignored.
        ini.write("FilePath", "NetAssPath", folder);
        (void)ini.save();
    }
    assistantOn_ = true;
}

void NetCommands::assistantTick() {
    if (!assistantOn_) return;
    const std::optional<std::filesystem::path> file = watch_.check();
    // Nothing happens when the watch offers no file or when opening the file fails.
    if (!file) return;
    if (!doc_.openByPath(QString::fromStdString(file->string()))) return;
    editor_.lastMove();
    window_.showMaximized();
    window_.raise();
    window_.activateWindow();
}

void NetCommands::tick() {
    // Only in the Network and NetworkSetup view modes does the game get a tick and the page get
    // refreshed.
    if (!inNetworkMode()) return;
    play_->game().tick();
    refreshPage();
}

}  // namespace vanto::shell
