#pragma once
// The board editor's questions and clipboard, answered by the shell: Yes/No
// questions and file choices go through the window's Prompt (so tests can
// script them), the letters and move-number questions through input dialogs
// that tests may replace.

#include <QString>
#include <functional>
#include <optional>

#include "board/editor_prompts.h"
#include "base/user_prompt.h"

class QWidget;

namespace vanto::shell {
class Prompt;
}

namespace vanto::board_ui {

using shell::Prompt;

// One answerer for the board editor's questions and the record readers'.
class EditorDialogs : public EditorPrompts, public UserPrompt {
public:
    EditorDialogs(QWidget* parent, std::function<Prompt&()> prompt);

    bool askYesNo(const std::string& text) override;
    std::optional<std::string> askLetters() override;
    std::optional<int> askNumber(const std::string& text) override;
    std::optional<std::string> chooseOpenFile(const std::string& filter) override;

    // UserPrompt (the record readers).
    void message(std::string_view text) override;
    bool askYesNo(std::string_view question) override;
    std::optional<int> askNumber(std::string_view question, int low, int high, int initial) override;
    std::optional<std::string> askText(std::string_view question, std::string_view initial) override;

    // Replaceable input dialogs (nothing: cancelled).
    std::function<std::optional<QString>()> inputLetters;
    std::function<std::optional<int>(const QString&)> inputNumber;

private:
    QWidget* parent_;
    std::function<Prompt&()> prompt_;
};

// The system clipboard's plain text.
class SystemClipboard : public EditorClipboard {
public:
    std::optional<std::string> text() override;
    void setText(const std::string& text) override;
};

}  // namespace vanto::board_ui
