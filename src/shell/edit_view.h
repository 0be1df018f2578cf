#pragma once
// The edit view: the comment pane (also the chat pane in network play)
// above the phrase box. Choosing a phrase puts it into the comment pane at
// the cursor.

#include <QStringList>
#include <QWidget>

class QComboBox;
class QPlainTextEdit;

namespace vanto::shell {

class EditView : public QWidget {
    Q_OBJECT
public:
    explicit EditView(QWidget* parent = nullptr);

    QPlainTextEdit* commentEdit() const { return comment_; }
    QComboBox* phraseBox() const { return phrases_; }

    // Phrases from "Input.txt" in the resource folder (one per line, UTF-8),
    // or the built-in ones when that file is missing or empty.
    static QStringList loadPhrases(const QString& path);
    static QStringList builtInPhrases();
    void setPhrases(const QStringList& phrases);

    // In chat mode a chosen phrase is sent (phraseChosen) instead of inserted.
    bool chatMode() const { return chatMode_; }
    void setChatMode(bool on) { chatMode_ = on; }

    void setEditFont(const QFont& font);
    // The comment pane's smallest extent, in lines and characters of its font.
    static constexpr int kReadableLines = 3;
    static constexpr int kReadableColumns = 16;

signals:
    void phraseChosen(const QString& phrase);

protected:
    void changeEvent(QEvent* event) override;

private:
    void usePhrase(const QString& phrase);
    void keepReadable();

    QPlainTextEdit* comment_ = nullptr;
    QComboBox* phrases_ = nullptr;
    bool chatMode_ = false;
    bool builtInShown_ = false;  // the phrases are the program's own
};

}  // namespace vanto::shell
