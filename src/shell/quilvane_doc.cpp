#include "shell/quilvane_doc.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFileInfo>

#include "record/variation_tree.h"
#include "app/ui/app_settings.h"
#include "shell/prompt.h"
#include "record/result_words.h"

namespace vanto::shell {

namespace {

// Shown whenever a write fails; the record then stays modified.
constexpr const char* kSaveFailure =
    "Save file failure  \r\nPlease confirm target destination is writable  ";

constexpr const char* kSaveFilter = "SGF File(*.sgf)|*.sgf||";
constexpr const char* kSaveAsFilter = "SGF File(*.sgf)|*.sgf|VLO File(*.vlo)|*.vlo||";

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

private:
    bool active_ = false;
};

}  // namespace

const char* CQuilvaneDoc::openFilter() {
    return "All Go Files(*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib)|"
           "*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib|"
           "SGF MGT VLO Files(*.sgf;*.mgt;*.vlo)|*.sgf;*.mgt;*.vlo|"
           "NGF UGF Files(*.ugf;*.ngf)|*.ugf;*.ngf|BDX GOS Files(*.bdx;*.gos)|*.bdx;*.gos|"
           "IGO ISHI Files(*.igo;*.go)|*.igo;*.go|MAN GIB Files(*.man;*.gib)|*.man;*.gib|"
           "All Files(*.*)|*.*||";
}

CQuilvaneDoc::CQuilvaneDoc(CVariationTree& tree, RecordIo& io, Prompt& prompt, QObject* parent)
    : QObject(parent), tree_(tree), io_(&io), prompt_(&prompt) {
    loadRecent();
}

void CQuilvaneDoc::loadRecent() {
    auto settings = app_ui::openSettings();
    recent_ = app_ui::RecentFiles::load(*settings);
}

void CQuilvaneDoc::addRecentFile(const QString& path) {
    recent_ = app_ui::RecentFiles::added(recent_, QFileInfo(path).absoluteFilePath());
    auto settings = app_ui::openSettings();
    app_ui::RecentFiles::save(*settings, recent_);
    emit recentFilesChanged(recent_);
}

void CQuilvaneDoc::setModifiedFlag(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

QString CQuilvaneDoc::fileName() const { return QString::fromStdString(tree_.gameInfo().sourcePath); }

QString CQuilvaneDoc::takePendingPath() {
    QString path;
    std::swap(path, pendingPath_);
    return path;
}

void CQuilvaneDoc::resetTree() {
    tree_.clear();
    tree_.gameInfo().reset();
    tree_.addRoot();
    tree_.addGame("Game Record");
    tree_.select(tree_.root());
}

void CQuilvaneDoc::announce() {
    emit recordReplaced();
    emit fileNameChanged(fileName());
    emit titleChanged(windowTitle());
}

bool CQuilvaneDoc::newRecord() {
    if (!saveModified()) return false;
    if (setViewMode) setViewMode(2);
    resetTree();
    kind_ = kKindSgf;
    charset_ = RecordCharset();
    setModifiedFlag(false);
    announce();
    return true;
}

bool CQuilvaneDoc::openByDialog() {
    if (setViewMode) setViewMode(1);
    QString folder;
    if (firstOpen_) {
        firstOpen_ = false;
        if (!recent_.isEmpty()) folder = QFileInfo(recent_.first()).absolutePath();
    }
    const QString path = prompt_->openFileName(tr("Open"), folder, qtFileFilter(openFilter()));
    if (path.isEmpty()) return false;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray head = file.read(17);
        if (head == kIndexSignature && file.size() > 100) {
            if (openIndexFile) openIndexFile(path);
            return true;
        }
    }
    return openByPath(path);
}

bool CQuilvaneDoc::openByPath(const QString& path) {
    // Opening replaces the record: a modified one is offered for saving first.
    if (!saveModified()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (setViewMode) setViewMode(2);
        emit openFailed(path, file.errorString());
        return false;
    }
    // The character set is judged from the first megabytes.
    const QByteArray bytes = file.read(4 * 1024 * 1024);
    file.close();

    RecordReadResult result;
    {
        WaitCursor wait;
        result = io_->read(QFileInfo(path).absoluteFilePath().toStdString(), tree_);
    }
    if (!result.ok) {
        if (setViewMode) setViewMode(2);
        emit openFailed(path, QString::fromStdString(result.reason));
        return false;
    }
    if (setViewMode) setViewMode(1);
    kind_ = result.kind;
    charset_ = RecordCharset::forRecord(bytes);
    tree_.gameInfo().sourcePath = QFileInfo(path).absoluteFilePath().toStdString();
    if (tree_.root()) tree_.select(tree_.root());
    setModifiedFlag(false);
    if (kind_ != kKindGameLibrary && kind_ != kKindTeachLibrary) addRecentFile(path);
    announce();
    return true;
}

bool CQuilvaneDoc::openRecovered(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    file.close();
    const auto result = io_->read(path.toStdString(), tree_);
    if (!result.ok) return false;
    if (setViewMode) setViewMode(1);
    kind_ = kKindSgf;
    charset_ = RecordCharset::forRecord(bytes);
    tree_.gameInfo().sourcePath.clear();
    if (tree_.root()) tree_.select(tree_.root());
    announce();
    modified_ = false;
    setModifiedFlag(true);
    return true;
}

QString CQuilvaneDoc::copySgf() const {
    const auto text = io_->sgfText(tree_);
    return text ? charset_.decode(*text) : QString();
}

bool CQuilvaneDoc::pasteSgf(const QString& text) {
    if (text.isEmpty() || !saveModified()) return false;
    // Clipboard text is Unicode: the pasted record is kept in UTF-8.
    const auto result = io_->readSgfText(text.toStdString(), tree_);
    if (!result.ok) return false;
    if (setViewMode) setViewMode(1);
    kind_ = kKindSgf;
    charset_ = RecordCharset();
    tree_.gameInfo().sourcePath.clear();
    if (tree_.root()) tree_.select(tree_.root());
    setModifiedFlag(false);
    announce();
    return true;
}

bool CQuilvaneDoc::writeTo(const QString& path) {
    const auto result = io_->write(tree_, path.toStdString(), kind_);
    if (!result.ok) return false;
    tree_.gameInfo().sourcePath = path.toStdString();
    setModifiedFlag(false);
    firstOpen_ = false;
    emit fileNameChanged(path);
    emit titleChanged(windowTitle());
    return true;
}

bool CQuilvaneDoc::save() {
    if (kind_ == kKindGameLibrary || kind_ == kKindTeachLibrary) {
        const bool ok = writeLibraryRecord && writeLibraryRecord(kind_);
        setModifiedFlag(!ok);
        return ok;
    }
    return saveToFile("MyGoFile");
}

// Writes to the record's own file when it is SGF or VLO; otherwise asks for
// an SGF name first. Cancelling the dialog keeps the record: nothing is lost.
bool CQuilvaneDoc::saveToFile(const QString& suggestedName) {
    QString path = fileName();
    if (path.isEmpty() || (kind_ != kKindSgf && kind_ != kKindVlo)) {
        path = prompt_->saveFileName(tr("Save"), suggestedName, qtFileFilter(kSaveFilter), "sgf");
        if (path.isEmpty()) return false;
        kind_ = kKindSgf;
    }
    return writeAndRemember(path, tr("Save"));
}

// A failed write keeps the record modified and says so: the user must not
// believe the work is stored.
bool CQuilvaneDoc::writeAndRemember(const QString& path, const QString& title) {
    if (!writeTo(path)) {
        prompt_->inform(title, kSaveFailure);
        return false;
    }
    addRecentFile(path);
    return true;
}

bool CQuilvaneDoc::saveAs() {
    const QString path =
        prompt_->saveFileName(tr("Save As"), "MyGoFile", qtFileFilter(kSaveAsFilter), "sgf");
    if (path.isEmpty()) return false;
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare("vlo", Qt::CaseInsensitive) == 0) kind_ = kKindVlo;
    else if (suffix.compare("sgf", Qt::CaseInsensitive) == 0) kind_ = kKindSgf;
    return writeAndRemember(path, tr("Save As"));
}

bool CQuilvaneDoc::saveAsNgf() {
    const QString path = prompt_->saveFileName(tr("Save As NGF File"), "MyGoFile",
                                               qtFileFilter("NGF Files(*.ngf)|*.ngf||"), "ngf");
    if (path.isEmpty()) return false;
    if (!io_->writeNgf(tree_, path.toStdString()).ok) {
        prompt_->inform(tr("Save As NGF File"), kSaveFailure);
        return false;
    }
    return true;
}

bool CQuilvaneDoc::saveModified() {
    if (!modified_) return true;
    const QString name = fileName().isEmpty() ? QStringLiteral("MyGoFile.sgf") : fileName();
    const auto answer = prompt_->askYesNoCancel(
        QString::fromLatin1(kApplication) + QStringLiteral(" - ") + QFileInfo(name).fileName(),
        tr("Record has been modified, save it or not?"));
    if (answer == Prompt::Answer::No) return true;
    if (answer == Prompt::Answer::Cancel) return false;
    return doFileSave();
}

bool CQuilvaneDoc::doFileSave() {
    if (kind_ == kKindGameLibrary || kind_ == kKindTeachLibrary) return save();
    return saveToFile("MyGoFile.sgf");
}

QString CQuilvaneDoc::windowTitle() const {
    const GameInfo& info = tree_.gameInfo();
    QString players;
    if (!info.blackPlayer.empty() && !info.whitePlayer.empty()) {
        players = decode(info.blackPlayer) + " VS " + decode(info.whitePlayer);
    }
    const QString words = decode(resultInWords(info.result));
    const QString title = QString::fromLatin1(kApplication) + "  " + players + "  " + words + "  " +
                          decode(info.event);
    return title.trimmed();
}

}  // namespace vanto::shell
