#pragma once
// CQuilvaneDoc: the one document of the program. The record itself lives
// in the variation tree (owned by the tree pane); the document keeps the
// modified flag, the record kind, the record's character set, the recent
// files and the first-open flag, and runs New, Open, Save, Save As and the
// prompt before a modified record is discarded.

#include <QObject>
#include <QStringList>
#include <functional>

#include "record/ui/record_charset.h"
#include "shell/record_io.h"

namespace vanto {
class CVariationTree;
}

namespace vanto::shell {

using record_ui::RecordCharset;

class Prompt;

class CQuilvaneDoc : public QObject {
    Q_OBJECT
public:
    CQuilvaneDoc(CVariationTree& tree, RecordIo& io, Prompt& prompt, QObject* parent = nullptr);

    CVariationTree& tree() { return tree_; }
    void setRecordIo(RecordIo& io) { io_ = &io; }
    void setPrompt(Prompt& prompt) { prompt_ = &prompt; }

    bool isModified() const { return modified_; }
    void setModifiedFlag(bool modified = true);
    int kind() const { return kind_; }
    void setKind(int kind) { kind_ = kind; }
    // The record's file name: the game information's source path.
    QString fileName() const;
    const RecordCharset& charset() const { return charset_; }
    void setCharset(const RecordCharset& charset) { charset_ = charset; }
    QString decode(const std::string& bytes) const { return charset_.decode(bytes); }
    std::string encode(const QString& text) const { return charset_.encode(text); }

    bool firstOpen() const { return firstOpen_; }
    QStringList recentFiles() const { return recent_; }
    void addRecentFile(const QString& path);

    // Commands. Each returns whether it went through.
    bool newRecord();
    bool openByDialog();
    bool openByPath(const QString& path);
    // Shows a record recovered from an autosave: modified, without a file
    // name (Save asks for one), not in the recent files.
    bool openRecovered(const QString& path);
    bool save();
    // The record as SGF text for the clipboard; empty without a writer.
    QString copySgf() const;
    // Replaces the record with SGF text from the clipboard; the record has
    // no file name afterwards, so the next Save asks for one.
    bool pasteSgf(const QString& text);
    bool saveAs();
    // "Save As N&GF File": the main line in NGF; the record keeps its own
    // file, kind and modified flag.
    bool saveAsNgf();
    // Asks to save a modified record; false when the user cancels (or the
    // save fails), which must stop whatever would discard the record.
    bool saveModified();
    // Writes to the record's file name, or asks for one.
    bool doFileSave();
    // Writes with the current kind; on success file name := path.
    bool writeTo(const QString& path);

    // "VanteloKifuStudio 8.74  Black VS White  Black wins by resignation  Event"
    QString windowTitle() const;

    // The start-up open request of the command line (opened on the next repaint).
    void setPendingPath(const QString& path) { pendingPath_ = path; }
    QString takePendingPath();

    static const char* openFilter();
    static constexpr const char* kIndexSignature = "VanteloKifuStudio";

    // Hooks for parts that are not in the shell.
    std::function<void(int mode)> setViewMode;               // board view mode switch
    std::function<void(const QString&)> openIndexFile;       // the library's record manager
    std::function<bool(int kind)> writeLibraryRecord;        // kinds 0 and 22

signals:
    void recordReplaced();     // new or opened: views show the tree again
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString& path);
    void recentFilesChanged(const QStringList& files);
    void titleChanged(const QString& title);
    // A file could not be opened (the shown record stays).
    void openFailed(const QString& path, const QString& reason);

private:
    bool saveToFile(const QString& suggestedName);
    bool writeAndRemember(const QString& path, const QString& title);
    void resetTree();
    void announce();
    void loadRecent();

    CVariationTree& tree_;
    RecordIo* io_;
    Prompt* prompt_;
    bool modified_ = false;
    int kind_ = kKindSgf;
    RecordCharset charset_;
    bool firstOpen_ = true;
    QStringList recent_;
    QString pendingPath_;
};

}  // namespace vanto::shell
