/*
 * Answers UserPrompt's requests with Qt's standard message boxes, input dialogs and file dialogs,
 * each opened over parent_. Text going in and out passes through fromUtf8 and toUtf8, and file
 * paths through fromPath and toPath. A cancelled dialog gives std::nullopt (an empty vector for
 * several files), and pipe-style file filters are turned into Qt's form by qtFileFilter().
 */
#include "base/ui/dialog_prompt.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "base/app_title.h"
#include "base/ui/qt_text.h"

namespace vanto::base_ui {

namespace {

// An empty title falls back to the application name, read as Latin-1.
QString titleOf(std::string_view title) {
    return title.empty() ? QString::fromLatin1(kApplication) : fromUtf8(title);
}

}  // namespace

void DialogPrompt::message(std::string_view title, std::string_view text) {
    QMessageBox::information(parent_, titleOf(title), fromUtf8(text));
}

// Any result but Yes, such as closing the box, counts as No.
bool DialogPrompt::askYesNo(std::string_view title, std::string_view question) {
    return QMessageBox::question(parent_, titleOf(title), fromUtf8(question), QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

// Only Yes and No are mapped directly; every other result, including closing the box, becomes
// Cancel.
UserPrompt::Answer DialogPrompt::askYesNoCancel(std::string_view title, std::string_view question) {
    const auto button = QMessageBox::question(parent_, titleOf(title), fromUtf8(question),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (button == QMessageBox::Yes) return Answer::Yes;
    if (button == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
}

std::optional<int> DialogPrompt::askNumber(std::string_view title, std::string_view question, int low, int high,
                                           int initial) {
    bool ok = false;
    // getInt takes the initial value first and then the bounds, and steps by 1 between low and
    // high inclusive.
    const int n = QInputDialog::getInt(parent_, titleOf(title), fromUtf8(question), initial, low, high, 1, &ok);
    // ok is false only when the dialog is cancelled, so 0 or any other number the user accepts is
    // still returned.
    if (!ok) return std::nullopt;
    return n;
}

std::optional<std::string> DialogPrompt::askText(std::string_view title, std::string_view question,
                                                 std::string_view initial) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, titleOf(title), fromUtf8(question), QLineEdit::Normal,
                                               fromUtf8(initial), &ok);
    // An accepted empty text comes back as "", unlike a cancel, which gives std::nullopt.
    if (!ok) return std::nullopt;
    return toUtf8(text);
}

std::optional<std::string> DialogPrompt::chooseOpenFile(std::string_view caption, std::string_view folder,
                                                        std::string_view filter) {
    const QString path =
        QFileDialog::getOpenFileName(parent_, fromUtf8(caption), fromPath(folder), qtFileFilter(fromUtf8(filter)));
    // The dialog returns an empty path when it is cancelled.
    if (path.isEmpty()) return std::nullopt;
    return toPath(path);
}

std::vector<std::string> DialogPrompt::chooseOpenFiles(std::string_view caption, std::string_view filter) {
    std::vector<std::string> files;
    // No start folder is given; a cancel yields no names and thus an empty vector.
    for (const QString& path :
         QFileDialog::getOpenFileNames(parent_, fromUtf8(caption), {}, qtFileFilter(fromUtf8(filter))))
        files.push_back(toPath(path));
    return files;
}

std::optional<std::string> DialogPrompt::chooseSaveFile(std::string_view caption, std::string_view suggested,
                                                        std::string_view filter, std::string_view defaultSuffix) {
    // A QFileDialog object is built here, not a static helper, so that the default suffix and the
    // preselected file can be set.
    QFileDialog dialog(parent_, fromUtf8(caption), fromPath(suggested), qtFileFilter(fromUtf8(filter)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt adds this suffix when the typed name has none.
    dialog.setDefaultSuffix(fromUtf8(defaultSuffix));
    dialog.selectFile(fromPath(suggested));
    // A dialog accepted with no file selected is treated like a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return toPath(dialog.selectedFiles().first());
}

std::optional<std::string> DialogPrompt::chooseFolder(std::string_view caption) {
    const QString path = QFileDialog::getExistingDirectory(parent_, fromUtf8(caption));
    if (path.isEmpty()) return std::nullopt;
    return toPath(path);
}

// Splits on '|' and drops empty parts, then takes the parts in pairs of name and patterns; an odd
// last part is ignored. For example "Text(*.a;*.b)|*.a;*.b||" gives the parts "Text(*.a;*.b)" and
// "*.a;*.b", the name cut at '(' to "Text", and the result "Text (*.a *.b)". A name that starts
// with '(' is left whole, and several filters are joined with ";;".
QString qtFileFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        QString name = parts[i];
        const int paren = name.indexOf('(');
        if (paren > 0) name.truncate(paren);
        filters << QStringLiteral("%1 (%2)").arg(name.trimmed(), patterns);
    }
    return filters.join(";;");
}

}  // namespace vanto::base_ui
