/*
 * ScriptedPrompt stands in for UserPrompt by popping scripted answers off one queue per kind of
 * request, while logging every question, message, filter and folder it receives into vectors that
 * a test reads afterwards. Questions from askYesNo, askYesNoCancel, askNumber and askText all go
 * into the single questions list, in call order.
 */
#pragma once
// A user who answers from a script: the tests fill the answers in, run the
// code and read back what was asked. Unscripted questions get No, Cancel or
// nothing.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/user_prompt.h"

namespace vanto::test {

class ScriptedPrompt : public UserPrompt {
public:
    // Answers, used up in order (askNumber and askText repeat theirs).
    std::deque<bool> yesNo;
    std::deque<Answer> yesNoCancel;
    std::optional<int> number;
    std::optional<std::string> text;
    std::deque<std::string> openFiles;
    // Each entry is the whole list that one chooseOpenFiles call returns; once the deque is empty,
    // calls get an empty list.
    std::deque<std::vector<std::string>> openFileLists;  // chooseOpenFiles
    std::deque<std::string> saveFiles;
    std::deque<std::string> folders;

    // What was asked and said.
    std::vector<std::string> questions;  // yes/no, number and text questions
    std::vector<std::string> messages;
    std::vector<std::string> openFilters;
    std::vector<std::string> openFolders;
    std::vector<std::string> saveFilters;

    void message(std::string_view, std::string_view text) override { messages.emplace_back(text); }
    bool askYesNo(std::string_view, std::string_view question) override {
        questions.emplace_back(question);
        return take(yesNo, false);
    }
    Answer askYesNoCancel(std::string_view, std::string_view question) override {
        questions.emplace_back(question);
        return take(yesNoCancel, Answer::Cancel);
    }
    std::optional<int> askNumber(std::string_view, std::string_view question, int, int, int) override {
        questions.emplace_back(question);
        return number;
    }
    std::optional<std::string> askText(std::string_view, std::string_view question, std::string_view) override {
        questions.emplace_back(question);
        return text;
    }
    std::optional<std::string> chooseOpenFile(std::string_view, std::string_view folder,
                                              std::string_view filter) override {
        // The folder and filter are logged before the queue is checked, so a dialog the script
        // leaves unanswered is still recorded.
        openFolders.emplace_back(folder);
        openFilters.emplace_back(filter);
        if (openFiles.empty()) return std::nullopt;
        return take(openFiles, std::string());
    }
    std::vector<std::string> chooseOpenFiles(std::string_view, std::string_view filter) override {
        // No folder is logged here, so openFolders grows only with chooseOpenFile calls.
        openFilters.emplace_back(filter);
        return take(openFileLists, std::vector<std::string>());
    }
    std::optional<std::string> chooseSaveFile(std::string_view, std::string_view, std::string_view filter,
                                              std::string_view) override {
        // Only the filter is kept; the folder and default-name arguments are dropped.
        saveFilters.emplace_back(filter);
        if (saveFiles.empty()) return std::nullopt;
        return take(saveFiles, std::string());
    }

    // Nothing is logged for folder requests.
    std::optional<std::string> chooseFolder(std::string_view) override {
        if (folders.empty()) return std::nullopt;
        return take(folders, std::string());
    }

private:
    // Moves the front answer out and pops it, or returns the fallback when the queue is empty;
    // with yesNo holding {true}, askYesNo answers true once and false from then on.
    template <class T>
    static T take(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        T answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
};

}  // namespace vanto::test
