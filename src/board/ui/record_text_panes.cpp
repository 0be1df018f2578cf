#include "board/ui/record_text_panes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "record/ui/record_charset.h"

namespace vanto::board_ui {

RecordTextPanes::RecordTextPanes(BoardEditor& editor, const record_ui::RecordCharset& charset,
                                 QPlainTextEdit& comment, QLineEdit& nameBox, QObject* parent)
    : QObject(parent), editor_(editor), charset_(charset), comment_(comment), nameBox_(nameBox) {
    editor_.addObserver(this);
    showComment(editor_.currentItem());
    showNodeName();
}

RecordTextPanes::~RecordTextPanes() { editor_.removeObserver(this); }

void RecordTextPanes::setCommentPaneBorrowed(bool borrowed) {
    if (borrowed == borrowed_) return;
    if (borrowed) writeBackComment();
    borrowed_ = borrowed;
    commentItem_ = kNoItem;
    if (!borrowed) showComment(editor_.currentItem());
}

void RecordTextPanes::editorChanged(const EditorChanges& changes) {
    if (borrowed_) {
        if (changes.has(kChangedCurrentItem | kChangedTreeShape) || editor_.currentItem() != nameItem_)
            showNodeName();
        return;
    }
    if (changes.has(kChangedCurrentItem | kChangedComment | kChangedCounting)) {
        if (editor_.viewMode() == ViewMode::Counting) {
            writeBackComment();
            commentItem_ = kNoItem;
            showText(QString::fromStdString(editor_.countTexts().full));
        } else {
            showComment(editor_.currentItem());
        }
    }
    if (changes.has(kChangedCurrentItem | kChangedTreeShape) || editor_.currentItem() != nameItem_) showNodeName();
}

void RecordTextPanes::writeBack() {
    writeBackNodeName();
    writeBackComment();
}

// A changed text of the item shown before is stored before another is shown.
void RecordTextPanes::showComment(ItemHandle item) {
    writeBackComment();
    commentItem_ = editor_.tree().isValid(item) ? item : kNoItem;
    showText(commentItem_ ? charset_.decode(editor_.commentOf(commentItem_)) : QString());
}

// Most moves have no comment: the box is left alone (and not repainted)
// when it already shows the text, but its typing history is the item's own.
void RecordTextPanes::showText(const QString& text) {
    if (text == shownComment_ && comment_.toPlainText() == text) {
        comment_.document()->clearUndoRedoStacks();
        return;
    }
    comment_.setPlainText(text);
    shownComment_ = comment_.toPlainText();
}

void RecordTextPanes::writeBackComment() {
    if (borrowed_ || !commentItem_ || !editor_.tree().isValid(commentItem_)) return;
    const QString text = comment_.toPlainText();
    if (text == shownComment_) return;
    shownComment_ = text;
    editor_.setComment(commentItem_, charset_.encode(text));
}

void RecordTextPanes::showNodeName() {
    nameItem_ = editor_.currentItem();
    shownName_ = charset_.decode(editor_.nodeNameOf(nameItem_));
    if (nameBox_.text() != shownName_) nameBox_.setText(shownName_);
}

void RecordTextPanes::writeBackNodeName() {
    if (nameItem_ == kNoItem || nameItem_ != editor_.currentItem()) return;
    // Comparing with the text shown as well keeps a name the record's
    // character set cannot hold from being written again on every tick.
    const QString typed = nameBox_.text();
    if (typed == shownName_ || typed == charset_.decode(editor_.nodeNameOf(nameItem_))) return;
    if (editor_.renameNode(nameItem_, charset_.encode(typed))) shownName_ = typed;
}

}  // namespace vanto::board_ui
