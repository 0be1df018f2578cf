// Branch commands of the tree pane that read or write SGF text: Load File to
// Branch, Paste SGF to Branch and Copy Branch.

#include "board/board_editor.h"

namespace vanto {

bool BoardEditor::pasteSgfToBranch(std::string_view text) {
    (void)text;
    return false;
}

bool BoardEditor::loadFileToBranch(const std::string& path) {
    (void)path;
    return false;
}

std::string BoardEditor::copyBranchText() const { return {}; }

void BoardEditor::runLoadFileToBranch() {
    if (!prompts_) return;
    const std::optional<std::string> path = prompts_->chooseOpenFile("SGF File(*.sgf)|*.sgf|VLO File(*.vlo)|*.vlo||");
    if (path) loadFileToBranch(*path);
}

void BoardEditor::runPasteToBranch() {
    if (!clipboard_) return;
    const std::optional<std::string> text = clipboard_->text();
    if (text) pasteSgfToBranch(*text);
}

void BoardEditor::runCopyBranch() {
    if (!clipboard_) return;
    const std::string text = copyBranchText();
    if (!text.empty()) clipboard_->setText(text);
}

}  // namespace vanto
