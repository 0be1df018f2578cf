#include "shell/quilvane_doc.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>

#include "app/ui/app_settings.h"
#include "base/app_title.h"
#include "base/file_reader.h"
#include "base/text_util.h"
#include "base/ui/qt_text.h"
#include "record/game_record.h"
#include "record/result_words.h"
#include "record/variation_tree.h"
#include "shell/record_io.h"

namespace vanto::shell {

using base_ui::fromPath;
using base_ui::toPath;
using base_ui::toUtf8;

namespace {

// The bytes read, seen by Qt without a copy (they outlive the view).
QByteArray rawBytes(const std::string& bytes) {
    return QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
}

// Shown whenever a write fails; the record then stays modified.
constexpr const char* kSaveFailure = QT_TRANSLATE_NOOP(
    "vanto::shell::CQuilvaneDoc", "Save file failure  \r\nPlease confirm target destination is writable  ");

// File dialog filters: the names are texts, the patterns stay as they are.
constexpr const char* kSaveFilter =
    QT_TRANSLATE_NOOP("vanto::shell::CQuilvaneDoc", "SGF File(*.sgf)|*.sgf||");
constexpr const char* kSaveAsFilter =
    QT_TRANSLATE_NOOP("vanto::shell::CQuilvaneDoc", "SGF File(*.sgf)|*.sgf|VLO File(*.vlo)|*.vlo||");

class WaitCursor {
public:
    WaitCursor() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            active_ = true;
        }
    }
    ~WaitCursor() {
        if (active_) QApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool active_ = false;
};

QString absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

const char* CQuilvaneDoc::openFilter() {
    return QT_TRANSLATE_NOOP(
        "vanto::shell::CQuilvaneDoc",
        "All Go Files(*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib)|"
        "*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib|"
        "SGF MGT VLO Files(*.sgf;*.mgt;*.vlo)|*.sgf;*.mgt;*.vlo|"
        "NGF UGF Files(*.ugf;*.ngf)|*.ugf;*.ngf|BDX GOS Files(*.bdx;*.gos)|*.bdx;*.gos|"
        "IGO ISHI Files(*.igo;*.go)|*.igo;*.go|MAN GIB Files(*.man;*.gib)|*.man;*.gib|"
        "All Files(*.*)|*.*||");
}

CQuilvaneDoc::CQuilvaneDoc(BoardEditor& editor, RecordIo& io, UserPrompt& prompt, QObject* parent)
    : QObject(parent), editor_(editor), io_(&io), prompt_(&prompt) {
    editor_.setTextCodec(&codec_);
    editor_.addObserver(this);
    loadRecent();
    // A slice of idle work takes well under a millisecond, so keys and
    // clicks in between wait no longer than that.
    constexpr size_t kItemsPerSlice = 4096;
    workAhead_.setInterval(0);
    connect(&workAhead_, &QTimer::timeout, this, [this] {
        if (!editor_.workAhead(kItemsPerSlice)) workAhead_.stop();
    });
}

CQuilvaneDoc::~CQuilvaneDoc() {
    editor_.removeObserver(this);
    editor_.setTextCodec(nullptr);
}

void CQuilvaneDoc::editorChanged(const EditorChanges& changes) {
    if (changes.has(kChangedModified)) emit modifiedChanged(editor_.modified());
    // The title tells the players and result of the game shown.
    // kChangedItemText comes with an edit of the game information or its undo.
    if ((changes.has(kChangedCurrentItem | kChangedTreeShape) && editor_.currentGame() != titledGame_) ||
        changes.has(kChangedItemText)) {
        titledGame_ = editor_.currentGame();
        emit titleChanged(windowTitle());
    }
}

void CQuilvaneDoc::loadRecent() {
    auto settings = app_ui::openSettings();
    recent_ = app_ui::RecentFiles::load(*settings);
}

void CQuilvaneDoc::declareCharset(bool replace) {
    CVariationTree& t = tree();
    for (ItemHandle game = t.firstGame(); game != kNoItem; game = t.nextSibling(game)) {
        const uint32_t id = t.idOf(game);
        const std::optional<std::string_view> declared = t.keptValue(id, "CA");
        if (replace || !declared || !charset_.isNamedBy(*declared))
            t.setKeptValue(id, "CA", charset_.sgfName());
    }
}

void CQuilvaneDoc::addRecentFile(const QString& path) {
    recent_ = app_ui::RecentFiles::added(recent_, absolute(path));
    auto settings = app_ui::openSettings();
    app_ui::RecentFiles::save(*settings, recent_);
    emit recentFilesChanged(recent_);
}

QString CQuilvaneDoc::fileName() const { return fromPath(tree().gameInfo().sourcePath); }

void CQuilvaneDoc::resetTree(int boardSize) {
    CVariationTree& t = tree();
    t.clear();
    t.gameInfo().reset();
    t.gameInfo().boardSize = boardSize;
    t.addRoot();
    t.addGame("Game Record");
    t.select(t.root());
}

void CQuilvaneDoc::announce() {
    emit recordReplaced();
    emit fileNameChanged(fileName());
    emit titleChanged(windowTitle());
}

bool CQuilvaneDoc::newRecord(int boardSize) {
    if (!saveModified()) return false;
    resetTree(boardSize);
    kind_ = RecordKind::Sgf;
    charset_ = record_ui::RecordCharset();
    declareCharset(true);
    editor_.startNewRecord();
    announce();
    return true;
}

void CQuilvaneDoc::recordRead(RecordKind kind, const record_ui::RecordCharset& charset, const QString& sourcePath) {
    kind_ = kind;
    charset_ = charset;
    tree().gameInfo().sourcePath = sourcePath.isEmpty() ? std::string() : toPath(sourcePath);
    editor_.recordLoaded();
    workAhead_.start();
}

// A file no reader accepts leaves the shown record, in the entering mode.
void CQuilvaneDoc::failOpen(const QString& path, const QString& reason) {
    editor_.setViewMode(ViewMode::Normal);
    prompt_->message("", toUtf8(tr("Cannot open %1\n\n%2").arg(path, reason)));
    emit openFailed(path, reason);
}

bool CQuilvaneDoc::openByDialog() {
    QString folder;
    if (firstOpen_) {
        firstOpen_ = false;
        if (!recent_.isEmpty()) folder = QFileInfo(recent_.first()).absolutePath();
    }
    const auto chosen =
        prompt_->chooseOpenFile(tr("Open").toStdString(), toPath(folder), toUtf8(tr(openFilter())));
    if (!chosen) return false;
    const QString path = fromPath(*chosen);
    // Index files of the library go to the record manager.
    if (const Result<std::string> head = readFileStart(*chosen, 101);
        head && head->size() > 100 && std::string_view(*head).starts_with(kIndexSignature)) {
        emit indexFileChosen(path);
        return true;
    }
    return openByPath(path);
}

bool CQuilvaneDoc::openByPath(const QString& path) {
    // Opening replaces the record: a modified one is offered for saving first.
    if (!saveModified()) return false;
    // Only regular files are opened (a pipe would block); the character
    // set is judged from the first megabytes.
    const Result<std::string> head = readFileStart(toPath(path), 4 * 1024 * 1024);
    if (!head) {
        failOpen(path, QString::fromStdString(head.reason()));
        return false;
    }
    Result<RecordKind> read = fail("");
    {
        WaitCursor wait;
        read = io_->read(toPath(absolute(path)), tree());
    }
    if (!read) {
        failOpen(path, QString::fromStdString(read.reason()));
        return false;
    }
    recordRead(*read, record_ui::RecordCharset::forRecord(rawBytes(*head)), absolute(path));
    if (!isLibraryKind(kind_)) addRecentFile(path);
    announce();
    return true;
}

bool CQuilvaneDoc::openLibraryRecord(std::string bytes, RecordKind kind) {
    if (!saveModified()) return false;
    const record_ui::RecordCharset charset = record_ui::RecordCharset::forRecord(rawBytes(bytes));
    const QString source =
        kind == RecordKind::TeachLibrary ? QStringLiteral("TeachFile") : QStringLiteral("LibFile");
    CGameRecord reader(tree());
    reader.setPrompt(prompt_);
    if (!reader.readBuffer(std::move(bytes), toPath(source))) return false;
    recordRead(kind, charset, source);
    announce();
    return true;
}

bool CQuilvaneDoc::openRecovered(const QString& path) {
    const Result<std::string> bytes = readRegularFile(toPath(path));
    if (!bytes) return false;
    if (!io_->read(toPath(path), tree())) return false;
    recordRead(RecordKind::Sgf, record_ui::RecordCharset::forRecord(rawBytes(*bytes)), QString());
    announce();
    setModifiedFlag(true);
    return true;
}

QString CQuilvaneDoc::copySgf() const { return charset_.decode(io_->sgfText(tree())); }

bool CQuilvaneDoc::pasteSgf(const QString& text) {
    if (text.isEmpty() || !saveModified()) return false;
    // Clipboard text is Unicode: the pasted record is kept in UTF-8, and
    // says so whatever it said before.
    if (!io_->readSgfText(text.toStdString(), tree())) return false;
    recordRead(RecordKind::Sgf, record_ui::RecordCharset(), QString());
    declareCharset(true);
    announce();
    return true;
}

bool CQuilvaneDoc::writeTo(const QString& path) {
    // Text typed into the record is in the record's character set: a record
    // that did not name it does now.
    if (isModified()) declareCharset(false);
    if (!io_->write(tree(), toPath(path), kind_)) return false;
    tree().gameInfo().sourcePath = toPath(path);
    setModifiedFlag(false);
    firstOpen_ = false;
    emit fileNameChanged(path);
    emit titleChanged(windowTitle());
    return true;
}

bool CQuilvaneDoc::save() {
    if (isLibraryKind(kind_)) {
        const bool ok = libraryWriter_ && libraryWriter_->writeBack(kind_);
        setModifiedFlag(!ok);
        return ok;
    }
    return saveToFile("MyGoFile");
}

// Writes to the record's own file when it is SGF or VLO; otherwise asks for
// an SGF name first. Cancelling the dialog keeps the record: nothing is lost.
bool CQuilvaneDoc::saveToFile(const QString& suggestedName) {
    QString path = fileName();
    if (path.isEmpty() || (kind_ != RecordKind::Sgf && kind_ != RecordKind::Vlo)) {
        const auto chosen = prompt_->chooseSaveFile(tr("Save").toStdString(), toPath(suggestedName),
                                                    toUtf8(tr(kSaveFilter)), "sgf");
        if (!chosen) return false;
        path = fromPath(*chosen);
        kind_ = RecordKind::Sgf;
    }
    return writeAndRemember(path, tr("Save"));
}

// A failed write keeps the record modified and says so: the user must not
// believe the work is stored.
bool CQuilvaneDoc::writeAndRemember(const QString& path, const QString& title) {
    if (!writeTo(path)) {
        prompt_->message(title.toStdString(), toUtf8(tr(kSaveFailure)));
        return false;
    }
    addRecentFile(path);
    return true;
}

bool CQuilvaneDoc::saveAs() {
    const auto chosen =
        prompt_->chooseSaveFile(tr("Save As").toStdString(), "MyGoFile", toUtf8(tr(kSaveAsFilter)), "sgf");
    if (!chosen) return false;
    const QString path = fromPath(*chosen);
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare("vlo", Qt::CaseInsensitive) == 0) kind_ = RecordKind::Vlo;
    else if (suffix.compare("sgf", Qt::CaseInsensitive) == 0) kind_ = RecordKind::Sgf;
    return writeAndRemember(path, tr("Save As"));
}

bool CQuilvaneDoc::saveAsNgf() {
    const std::string title = tr("Save As NGF File").toStdString();
    const auto chosen =
        prompt_->chooseSaveFile(title, "MyGoFile", toUtf8(tr("NGF Files(*.ngf)|*.ngf||")), "ngf");
    if (!chosen) return false;
    if (!io_->writeNgf(tree(), *chosen)) {
        prompt_->message(title, toUtf8(tr(kSaveFailure)));
        return false;
    }
    return true;
}

bool CQuilvaneDoc::saveModified() {
    if (!isModified()) return true;
    const QString name = fileName().isEmpty() ? QStringLiteral("MyGoFile.sgf") : fileName();
    const QString title = QString::fromLatin1(kApplication) + QStringLiteral(" - ") + QFileInfo(name).fileName();
    const auto answer =
        prompt_->askYesNoCancel(title.toStdString(), tr("Record has been modified, save it or not?").toStdString());
    if (answer == UserPrompt::Answer::No) return true;
    if (answer == UserPrompt::Answer::Cancel) return false;
    return doFileSave();
}

bool CQuilvaneDoc::doFileSave() {
    if (isLibraryKind(kind_)) return save();
    return saveToFile("MyGoFile.sgf");
}

QString CQuilvaneDoc::windowTitle() const {
    const GameInfo& info = editor_.currentGameInfo();
    QString players;
    if (!info.blackPlayer.empty() && !info.whitePlayer.empty()) {
        players = tr("%1 VS %2").arg(decode(info.blackPlayer), decode(info.whitePlayer));
    }
    // Words the program made are UTF-8; a result it does not know stays in
    // the record's character set.
    const std::string inWords = resultInWords(info.result);
    const QString words = inWords == trimmed(info.result) ? decode(inWords) : QString::fromStdString(inWords);
    const QString title =
        QString::fromLatin1(kApplication) + "  " + players + "  " + words + "  " + decode(info.event);
    return title.trimmed();
}

}  // namespace vanto::shell
