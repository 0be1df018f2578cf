/*
 * Builds the comment pane above an editable phrase box, fills the box from a phrase file or the
 * built-in list, and sends a chosen phrase either into the pane or out through phraseChosen. The
 * constructor wires both picking a list item and pressing Return in the box's field to usePhrase.
 * setPhrases records whether the built-in list is shown, so changeEvent can translate it again
 * after a language change. keepReadable sets the pane's minimum size from its current font, so
 * setEditFont calls it again after each font change.
 */
#include "shell/edit_view.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/ui/app_paths.h"

namespace vanto::shell {

EditView::EditView(QWidget* parent) : QWidget(parent) {
    setObjectName("editView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    comment_ = new QPlainTextEdit(this);
    comment_->setObjectName("commentEdit");
    phrases_ = new QComboBox(this);
    phrases_->setObjectName("phraseBox");
    phrases_->setEditable(true);
    // NoInsert keeps typed text out of the list: Return sends it as a phrase but adds no item.
    phrases_->setInsertPolicy(QComboBox::NoInsert);
    phrases_->setMaxVisibleItems(8);
    phrases_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    phrases_->setMinimumContentsLength(4);
    phrases_->setFixedHeight(22);
    layout->addWidget(comment_, 1);
    layout->addWidget(phrases_);
    keepReadable();
    setPhrases(loadPhrases(app_ui::resourcePath("Input.txt")));

    connect(phrases_, &QComboBox::activated, this,
            [this](int index) { usePhrase(phrases_->itemText(index)); });
    // Return uses whatever is typed, even text that matches no item; an empty field does nothing.
    connect(phrases_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        const QString text = phrases_->currentText();
        if (!text.isEmpty()) usePhrase(text);
    });
}

QStringList EditView::builtInPhrases() {
    return {tr("Good shape."), tr("This is the vital point."), tr("Too slow: tenuki was bigger."),
            tr("An empty triangle: bad shape.")};
}

QStringList EditView::loadPhrases(const QString& path) {
    QFile file(path);
    QStringList phrases;
    if (file.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString& line : text.split('\n')) {
            const QString phrase = line.trimmed();
            if (!phrase.isEmpty()) phrases << phrase;
        }
    }
    // A file that cannot be opened, or holds only blank lines such as "  \n\n", yields the
    // built-in list.
    return phrases.isEmpty() ? builtInPhrases() : phrases;
}

void EditView::setPhrases(const QStringList& phrases) {
    // The comparison is by content, translated into the current language, so a user file whose
    // lines equal those texts also counts as built-in.
    builtInShown_ = phrases == builtInPhrases();
    phrases_->clear();
    phrases_->addItems(phrases);
    // Index -1 leaves the field empty, so no phrase looks already chosen.
    phrases_->setCurrentIndex(-1);
}

// The program's own phrases follow the language; the user's stay as written.
void EditView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && builtInShown_) setPhrases(builtInPhrases());
    QWidget::changeEvent(event);
}

void EditView::setEditFont(const QFont& font) {
    comment_->setFont(font);
    keepReadable();
}

// However small the window, the comment pane shows three lines of its font
// and a line's worth of width.
void EditView::keepReadable() {
    const QFontMetrics metrics(comment_->font());
    const int frame = 2 * comment_->frameWidth();
    const int margins = 2 * int(comment_->document()->documentMargin());
    // With a line spacing of 16, a frame width of 1 and a document margin of 4, the minimum height
    // is 3*16 + 2 + 8 = 58 pixels.
    comment_->setMinimumHeight(kReadableLines * metrics.lineSpacing() + frame + margins);
    comment_->setMinimumWidth(metrics.averageCharWidth() * kReadableColumns + frame + margins);
}

void EditView::usePhrase(const QString& phrase) {
    // In chat mode the pane's text is left as it is; only the signal carries the phrase.
    if (chatMode_) {
        emit phraseChosen(phrase);
        return;
    }
    comment_->insertPlainText(phrase);
    // Focus goes back to the pane, so typing continues right after the inserted phrase.
    comment_->setFocus();
    emit phraseChosen(phrase);
}

}  // namespace vanto::shell
