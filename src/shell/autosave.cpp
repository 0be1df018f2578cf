/*
 * Keeps a crash copy of the modified record on disk and offers it back at the next start. A lock
 * file in the autosave folder decides which running copy of the program owns the folder; saving,
 * discarding and offering do nothing without it. A timer calls saveNow, which writes a .part file,
 * renames it over record.sgf and then notes the source file and time in record.ini.
 */
#include "shell/autosave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>

#include "base/user_prompt.h"
#include "record/variation_tree.h"
#include "shell/quilvane_doc.h"
#include "shell/record_io.h"

namespace vanto::shell {

Autosave::Autosave(CQuilvaneDoc& doc, RecordIo& io, const QString& folder, QObject* parent)
    : QObject(parent), doc_(doc), io_(io), folder_(folder + "/autosave") {
    connect(&timer_, &QTimer::timeout, this, &Autosave::saveNow);
    // A saved or replaced record needs no copy any more.
    connect(&doc_, &CQuilvaneDoc::modifiedChanged, this, [this](bool modified) {
        if (!modified) discard();
    });
}

Autosave::~Autosave() = default;

QString Autosave::recordPath() const { return folder_ + "/record.sgf"; }
QString Autosave::infoPath() const { return folder_ + "/record.ini"; }

// A second call after success returns true without locking again; the folder is made first because
// the lock file lives in it, and tryLock(0) does not wait.
bool Autosave::acquire() {
    if (locked_) return true;
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(folder_ + "/vanto.lock");
    lock_->setStaleLockTime(0);
    locked_ = lock_->tryLock(0);
    return locked_;
}

void Autosave::start(int intervalMs) {
    if (!acquire()) return;
    timer_.start(intervalMs);
}

bool Autosave::saveNow() {
    if (!locked_ || !doc_.isModified()) return false;
    const QString temporary = recordPath() + ".part";
    // The write goes to a .part file; a failed write deletes it and leaves the previous copy
    // untouched.
    if (!io_.write(doc_.tree(), QFile::encodeName(temporary).toStdString(), RecordKind::Sgf)) {
        QFile::remove(temporary);
        return false;
    }
    // rename() replaces the previous copy in one step: there is always a
    // whole copy on disk, the old one or the new one, never none.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(recordPath()).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    // The info file is written only after the rename, so it never describes a half-written copy.
    QSettings info(infoPath(), QSettings::IniFormat);
    info.setValue("OriginalPath", doc_.fileName());
    info.setValue("Written", QDateTime::currentDateTime());
    info.sync();
    return true;
}

void Autosave::discard() {
    if (!locked_) return;
    QFile::remove(recordPath());
    QFile::remove(infoPath());
}

std::optional<Autosave::Pending> Autosave::pending() const {
    if (!locked_ || !QFileInfo::exists(recordPath())) return std::nullopt;
    QSettings info(infoPath(), QSettings::IniFormat);
    Pending pending;
    pending.recordPath = recordPath();
    pending.originalPath = info.value("OriginalPath").toString();
    // Without a stored time, the copy file's modification time is shown instead.
    pending.written = info.value("Written", QFileInfo(recordPath()).lastModified()).toDateTime();
    return pending;
}

bool Autosave::offerRestore(UserPrompt& prompt) {
    const auto left = pending();
    if (!left) return false;
    const QString written = QLocale().toString(left->written, QLocale::ShortFormat);
    const QString text =
        left->originalPath.isEmpty()
            ? tr("VanteloKifuStudio did not close properly. Restore the autosaved copy of an unsaved record "
                 "from %1?")
                  .arg(written)
            : tr("VanteloKifuStudio did not close properly. Restore the autosaved copy of %1 from %2?")
                  .arg(QFileInfo(left->originalPath).fileName(), written);
    bool restored = false;
    if (prompt.askYesNo("", text.toStdString())) {
        restored = doc_.openRecovered(left->recordPath);
    }
    // Keep a copy that could not be read: the next start offers it again.
    if (restored || !QFileInfo::exists(left->recordPath) ||
        !prompt.askYesNo("", tr("Keep the autosaved copy for the next start?").toStdString())) {
        QFile::remove(left->recordPath);
        QFile::remove(infoPath());
    }
    // A restored record is modified: write its copy again at once.
    if (restored) saveNow();
    return restored;
}

}  // namespace vanto::shell
