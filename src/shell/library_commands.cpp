#include "shell/library_commands.h"

#include "app/ui/app_paths.h"
#include "base/command_ids.h"
#include "base/ui/qt_text.h"
#include "library/library_files.h"
#include "library/library_maintenance.h"
#include "library/ui/library_dlg.h"
#include "library/ui/teach_side.h"

namespace vanto::shell {

using namespace cmd;

LibraryCommands::LibraryCommands(CQuilvaneDoc& doc, UserPrompt& prompt, QWidget* frame)
    : doc_(doc),
      prompt_(prompt),
      files_(library::LibraryFiles::inDataDir(base_ui::toPath(app_ui::dataDir()))),
      resourceDir_(base_ui::toPath(app_ui::resourceDir())) {
    window_ = std::make_unique<library_ui::CLibraryDlg>(files_, prompt,
                                                        base_ui::toPath(app_ui::goSetIniPath()), frame);
    window_->setOpener({[this](std::string bytes) {
                            return doc_.openLibraryRecord(std::move(bytes), RecordKind::GameLibrary);
                        },
                        [this](const QString& path) { return doc_.openByPath(path); }});
    window_->setTeachOpener([this](std::string bytes) {
        return doc_.openLibraryRecord(std::move(bytes), RecordKind::TeachLibrary);
    });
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

void LibraryCommands::reportFailure(const Status& status) {
    // The reason goes with the message: a failure is never silent.
    prompt_.message("", "Failed\n\n" + status.reason());
}

void LibraryCommands::backup(library::LibraryKind kind) {
    const auto folder = prompt_.chooseFolder("Select table of content");
    if (!folder) return;
    if (Status s = library::backupLibrary(files_, kind, *folder); !s) reportFailure(s);
}

void LibraryCommands::load(library::LibraryKind kind) {
    const bool game = kind == library::LibraryKind::Game;
    if (!prompt_.askYesNo("", game ? "The go library will replace current go library, continue?"
                                   : "The teach library will replace current teach library, continue?"))
        return;
    const auto file = prompt_.chooseOpenFile("", "", "DAT Files(*.dat)|*.dat||");
    if (!file) return;
    if (Status s = library::loadLibrary(files_, kind, *file); !s) {
        reportFailure(s);
        return;
    }
    if (game) {
        window_->reloadDirectory();
    } else {
        window_->teachSide().reload();
    }
}

void LibraryCommands::compact(library::LibraryKind kind) {
    if (Status s = library::compactLibrary(files_, kind, resourceDir_); !s) reportFailure(s);
}

void LibraryCommands::update() {
    const auto file = prompt_.chooseOpenFile("", "", "DAT Files(*.dat)|*.dat||");
    if (!file) return;
    Result<library::UpdateReport> report = library::updateLibrary(files_, *file);
    if (!report) {
        prompt_.message("", "Failed\n\n" + report.reason());
        return;
    }
    window_->listRecords(report->games.ids);
    window_->showLibrary();
}

bool LibraryCommands::writeBack(RecordKind kind) {
    if (kind == RecordKind::TeachLibrary) return window_->writeBackTeach(doc_.tree());
    if (kind != RecordKind::GameLibrary) return false;
    return window_->writeBack(doc_.tree());
}

}  // namespace vanto::shell
