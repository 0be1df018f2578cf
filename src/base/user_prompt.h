#pragma once
// UserPrompt: the questions and messages core code puts to the user. The
// desktop program answers them with message boxes and small dialogs; tests
// and the command line answer them from a script or not at all.

#include <optional>
#include <string>
#include <string_view>

namespace vanto {

class UserPrompt {
public:
    virtual ~UserPrompt() = default;

    // Shows a message with an OK button.
    virtual void message(std::string_view text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(std::string_view question) = 0;
    // A whole number between low and high; nullopt when cancelled.
    virtual std::optional<int> askNumber(std::string_view question, int low, int high,
                                         int initial) = 0;
    // A line of text; nullopt when cancelled.
    virtual std::optional<std::string> askText(std::string_view question,
                                               std::string_view initial) = 0;
};

// Answers nothing: messages are dropped, questions get No or cancel.
class SilentPrompt : public UserPrompt {
public:
    void message(std::string_view) override {}
    bool askYesNo(std::string_view) override { return false; }
    std::optional<int> askNumber(std::string_view, int, int, int) override { return std::nullopt; }
    std::optional<std::string> askText(std::string_view, std::string_view) override {
        return std::nullopt;
    }
};

}  // namespace vanto
