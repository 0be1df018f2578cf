#pragma once
// Autosave: every few minutes a modified record is written (as SGF, through
// the record IO) to <data dir>/autosave/. A clean end of the program, a
// save or a new record removes the copy; a copy found at the next start
// means the program did not end cleanly, and it is offered back.
//
// A lock file keeps two running copies of the program from using (or
// offering) the same autosave.

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

namespace vanto {
class UserPrompt;
}

namespace vanto::shell {

class CQuilvaneDoc;
class RecordIo;

class Autosave : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultIntervalMs = 3 * 60 * 1000;

    Autosave(CQuilvaneDoc& doc, RecordIo& io, const QString& folder, QObject* parent = nullptr);
    ~Autosave() override;

    // Takes the folder's lock; false when another running copy holds it
    // (this copy then neither saves nor offers).
    bool acquire();
    bool owns() const { return locked_; }
    void start(int intervalMs = kDefaultIntervalMs);

    // Writes the record when it is modified; true when a copy was written.
    bool saveNow();
    // Removes the copy (clean end, after a save, on a new record).
    void discard();

    struct Pending {
        QString recordPath;    // the autosaved copy
        QString originalPath;  // the file the record came from, or ""
        QDateTime written;
    };
    // The copy a crashed session left behind, if any.
    std::optional<Pending> pending() const;
    // Asks whether to restore a left-over copy. Yes: the copy becomes the
    // shown record, modified and without a file name. Either way the copy
    // is removed afterwards. True when a record was restored.
    bool offerRestore(UserPrompt& prompt);

    QString recordPath() const;
    QString infoPath() const;

private:
    CQuilvaneDoc& doc_;
    RecordIo& io_;
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    bool locked_ = false;
    QTimer timer_;
};

}  // namespace vanto::shell
