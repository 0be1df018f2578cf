#pragma once
// The library window's commands in the frame: View Library shows the
// window, Previous and Next Record step through its list, and a record
// opened from the game library is saved back into its row. Index files
// chosen in Open are listed in the window.

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <filesystem>

#include "base/command_state.h"
#include "base/result.h"
#include "library/library_files.h"
#include "shell/quilvane_doc.h"

namespace vanto::library_ui {
class CLibraryDlg;
}

namespace vanto::shell {

class LibraryCommands : public CommandStateProvider, public LibraryRecordWriter {
    Q_DECLARE_TR_FUNCTIONS(vanto::shell::LibraryCommands)

public:
    LibraryCommands(CQuilvaneDoc& doc, UserPrompt& prompt, QWidget* frame);
    ~LibraryCommands() override;

    library_ui::CLibraryDlg& window() { return *window_; }

    std::optional<CommandState> commandState(int id) const override;
    bool executeCommand(int id) override;
    bool writeBack(RecordKind kind) override;

private:
    void backup(library::LibraryKind kind);
    void load(library::LibraryKind kind);
    void compact(library::LibraryKind kind);
    void update();
    void reportFailure(const Status& status);
    void maintain(const std::function<void()>& command);

    CQuilvaneDoc& doc_;
    UserPrompt& prompt_;
    library::LibraryFiles files_;
    std::filesystem::path resourceDir_;
    QWidget* frame_;
    std::unique_ptr<library_ui::CLibraryDlg> window_;
};

}  // namespace vanto::shell
