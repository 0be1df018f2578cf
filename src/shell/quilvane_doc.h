#pragma once
// CQuilvaneDoc: the one document of the program. The record lives in the
// variation tree and its modified flag in the board editor; the document
// keeps the record kind, the record's character set, the recent files and
// the first-open flag, and runs New, Open, Save, Save As and the prompt
// before a modified record is discarded. A replaced record is handed to
// the editor, which shows it.

#include <QObject>
#include <QStringList>
#include <QTimer>

#include "board/board_editor.h"
#include "record/record_kind.h"
#include "record/ui/record_charset.h"

namespace vanto::shell {

class RecordIo;

// Puts a record that came from a library back into its row (kinds
// GameLibrary and TeachLibrary); true when it was stored.
class LibraryRecordWriter {
public:
    virtual ~LibraryRecordWriter() = default;
    virtual bool writeBack(RecordKind kind) = 0;
};

class CQuilvaneDoc : public QObject, public EditorObserver {
    Q_OBJECT
public:
    CQuilvaneDoc(BoardEditor& editor, RecordIo& io, UserPrompt& prompt, QObject* parent = nullptr);
    ~CQuilvaneDoc() override;

    CVariationTree& tree() { return editor_.tree(); }
    const CVariationTree& tree() const { return editor_.tree(); }
    void setLibraryWriter(LibraryRecordWriter* writer) { libraryWriter_ = writer; }

    bool isModified() const { return editor_.modified(); }
    void setModifiedFlag(bool modified = true) { editor_.setModified(modified); }
    RecordKind kind() const { return kind_; }
    void setKind(RecordKind kind) { kind_ = kind; }
    // The record's file name: the game information's source path.
    QString fileName() const;
    const record_ui::RecordCharset& charset() const { return charset_; }
    void setCharset(const record_ui::RecordCharset& charset) { charset_ = charset; }
    QString decode(const std::string& bytes) const { return charset_.decode(bytes); }
    std::string encode(const QString& text) const { return charset_.encode(text); }

    bool firstOpen() const { return firstOpen_; }
    QStringList recentFiles() const { return recent_; }
    void addRecentFile(const QString& path);

    // Commands. Each returns whether it went through.
    // A new record of one empty game on a board of the given size.
    bool newRecord(int boardSize = 19);
    bool openByDialog();
    bool openByPath(const QString& path);
    // Shows a record recovered from an autosave: modified, without a file
    // name (Save asks for one), not in the recent files.
    bool openRecovered(const QString& path);
    // Shows a record of a library (kind GameLibrary or TeachLibrary) from
    // its stored bytes; Save puts it back into its row.
    bool openLibraryRecord(std::string bytes, RecordKind kind);
    bool save();
    // The record as SGF text for the clipboard.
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

    static const char* openFilter();
    static constexpr const char* kIndexSignature = "VanteloKifuStudio";

    // EditorObserver: the modified flag is announced as it changes.
    void editorChanged(const EditorChanges& changes) override;

signals:
    void recordReplaced();     // new or opened
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString& path);
    void recentFilesChanged(const QStringList& files);
    void titleChanged(const QString& title);
    // A file could not be opened (the shown record stays).
    void openFailed(const QString& path, const QString& reason);
    // The chosen file is the library's index file: the record manager opens it.
    void indexFileChosen(const QString& path);

private:
    bool saveToFile(const QString& suggestedName);
    bool writeAndRemember(const QString& path, const QString& title);
    void resetTree(int boardSize);
    // The record now in the tree came from a file or text: the editor shows it.
    void recordRead(RecordKind kind, const record_ui::RecordCharset& charset, const QString& sourcePath);
    void announce();
    void loadRecent();
    void failOpen(const QString& path, const QString& reason);
    // Gives every game a CA[] naming the record's character set: in place of
    // one it has when replace is set, else where there is none or it names
    // another set.
    void declareCharset(bool replace);

    BoardEditor& editor_;
    RecordIo* io_;
    UserPrompt* prompt_;
    LibraryRecordWriter* libraryWriter_ = nullptr;
    RecordKind kind_ = RecordKind::Sgf;
    record_ui::RecordCharset charset_;
    record_ui::CharsetCodec codec_{charset_};
    bool firstOpen_ = true;
    QStringList recent_;
    ItemHandle titledGame_ = kNoItem;  // the game the title was made for
    QTimer workAhead_;                 // the editor's idle work after opening a long record
};

}  // namespace vanto::shell
