#pragma once
// DialogPrompt: the user's answers through message boxes, input dialogs and
// file dialogs over a parent window.

#include <QString>

#include "base/user_prompt.h"

class QWidget;

namespace vanto::base_ui {

class DialogPrompt : public UserPrompt {
public:
    explicit DialogPrompt(QWidget* parent) : parent_(parent) {}
    // The window the dialogs open over.
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(std::string_view title, std::string_view text) override;
    bool askYesNo(std::string_view title, std::string_view question) override;
    Answer askYesNoCancel(std::string_view title, std::string_view question) override;
    std::optional<int> askNumber(std::string_view title, std::string_view question, int low, int high,
                                 int initial) override;
    std::optional<std::string> askText(std::string_view title, std::string_view question,
                                       std::string_view initial) override;
    std::optional<std::string> chooseOpenFile(std::string_view caption, std::string_view folder,
                                              std::string_view filter) override;
    std::vector<std::string> chooseOpenFiles(std::string_view caption, std::string_view filter) override;
    std::optional<std::string> chooseSaveFile(std::string_view caption, std::string_view suggested,
                                              std::string_view filter, std::string_view defaultSuffix) override;
    std::optional<std::string> chooseFolder(std::string_view caption) override;

private:
    QWidget* parent_;
};

// Turns a filter of the form "Text(*.a;*.b)|*.a;*.b|...||" into Qt's form
// "Text (*.a *.b);;...".
QString qtFileFilter(const QString& pipeFilter);

}  // namespace vanto::base_ui
