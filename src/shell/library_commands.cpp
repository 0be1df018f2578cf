#include "shell/library_commands.h"

#include "app/ui/app_paths.h"
#include "base/command_ids.h"
#include "base/ui/qt_text.h"
#include "library/library_files.h"
#include "library/ui/library_dlg.h"

namespace vanto::shell {

using namespace cmd;

LibraryCommands::LibraryCommands(CQuilvaneDoc& doc, UserPrompt& prompt, QWidget* frame) : doc_(doc) {
    window_ = std::make_unique<library_ui::CLibraryDlg>(
        library::LibraryFiles::inDataDir(base_ui::toPath(app_ui::dataDir())), prompt,
        base_ui::toPath(app_ui::goSetIniPath()), frame);
    window_->setOpener({[this](std::string bytes) {
                            return doc_.openLibraryRecord(std::move(bytes), RecordKind::GameLibrary);
                        },
                        [this](const QString& path) { return doc_.openByPath(path); }});
    doc_.setLibraryWriter(this);
    QObject::connect(&doc_, &CQuilvaneDoc::indexFileChosen, window_.get(), [this](const QString& path) {
        if (window_->listIndexFile(path, true)) window_->showLibrary();
    });
}

LibraryCommands::~LibraryCommands() { doc_.setLibraryWriter(nullptr); }

std::optional<CommandState> LibraryCommands::commandState(int id) const {
    switch (id) {
        case kViewLibrary:
        case kPreviousRecord:
        case kNextRecord: return CommandState{true};
        default: return std::nullopt;
    }
}

bool LibraryCommands::executeCommand(int id) {
    switch (id) {
        case kViewLibrary: window_->showLibrary(); return true;
        case kPreviousRecord: window_->previousRecord(); return true;
        case kNextRecord: window_->nextRecord(); return true;
        default: return false;
    }
}

bool LibraryCommands::writeBack(RecordKind kind) {
    if (kind != RecordKind::GameLibrary) return false;
    return window_->writeBack(doc_.tree());
}

}  // namespace vanto::shell
