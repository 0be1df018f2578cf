/*
 * Implements the board editor's prompts and the record readers' UserPrompt on top of Qt dialogs
 * and the shell's Prompt, plus plain-text clipboard access. Yes/No questions, messages and file
 * choices go to the Prompt that the stored function returns at each call. Letters and move numbers
 * go through two replaceable function members, which default to QInputDialog, and the string_view
 * questions use QInputDialog directly. A cancelled input dialog yields nullopt.
 */
#include "board/ui/editor_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>

#include "app/ui/app_settings.h"
#include "shell/prompt.h"

namespace vanto::board_ui {

using namespace vanto::shell;

EditorDialogs::EditorDialogs(QWidget* parent, std::function<Prompt&()> prompt)
    : parent_(parent), prompt_(std::move(prompt)) {
    inputLetters = [this]() -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(parent_, QObject::tr("Input Letters"),
                                                   QObject::tr("Letters:"), QLineEdit::Normal,
                                                   QString(), &ok);
        if (!ok) return std::nullopt;
        return text;
    };
    inputNumber = [this](const QString& text) -> std::optional<int> {
        bool ok = false;
        // Move numbers range from 0 to 1000000 in steps of 1, start at 1, and are titled with the
        // application name.
        const int n = QInputDialog::getInt(parent_, QString::fromLatin1(kApplication), text, 1, 0,
                                           1000000, 1, &ok);
        if (!ok) return std::nullopt;
        return n;
    };
}

bool EditorDialogs::askYesNo(const std::string& text) {
    return prompt_().askYesNo(QString::fromLatin1(kApplication), QString::fromStdString(text));
}

std::optional<std::string> EditorDialogs::askLetters() {
    const auto text = inputLetters();
    // An accepted empty entry gives an empty string, not nullopt.
    if (!text) return std::nullopt;
    return text->toStdString();
}

std::optional<int> EditorDialogs::askNumber(const std::string& text) {
    return inputNumber(QString::fromStdString(text));
}

std::optional<std::string> EditorDialogs::chooseOpenFile(const std::string& filter) {
    const QString path = prompt_().openFileName(QObject::tr("Open"), QString(),
                                                qtFileFilter(QString::fromStdString(filter)));
    // An empty path is taken as a cancelled choice.
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

void EditorDialogs::message(std::string_view text) {
    // The string_view is converted by data and size because it need not end in a null byte; the
    // text is read as UTF-8.
    prompt_().inform(QString::fromLatin1(kApplication), QString::fromUtf8(text.data(), qsizetype(text.size())));
}

bool EditorDialogs::askYesNo(std::string_view question) {
    // Forwards to the std::string overload, so both reach the same Prompt question.
    return askYesNo(std::string(question));
}

std::optional<int> EditorDialogs::askNumber(std::string_view question, int low, int high, int initial) {
    bool ok = false;
    const int n = QInputDialog::getInt(parent_, QString::fromLatin1(kApplication),
                                       QString::fromUtf8(question.data(), qsizetype(question.size())),
                                       initial, low, high, 1, &ok);
    if (!ok) return std::nullopt;
    return n;
}

std::optional<std::string> EditorDialogs::askText(std::string_view question, std::string_view initial) {
    bool ok = false;
    const QString text = QInputDialog::getText(
        parent_, QString::fromLatin1(kApplication),
        QString::fromUtf8(question.data(), qsizetype(question.size())), QLineEdit::Normal,
        QString::fromUtf8(initial.data(), qsizetype(initial.size())), &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
}

std::optional<std::string> SystemClipboard::text() {
    const QString text = QGuiApplication::clipboard()->text();
    // An empty clipboard and a clipboard without text both give nullopt.
    if (text.isEmpty()) return std::nullopt;
    return text.toStdString();
}

void SystemClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace vanto::board_ui
