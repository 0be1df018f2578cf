/*
 * Drives one side of a network game by checking each framed peer message and each local network
 * command against the session and game fields, then changing the board record through the editor.
 * Session calls (startSetup or startJoin, then accepted or connected, then ended) set the role,
 * view mode and chat log. receive() sends each peer message to onMarker, onChat, onBlock or
 * onCommand. Commands and chat count only after the hello exchange: the joining side receives
 * Hello and replies, and the set-up side receives HelloReply. applyingPeer_ is raised around every
 * tree change made for the peer or the protocol, so editorChanged forwards only the user's own
 * stones as NetPlay commands.
 */
#include "network/net_game.h"

#include <ctime>

#include "base/ui_text.h"
#include "board/board_position.h"
#include "network/record_block.h"

namespace vanto::net {

namespace {

// The record files a resumed game can start from, with the names in the
// user's language.
std::string resumeFilter() {
    // Each entry is a shown name followed by its pattern list, each part ended by '|', and a final
    // '||' closes the filter. Only the names go through uiText; the patterns stay fixed.
    return uiText("Network", "All Go Files") +
           "(*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib)|*.sgf;*.mgt;*.vlo;*.ngf;"
           "*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib|" +
           uiText("Network", "SGF MGT VLO Files") + "(*.sgf;*.mgt;*.vlo)|*.sgf;*.mgt;*.vlo|" +
           uiText("Network", "NGF UGF Files") + "(*.ugf;*.ngf)|*.ugf;*.ngf|" +
           uiText("Network", "BDX GOS Files") + "(*.bdx;*.gos)|*.bdx;*.gos|" +
           uiText("Network", "IGO ISHI Files") + "(*.igo;*.go)|*.igo;*.go|" +
           uiText("Network", "MAN GIB Files") + "(*.man;*.gib)|*.man;*.gib|" +
           uiText("Network", "All Files") + "(*.*)|*.*||";
}

// Gives the local date as zero-padded year, month and day joined by dots, which fits the 32-byte
// buffer with room to spare; localtime_r is the reentrant POSIX form.
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y.%m.%d", &local);
    return text;
}

// Keeps the first limit bytes, counting bytes rather than characters; substr clamps, so a shorter
// text comes back whole.
std::string bounded(std::string_view text, size_t limit) { return std::string(text.substr(0, limit)); }

// Every value other than 1 maps to 1: flipped(1) is 0, flipped(0) is 1 and flipped(2) is also 1.
int flipped(int colour) { return colour == 1 ? 0 : 1; }

}  // namespace

// The return after the switch covers values outside the three enumerators, such as a NetGameState
// cast from 2.
const char* stateName(NetGameState state) {
    switch (state) {
        case NetGameState::Playing: return "Playing";
        case NetGameState::Negotiating: return "Negotiating";
        case NetGameState::Idle: return "Idle";
    }
    return "Idle";
}

// NetGame registers itself so that editorChanged sees every editor change; it holds the editor by
// reference, so the editor must outlive it.
NetGame::NetGame(BoardEditor& editor, NetGameHost& host) : editor_(editor), host_(host) {
    editor_.addObserver(this);
}

NetGame::~NetGame() { editor_.removeObserver(this); }

// --- helpers ---------------------------------------------------------------

bool NetGame::inGame() const { return helloDone_ && editor_.viewMode() == ViewMode::Network; }

// The editor gets the flag on every call, but the host hears a "turn" report only when the value
// actually changes.
void NetGame::setMyTurn(bool turn) {
    const bool changed = turn != myTurn_;
    myTurn_ = turn;
    editor_.setUsersTurn(turn);
    if (changed) host_.report("turn", turn ? "mine" : "peer");
}

// As with setMyTurn, the host gets a "state" report only on a real change.
void NetGame::setState(NetGameState state) {
    const bool changed = state != state_;
    state_ = state;
    if (changed) host_.report("state", stateName(state));
}

// Lines are joined by CRLF, the line break the chat log uses throughout.
std::string NetGame::ownLines() const {
    return formatText(uiText("Network", "Our Side Name:%1"), {ownName_}) + "\r\n" +
           formatText(uiText("Network", "Local Computer IP Address:%1"), {localAddress_});
}

// Trims from the front so the newest text survives. For example, a 70000-byte text loses its first
// 70000 - 65536 = 4464 bytes.
void NetGame::setChat(std::string text) {
    if (text.size() > kMaxChatLogBytes) text.erase(0, text.size() - kMaxChatLogBytes);
    chat_ = std::move(text);
    host_.chatChanged();
}

// Works on a copy and passes it through setChat, so trimming and the host notification apply to
// each appended line; a CRLF always comes before the new line, even when the log is empty.
void NetGame::appendChatLine(std::string_view line) {
    std::string text = chat_;
    text += "\r\n";
    text += line;
    setChat(std::move(text));
}

void NetGame::ignore(std::string_view what, std::string_view why) {
    std::string detail(what);
    detail += ": ";
    detail += why;
    host_.report("ignored", detail);
}

// The command is built and sent as one message, and the report names only its word.
void NetGame::sendCommand(Word word, int arg, int x, int y) {
    host_.send(buildCommand(word, arg, x, y));
    host_.report("sent", wordText(word));
}

// Black puts this side's name on black; any other value of myColour_ puts it on white.
void NetGame::setPlayers() {
    GameInfo& info = editor_.tree().gameInfo();
    if (myColour_ == kColourBlack) {
        info.blackPlayer = ownName_;
        info.whitePlayer = peerName_;
    } else {
        info.blackPlayer = peerName_;
        info.whitePlayer = ownName_;
    }
}

// Marking the record modified is what lets saveIfModified save the result afterwards.
void NetGame::setResult(const char* result) {
    editor_.tree().gameInfo().result = result;
    editor_.setModified(true);
}

void NetGame::saveIfModified() {
    if (editor_.modified()) host_.save();
}

// Pass on both sides flips the colour to play, so turns alternate even though no stone is added.
void NetGame::flipColourToPlay() {
    editor_.position().setColourToPlay(flipped(editor_.position().colourToPlay()));
}

// Rebuilds an empty 19-line record under applyingPeer_, so the items added here never go to the
// peer. The side that gets asBlack plays black, may choose colours and moves first.
void NetGame::resetNewGame(bool asBlack) {
    applyingPeer_ = true;
    CVariationTree& tree = editor_.tree();
    tree.clear();
    // A new game is a new record: no file name, result or players of the
    // game before, so saving it never writes over that one.
    tree.gameInfo().reset();
    tree.gameInfo().boardSize = 19;
    tree.addRoot();
    tree.addGame("Game Record");
    tree.setExpanded(tree.root(), true);
    tree.gameInfo().date = date_;
    editor_.startNewRecord();
    editor_.setViewMode(ViewMode::Network);
    editor_.selectItem(tree.firstGame());
    applyingPeer_ = false;
    // Reset to black so the choosePlayFirst toggle starts from the same colour on both sides.
    firstColour_ = kColourBlack;
    editor_.position().setColourToPlay(kColourBlack);
    // Cleared after the rebuild so the fresh record does not count as modified, and saveIfModified
    // skips it.
    editor_.setModified(false);
    undoPending_ = false;
    closedHere_ = false;
    setState(NetGameState::Idle);
    noMoveYet_ = true;
    myColour_ = asBlack ? kColourBlack : kColourWhite;
    mayChoose_ = asBlack;
    setMyTurn(asBlack);
    setPlayers();
}

// --- session ---------------------------------------------------------------

void NetGame::startSetup(std::string ownName, std::string_view localAddress) {
    // Resetting waitingTicks_ makes tick's waiting indicator start from an empty row.
    role_ = Role::Setup;
    helloDone_ = false;
    ownName_ = bounded(ownName, kMaxNameBytes);
    localAddress_ = std::string(localAddress);
    editor_.setViewMode(ViewMode::NetworkSetup);
    date_ = today();
    editor_.tree().gameInfo().date = date_;
    waitingTicks_ = 0;
    // The message ends with CRLF so the '>' characters that tick adds form a row of their own.
    setChat(ownLines() + "\r\n\r\n" + uiText("Network", "Waiting oppoent to connect......") + "\r\n");
}

void NetGame::startJoin(std::string ownName, std::string_view localAddress) {
    role_ = Role::Join;
    helloDone_ = false;
    ownName_ = bounded(ownName, kMaxNameBytes);
    localAddress_ = std::string(localAddress);
    editor_.setViewMode(ViewMode::Normal);
    setChat(ownLines() + "\r\n\r\n" + uiText("Network", "Connecting to Opponent computer......"));
}

// Runs only in the waiting view. A '>' is added every 10 ticks, and at tick 600 (after the 60th
// '>') the last 60 characters are dropped, so the row clears each cycle.
void NetGame::tick() {
    if (editor_.viewMode() != ViewMode::NetworkSetup) return;
    ++waitingTicks_;
    if (waitingTicks_ % 10 == 0) setChat(chat_ + ">");
    if (waitingTicks_ > 599) {
        waitingTicks_ = 0;
        std::string text = chat_;
        // A log shorter than 60 bytes is emptied rather than underflowing the size.
        text.resize(text.size() > 60 ? text.size() - 60 : 0);
        setChat(std::move(text));
    }
}

// The listening side takes black, may choose colours and has the first turn. It opens with Hello
// carrying its name; commands still wait until HelloReply sets helloDone_.
void NetGame::accepted() {
    editor_.setViewMode(ViewMode::Network);
    mayChoose_ = true;
    myColour_ = kColourBlack;
    setMyTurn(true);
    host_.send(buildMarker(Marker::Hello, ownName_));
    host_.report("sent", "hello");
}

// The joining side dates the game at connection time and waits without the turn until Hello
// arrives.
void NetGame::connected() {
    date_ = today();
    editor_.tree().gameInfo().date = date_;
    editor_.setViewMode(ViewMode::Network);
    setMyTurn(false);
}

// Clears the session fields and leaves a network view for Normal. The turn goes back to the user
// so the editor accepts stones again outside the game.
void NetGame::ended() {
    role_ = Role::None;
    helloDone_ = false;
    undoPending_ = false;
    resume_ = Resume::None;
    mayChoose_ = false;
    if (editor_.viewMode() == ViewMode::Network || editor_.viewMode() == ViewMode::NetworkSetup) {
        editor_.setViewMode(ViewMode::Normal);
    }
    setMyTurn(true);
    host_.report("session", "ended");
}

// Replaces the chat log with both sides' names and addresses; peerAddress_ comes from setAddresses
// and stays empty if that was not called first.
void NetGame::helloCompleted() {
    helloDone_ = true;
    resume_ = Resume::None;
    setChat(ownLines() + "\r\n" + formatText(uiText("Network", "Opponent Name:%1"), {peerName_}) + "\r\n" +
            formatText(uiText("Network", "Opponent IP Address:%1"), {peerAddress_}));
    host_.report("hello", peerName_);
}

// --- receiving ---------------------------------------------------------------

void NetGame::receive(const Message& message) {
    switch (message.kind) {
        case Message::Kind::Command: onCommand(message.command); break;
        case Message::Kind::Marker: onMarker(message.marker, message.text); break;
        case Message::Kind::Chat: onChat(message.text); break;
        case Message::Kind::RecordBlock: onBlock(message); break;
    }
}

// Hello is valid only on the joining side and HelloReply only on the set-up side, each only once
// per session because helloDone_ is checked.
void NetGame::onMarker(Marker marker, const std::string& text) {
    switch (marker) {
        case Marker::Hello:
            if (role_ != Role::Join || helloDone_) return ignore("hello", "not expected");
            // The date from connected() is kept; today() is used only when none was set yet.
            date_ = date_.empty() ? today() : date_;
            peerName_ = bounded(text, kMaxNameBytes);
            // The joining side plays white, so its record is reset as white before the reply goes
            // out.
            resetNewGame(false);
            host_.send(buildMarker(Marker::HelloReply, ownName_));
            host_.report("sent", "hello reply");
            helloCompleted();
            return;
        case Marker::HelloReply:
            if (role_ != Role::Setup || helloDone_) return ignore("hello reply", "not expected");
            peerName_ = bounded(text, kMaxNameBytes);
            resetNewGame(true);
            helloCompleted();
            return;
        case Marker::RecordTransfer:
            if (resume_ != Resume::AwaitingBlock) return ignore("record transfer", "no resume under way");
            // The marker's text replaces the chat log; the record block itself arrives as a
            // separate RecordBlock message.
            setChat(bounded(text, kMaxChatLineBytes));
            host_.report("received", "record transfer");
            return;
    }
}

// Peer lines are appended as "name:text", cut to kMaxChatLineBytes.
void NetGame::onChat(const std::string& text) {
    if (!helloDone_) return ignore("chat", "before hello");
    appendChatLine(peerName_ + ":" + bounded(text, kMaxChatLineBytes));
    host_.report("chat", bounded(text, kMaxChatLineBytes));
}

void NetGame::onBlock(const Message& message) {
    if (resume_ != Resume::AwaitingBlock) return ignore("record block", "no resume under way");
    // Passes the kept bytes, the full byte count and a board size of 19; when no moves come back,
    // resume_ stays AwaitingBlock.
    const std::optional<std::vector<ElementRecord>> moves =
        readRecordBlock(message.block, message.blockBytes, 19);
    if (!moves) return ignore("record block", "over 1000 records or a point off the board");
    resume_ = Resume::None;
    applyingPeer_ = true;
    CVariationTree& tree = editor_.tree();
    tree.clear();
    tree.gameInfo().reset();
    tree.gameInfo().boardSize = 19;
    tree.addRoot();
    const ItemHandle game = tree.addGame("Game Record");
    tree.setExpanded(tree.root(), true);
    tree.gameInfo().date = date_;
    // Records are appended to the game in block order, each as a point of its stored type.
    for (const ElementRecord& r : *moves) tree.appendPoint(r.x, r.y, static_cast<PointType>(r.type), game);
    editor_.startNewRecord();
    editor_.setViewMode(ViewMode::Network);
    // Jumping to the last move makes colourToPlay below reflect the end of the resumed game.
    editor_.lastMove();
    applyingPeer_ = false;
    setState(NetGameState::Negotiating);
    // The receiving side of a resume plays white and may not choose colours; its turn follows the
    // colour to play.
    myColour_ = kColourWhite;
    mayChoose_ = false;
    noMoveYet_ = false;
    setPlayers();
    setMyTurn(editor_.position().colourToPlay() == kColourWhite);
    host_.report("received", "record block " + std::to_string(moves->size()) + " moves");
}

// Every command needs a finished hello in the Network view. The move count is taken once before
// the switch.
void NetGame::onCommand(const Command& c) {
    const std::string name(wordText(c.word));
    if (!inGame()) return ignore(name, "no game session");
    const int moves = movesPlayed();
    switch (c.word) {
        case Word::NetPlay: onNetPlay(c); return;
        case Word::Pass:
            // A pass counts only on the peer's turn. It hands the turn here and flips the colour
            // to play, as the sender did.
            if (myTurn_) return ignore(name, "not the peer's turn");
            host_.report("received", name);
            host_.prompt().message("", uiText("Network", "Tenuki"));
            setMyTurn(true);
            flipColourToPlay();
            return;
        case Word::UndoRequest:
            if (state_ != NetGameState::Playing || moves < 1) return ignore(name, "no move to take back");
            host_.report("received", name);
            onUndoRequest();
            return;
        case Word::UndoYes: {
            if (!undoPending_) return ignore(name, "no undo asked");
            const int n = c.arg;
            // The count must be 1 or 2 and no more than the moves shown; for example, 2 with one
            // move shown is ignored.
            if (n < 1 || n > 2 || n > moves) return ignore(name, "bad count");
            undoPending_ = false;
            host_.report("received", name);
            setMyTurn(true);
            takeBack(n);
            return;
        }
        case Word::UndoNo:
            if (!undoPending_) return ignore(name, "no undo asked");
            undoPending_ = false;
            host_.report("received", name);
            setChat(uiText("Network", "Opponent no allow you to undo"));
            return;
        case Word::Resign:
            if (state_ != NetGameState::Playing || moves < 1) return ignore(name, "no game under way");
            host_.report("received", name);
            setChat(uiText("Network", "Oppoent resign"));
            setMyTurn(false);
            // The peer resigned, so this side's colour wins: Black here records "B+R".
            setResult(myColour_ == kColourBlack ? "B+R" : "W+R");
            setState(NetGameState::Idle);
            saveIfModified();
            return;
        case Word::Adjourn:
            if (state_ != NetGameState::Playing || moves < 1) return ignore(name, "no game under way");
            host_.report("received", name);
            setChat(uiText("Network", "Opponent request to adjourn"));
            setMyTurn(false);
            setState(NetGameState::Idle);
            saveIfModified();
            return;
        case Word::End:
            if (state_ != NetGameState::Playing || moves < 1) return ignore(name, "no game under way");
            host_.report("received", name);
            setMyTurn(false);
            setState(NetGameState::Idle);
            setChat(uiText("Network", "Opponent propose to end the game  "));
            saveIfModified();
            return;
        case Word::NewGame:
            // closedHere_ lets this through after a local resign or adjourn, where this side's
            // state is still Playing while the peer is Idle.
            if (state_ != NetGameState::Idle && !closedHere_) return ignore(name, "a game is under way");
            host_.report("received", name);
            setChat(uiText("Network", "Oppoent request to open a new game  "));
            saveIfModified();
            resume_ = Resume::None;
            // The requesting side resets as black in newGame, so this side takes white.
            resetNewGame(false);
            return;
        case Word::Resume:
            if (state_ != NetGameState::Idle && !closedHere_) return ignore(name, "a game is under way");
            host_.report("received", name);
            onResumeRequest();
            return;
        case Word::ResumeYes:
            if (resume_ != Resume::Asked) return ignore(name, "no resume asked");
            host_.report("received", name);
            resumeWithFile();
            return;
        case Word::ResumeNo:
            if (resume_ != Resume::Asked) return ignore(name, "no resume asked");
            host_.report("received", name);
            resume_ = Resume::None;
            setChat(uiText("Network", "Opponent reject to resume the game  "));
            setState(NetGameState::Idle);
            return;
        case Word::ResumeCancel:
            if (resume_ != Resume::AwaitingBlock) return ignore(name, "no resume agreed");
            host_.report("received", name);
            resume_ = Resume::None;
            setChat(uiText("Network", "Opponent cancel to resume the game  "));
            setState(NetGameState::Idle);
            return;
        case Word::FirstColour:
            // Only the side that may not choose accepts this, before any move and with an arg of
            // at most 1.
            if (mayChoose_ || moves != 0 || c.arg > 1) return ignore(name, "the peer may not choose now");
            host_.report("received", name);
            firstColour_ = c.arg;
            editor_.position().setColourToPlay(c.arg);
            // When the chosen first colour equals this side's colour, this side gets the first
            // turn.
            setMyTurn(c.arg == myColour_);
            return;
        case Word::SwapColour:
            if (mayChoose_ || c.arg > 1 ||
                !(state_ == NetGameState::Negotiating || (state_ == NetGameState::Idle && moves == 0))) {
                return ignore(name, "the peer may not choose now");
            }
            host_.report("received", name);
            // The arg is the peer's new colour, so this side takes the other one; selectStone
            // sends its own colour in the same way.
            myColour_ = c.arg == kColourBlack ? kColourWhite : kColourBlack;
            setMyTurn(editor_.position().colourToPlay() == myColour_);
            setPlayers();
            return;
    }
}

// The arg is a point type. Both moves and added stones are accepted, but only moves need the
// peer's turn and hand the turn over.
void NetGame::onNetPlay(const Command& c) {
    const std::optional<PointType> type = pointTypeOf(c.arg);
    const bool stone =
        type && (isMoveType(*type) || *type == PointType::AddBlack || *type == PointType::AddWhite);
    if (!stone) return ignore("netplay", "not a stone");
    const int size = editor_.position().boardSize();
    if (c.x < 1 || c.y < 1 || c.x > size || c.y > size) return ignore("netplay", "off the board");
    if (isMoveType(*type) && myTurn_) return ignore("netplay", "not the peer's turn");
    // The peer's stone follows the game's last move, whatever position this
    // side is looking at.
    applyingPeer_ = true;
    // Moving to the last move first makes the occupancy check below look at the game's current
    // position.
    editor_.lastMove();
    applyingPeer_ = false;
    if (editor_.position().colourAt(c.x, c.y) != kColourEmpty) return ignore("netplay", "point taken");
    applyingPeer_ = true;
    const PlaceResult placed = editor_.placeForPeer(c.x, c.y, *type);
    applyingPeer_ = false;
    if (!placed.placed) return ignore("netplay", "illegal move");
    host_.report("received",
                 "netplay " + std::to_string(c.arg) + " " + std::to_string(c.x) + " " + std::to_string(c.y));
    if (isMoveType(*type)) setMyTurn(true);
    // The first stone from either side moves the game from Idle or Negotiating to Playing.
    setState(NetGameState::Playing);
}

void NetGame::onUndoRequest() {
    if (!host_.prompt().askYesNo("", uiText("Network", "Opponent request to undo 1 move, are you agree?"))) {
        sendCommand(Word::UndoNo);
        return;
    }
    // On this side's turn the peer moved last, so one move comes back. Otherwise this side has
    // moved since, and two moves reach the peer's move again.
    const int n = myTurn_ ? 1 : 2;
    if (movesPlayed() < n) return;
    setMyTurn(false);
    takeBack(n);
    sendCommand(Word::UndoYes, n);
}

// Each step goes from the selection to its previous sibling, or else its parent, or else the game
// item, and stops at the root or game item; the editor receives both the item and the one to
// select next.
void NetGame::takeBack(int count) {
    CVariationTree& tree = editor_.tree();
    applyingPeer_ = true;
    for (int i = 0; i < count; ++i) {
        const ItemHandle sel = tree.selection();
        const ItemHandle game = tree.firstGame();
        if (sel == kNoItem || sel == tree.root() || sel == game) break;
        ItemHandle next = tree.prevSibling(sel);
        if (next == kNoItem) next = tree.parent(sel);
        if (next == kNoItem) next = game;
        editor_.takeBack(sel, next);
    }
    applyingPeer_ = false;
}

// On agreement this side resets to an empty record as white and waits, Negotiating, for the peer's
// record block.
void NetGame::onResumeRequest() {
    if (!host_.prompt().askYesNo("",
                                 uiText("Network", "Opponent request to resume the game, are you agree?"))) {
        sendCommand(Word::ResumeNo);
        return;
    }
    sendCommand(Word::ResumeYes);
    resetNewGame(false);
    setChat(uiText("Network", "Waiting for opponent retrieve back the game record......"));
    setState(NetGameState::Negotiating);
    resume_ = Resume::AwaitingBlock;
}

// Runs on the side that asked for the resume. It loads a chosen file, packs its records, then
// sends the RecordTransfer marker with empty text followed by the block, and takes black with the
// right to choose.
void NetGame::resumeWithFile() {
    resume_ = Resume::None;
    setChat(
        uiText("Network", "Opponent is agree to resume the adjoured game, please select the game record."));
    const std::optional<std::string> path = host_.prompt().chooseOpenFile("", "", resumeFilter());
    if (!path) {
        sendCommand(Word::ResumeCancel);
        setState(NetGameState::Idle);
        return;
    }
    applyingPeer_ = true;
    const bool read = host_.loadRecord(*path);
    if (read) editor_.setViewMode(ViewMode::Network);
    applyingPeer_ = false;
    if (!read) return;  // both sides stay Negotiating
    setChat(uiText("Network", "Lading the file......"));
    // collectBlockRecords also returns the last item, so the board can show the loaded game's end
    // before the turn is set.
    const BlockSource source = collectBlockRecords(editor_.tree());
    const std::optional<std::string> block = writeRecordBlock(source.records);
    if (!block) {
        host_.prompt().message(
            "",
            uiText("Network", "The game has more than 1000 moves and cannot be resumed over the network."));
        sendCommand(Word::ResumeCancel);
        setState(NetGameState::Idle);
        return;
    }
    applyingPeer_ = true;
    if (source.last != kNoItem) editor_.selectItem(source.last);
    applyingPeer_ = false;
    setChat("");
    host_.send(buildMarker(Marker::RecordTransfer, ""));
    host_.report("sent", "record transfer");
    setState(NetGameState::Negotiating);
    myColour_ = kColourBlack;
    mayChoose_ = true;
    setMyTurn(editor_.position().colourToPlay() == kColourBlack);
    noMoveYet_ = false;
    setPlayers();
    // The host sends the block after a delay, so on the peer's framer the empty marker text ends
    // with a pause and the following bytes form the record block.
    host_.sendBlockLater(*block);
    host_.report("sent", "record block " + std::to_string(source.records.size()) + " moves");
}

// --- local actions -------------------------------------------------------------

void NetGame::editorChanged(const EditorChanges& changes) {
    // applyingPeer_ keeps stones placed for the peer or the protocol from being sent back; only
    // the last added item is considered.
    if (applyingPeer_ || !inGame() || !changes.has(kChangedTreeShape) || changes.added.empty()) return;
    const CVariationTree& tree = editor_.tree();
    const ItemHandle item = changes.added.back();
    if (!tree.isValid(item) || !tree.isPointItem(item)) return;
    const ElementRecord r = tree.decode(item);
    const std::optional<PointType> type = r.pointType();
    if (!type) return;
    const bool stone = isMoveType(*type) || *type == PointType::AddBlack || *type == PointType::AddWhite;
    // Only stones on points 1 to 19 go out, and a move hands the turn to the peer.
    if (!stone || r.x < 1 || r.y < 1 || r.x > 19 || r.y > 19) return;
    setState(NetGameState::Playing);
    sendCommand(Word::NetPlay, r.type, r.x, r.y);
    if (isMoveType(*type)) setMyTurn(false);
}

// Allowed once a session is active, even before hello. The line goes out as raw chat bytes, and
// the peer's onChat drops it until its hello is done.
void NetGame::sendChat(std::string_view text) {
    if (text.empty() || !active()) return;
    const std::string line = bounded(text, kMaxChatLineBytes);
    appendChatLine(ownName_ + ":" + line);
    host_.send(line);
    host_.report("sent", "chat");
}

void NetGame::pass() {
    if (!inGame() || !myTurn_) return;
    sendCommand(Word::Pass);
    setMyTurn(false);
    flipColourToPlay();
}

// undoPending_ is what lets the peer's UndoYes or UndoNo be accepted.
void NetGame::requestUndo() {
    if (!canUndo()) return;
    sendCommand(Word::UndoRequest);
    undoPending_ = true;
}

// The result gives the win to the other colour, so Black resigning records "W+R". closedHere_ is
// set because this side's state stays Playing.
void NetGame::resign() {
    if (!canEndLike()) return;
    sendCommand(Word::Resign);
    closedHere_ = true;
    setResult(myColour_ == kColourBlack ? "W+R" : "B+R");
    setMyTurn(false);
    host_.save();
}

void NetGame::adjourn() {
    if (!canEndLike()) return;
    sendCommand(Word::Adjourn);
    closedHere_ = true;
    setMyTurn(false);
    host_.save();
}

// Unlike resign and adjourn, this goes Idle here and asks before saving.
void NetGame::endGame() {
    if (!canEndLike()) return;
    sendCommand(Word::End);
    setMyTurn(false);
    setState(NetGameState::Idle);
    if (editor_.modified() &&
        host_.prompt().askYesNo("", uiText("Network", "Record has been modified, save it or not?")))
        host_.save();
}

// This side resets as black and may choose; the NewGame that follows makes the peer reset as
// white.
void NetGame::newGame() {
    if (!inGame() || state_ != NetGameState::Idle) return;
    resume_ = Resume::None;
    resetNewGame(true);
    setChat("");
    sendCommand(Word::NewGame);
}

// resume_ becomes Asked so that the peer's ResumeYes or ResumeNo is accepted.
void NetGame::requestResume() {
    if (!inGame() || state_ != NetGameState::Idle) return;
    sendCommand(Word::Resume);
    resetNewGame(false);
    setChat("");
    setState(NetGameState::Negotiating);
    resume_ = Resume::Asked;
}

// The new colour is sent, and the peer takes the opposite one.
void NetGame::selectStone() {
    if (!canSelectStone()) return;
    myColour_ = myColour_ == kColourBlack ? kColourWhite : kColourBlack;
    setMyTurn(editor_.position().colourToPlay() == myColour_);
    setPlayers();
    sendCommand(Word::SwapColour, myColour_);
}

// Each call toggles the first colour and sends it; the peer applies it through FirstColour.
void NetGame::choosePlayFirst() {
    if (!inGame() || !mayChoose_ || movesPlayed() != 0) return;
    firstColour_ = flipped(firstColour_);
    editor_.position().setColourToPlay(firstColour_);
    setMyTurn(myColour_ == firstColour_);
    sendCommand(Word::FirstColour, firstColour_);
}

bool NetGame::canEndLike() const { return inGame() && state_ == NetGameState::Playing && movesPlayed() > 0; }

// On this side's turn the peer would take back two moves, so two must be shown. For example, with
// one move shown on this side's turn, Undo stays off.
bool NetGame::canUndo() const {
    return inGame() && state_ == NetGameState::Playing && movesPlayed() >= (myTurn_ ? 2 : 1);
}

bool NetGame::canSelectStone() const {
    return inGame() && mayChoose_ &&
           (state_ == NetGameState::Negotiating || (state_ == NetGameState::Idle && movesPlayed() == 0));
}

// nullopt means the id is not a network command here, so executeCommand returns false. 32819 is
// claimed only in the Network view.
std::optional<CommandState> NetGame::commandState(int id) const {
    const bool net = editor_.viewMode() == ViewMode::Network;
    switch (id) {
        case 112:
        case 120: return CommandState(inGame() && state_ == NetGameState::Idle);
        case 113:
        case 115:
        case 116: return CommandState(canEndLike());
        case 114: return CommandState(canUndo());
        case kNetPassCommand: return CommandState(inGame() && myTurn_);
        case 32860: return CommandState(canSelectStone());
        case 32819:
            if (!net) return std::nullopt;  // the editor's Exchange Move outside network play
            return CommandState(inGame() && mayChoose_ && movesPlayed() == 0);
        case kSendChatCommand: return CommandState(active());
        default: return std::nullopt;
    }
}

bool NetGame::executeCommand(int id) {
    const std::optional<CommandState> state = commandState(id);
    if (!state) return false;
    // A known command that is disabled is still consumed, returning true without acting.
    if (!state->enabled) return true;
    switch (id) {
        case 112: newGame(); break;
        case 113: endGame(); break;
        case 114: requestUndo(); break;
        case 115: adjourn(); break;
        case 116: resign(); break;
        case 120: requestResume(); break;
        case kNetPassCommand: pass(); break;
        case 32860: selectStone(); break;
        case 32819: choosePlayFirst(); break;
        default: break;
    }
    return true;
}

}  // namespace vanto::net
