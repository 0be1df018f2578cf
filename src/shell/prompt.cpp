/*
 * Answers the program's questions with Qt message boxes and file dialogs parented to the stored
 * window, and turns pipe-separated filter strings into Qt's double-semicolon form.
 */
#include "shell/prompt.h"

#include <QFileDialog>
#include <QMessageBox>

namespace vanto::shell {

Prompt::Answer DialogPrompt::askYesNoCancel(const QString& title, const QString& text) {
    const auto button = QMessageBox::question(parent_, title, text,
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Any other button, including closing the box with Escape or the title bar, counts as Cancel.
    if (button == QMessageBox::Yes) return Answer::Yes;
    if (button == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
}

bool DialogPrompt::askYesNo(const QString& title, const QString& text) {
    return QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void DialogPrompt::inform(const QString& title, const QString& text) {
    QMessageBox::information(parent_, title, text);
}

QString DialogPrompt::openFileName(const QString& caption, const QString& folder,
                                   const QString& filter) {
    return QFileDialog::getOpenFileName(parent_, caption, folder, filter);
}

QString DialogPrompt::saveFileName(const QString& caption, const QString& suggested,
                                   const QString& filter, const QString& defaultSuffix) {
    // A QFileDialog object is built here instead of the static save call so the default suffix can
    // be set; selectFile pre-fills the suggested name.
    QFileDialog dialog(parent_, caption, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(suggested);
    // A rejected dialog, or one with nothing selected, yields an empty string, which callers read
    // as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString qtFileFilter(const QString& pipeFilter) {
    // SkipEmptyParts drops the empty pieces from the trailing "||", so "SGF File(*.sgf)|*.sgf|VLO
    // File(*.vlo)|*.vlo||" splits into four parts and gives two name/pattern pairs.
    const QStringList parts = pipeFilter.split('|', Qt::SkipEmptyParts);
    QStringList filters;
    // The loop takes parts in pairs; an odd last part has no patterns and is ignored.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        QString name = parts[i];
        const int paren = name.indexOf('(');
        // The pattern list in the name is cut off, because it is rebuilt from the pattern part:
        // "SGF File(*.sgf)" becomes "SGF File (*.sgf)"; a name that starts with '(' is kept whole.
        if (paren > 0) name.truncate(paren);
        filters << QStringLiteral("%1 (%2)").arg(name.trimmed(), patterns);
    }
    return filters.join(";;");
}

}  // namespace vanto::shell
