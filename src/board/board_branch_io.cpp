// Branch commands of the tree pane that read or write SGF text: Load File to
// Branch, Paste SGF to Branch and Copy Branch.

#include "base/file_reader.h"
#include "board/board_editor.h"
#include "record/format_detect.h"
#include "record/formats/vlo_format.h"
#include "record/game_record.h"
#include "record/sgf_writer.h"

namespace vanto {

namespace {

// The SGF text of a file for Load File to Branch: an SGF file as it is, the
// own format unscrambled, any other format gives no text. Nothing when the
// file cannot be read.
std::optional<std::string> branchTextOfFile(const std::string& path) {
    Result<std::string> read = readRegularFile(path);
    if (!read) return std::nullopt;
    const std::string& bytes = *read;
    if (detectFormat(bytes) == FormatCode::Sgf) return bytes;
    if (std::optional<std::string> text = formats::vloBranchText(bytes)) return text;
    return std::string();
}

}  // namespace

bool BoardEditor::pasteSgfToBranch(std::string_view text) {
    if (!canReceiveBranch()) return false;
    const ItemHandle target = tree_.selection();
    CGameRecord reader(tree_);
    reader.readText(text, target);
    if (!tree_.isValid(target) || !tree_.hasChildren(target)) return false;
    EditorChanges changes{kChangedTreeShape};
    markModified(changes, VANTO_TEXT_NOOP("Board", "Paste"), target);
    show(target, changes);
    return true;
}

bool BoardEditor::loadFileToBranch(const std::string& path) {
    if (!canReceiveBranch()) return false;
    const std::optional<std::string> text = branchTextOfFile(path);
    if (!text || text->empty()) return false;
    return pasteSgfToBranch(*text);
}

std::string BoardEditor::copyBranchText() const {
    if (!canCopyBranch()) return {};
    return clipboardBranchText(tree_, tree_.selection());
}

void BoardEditor::runLoadFileToBranch() {
    if (!prompt_) return;
    const std::optional<std::string> path =
        prompt_->chooseOpenFile("Open", "", "SGF File(*.sgf)|*.sgf|VLO File(*.vlo)|*.vlo||");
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
