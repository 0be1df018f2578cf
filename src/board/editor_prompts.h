#pragma once
// Questions the board editor puts to the user and the clipboard it reads and
// writes. The desktop front end answers with dialogs; tests with scripted
// answers.

#include <optional>
#include <string>

namespace vanto {

class EditorPrompts {
public:
    virtual ~EditorPrompts() = default;
    // A Yes/No question ("Are you sure to delete?").
    virtual bool askYesNo(const std::string& text) = 0;
    // The Input Letters dialog; nothing when cancelled.
    virtual std::optional<std::string> askLetters() = 0;
    // A number ("Jump to # Move..."); nothing when cancelled.
    virtual std::optional<int> askNumber(const std::string& text) = 0;
    // A file to open with the given filter; nothing when cancelled.
    virtual std::optional<std::string> chooseOpenFile(const std::string& filter) = 0;
};

class EditorClipboard {
public:
    virtual ~EditorClipboard() = default;
    // The clipboard's plain text; nothing when it cannot be opened or holds no text.
    virtual std::optional<std::string> text() = 0;
    virtual void setText(const std::string& text) = 0;
};

}  // namespace vanto
