#pragma once
// UserPrompt: every question and message the program puts to the user. The
// desktop program answers with message boxes and small dialogs; tests answer
// from a script; the command line does not ask at all (SilentPrompt).
//
// Texts are UTF-8. An empty title stands for the program's title. File
// filters use the form "SGF File(*.sgf)|*.sgf|VLO File(*.vlo)|*.vlo||";
// paths are the file system's bytes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vanto {

class UserPrompt {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~UserPrompt() = default;

    // A message with an OK button.
    virtual void message(std::string_view title, std::string_view text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(std::string_view title, std::string_view question) = 0;
    virtual Answer askYesNoCancel(std::string_view title, std::string_view question) = 0;
    // A whole number between low and high; nullopt when cancelled.
    virtual std::optional<int> askNumber(std::string_view title, std::string_view question, int low, int high,
                                         int initial) = 0;
    // A line of text; nullopt when cancelled.
    virtual std::optional<std::string> askText(std::string_view title, std::string_view question,
                                               std::string_view initial) = 0;
    // A file to open, starting in folder ("" for the last one); nullopt when cancelled.
    virtual std::optional<std::string> chooseOpenFile(std::string_view caption, std::string_view folder,
                                                      std::string_view filter) = 0;
    // A file to write, suggesting a name; nullopt when cancelled.
    virtual std::optional<std::string> chooseSaveFile(std::string_view caption, std::string_view suggested,
                                                      std::string_view filter, std::string_view defaultSuffix) = 0;
    // Several files to open, in the order chosen; empty when cancelled.
    virtual std::vector<std::string> chooseOpenFiles(std::string_view caption, std::string_view filter) {
        std::vector<std::string> files;
        if (auto one = chooseOpenFile(caption, "", filter)) files.push_back(std::move(*one));
        return files;
    }
    // A folder; nullopt when cancelled (and where no folder can be chosen).
    virtual std::optional<std::string> chooseFolder(std::string_view caption) {
        (void)caption;
        return std::nullopt;
    }
};

// Answers nothing: messages are dropped, questions get No or are cancelled.
class SilentPrompt : public UserPrompt {
public:
    void message(std::string_view, std::string_view) override {}
    bool askYesNo(std::string_view, std::string_view) override { return false; }
    Answer askYesNoCancel(std::string_view, std::string_view) override { return Answer::Cancel; }
    std::optional<int> askNumber(std::string_view, std::string_view, int, int, int) override { return std::nullopt; }
    std::optional<std::string> askText(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseOpenFile(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseSaveFile(std::string_view, std::string_view, std::string_view,
                                              std::string_view) override {
        return std::nullopt;
    }
};

}  // namespace vanto
