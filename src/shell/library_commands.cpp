/*
 * Ties the frame's library commands to the library window and to the library files in the data
 * folder. The constructor builds the window and gives it openers that turn record bytes or a path
 * into an open document. It also registers this object as the document's library writer, and the
 * destructor withdraws it. View, Previous and Next go straight to the window. Backup, load,
 * compact and update pass through maintain, then do their file work under runWithProgress and
 * report any failure's reason. The splitter position is stored in the settings under kSplitterKey.
 */
#include "shell/library_commands.h"

#include "app/ui/app_paths.h"
#include "app/ui/app_settings.h"
#include "base/command_ids.h"
#include "base/ui/qt_text.h"
#include "base/ui_text.h"
#include "library/library_files.h"
#include "library/library_maintenance.h"
#include "library/ui/library_dlg.h"
#include "library/ui/teach_side.h"
#include "shell/library_progress.h"

namespace vanto::shell {

using namespace cmd;

namespace {
constexpr const char* kSplitterKey = "Settings/LibrarySplitter";
}

LibraryCommands::LibraryCommands(CQuilvaneDoc& doc, UserPrompt& prompt, QWidget* frame)
    : doc_(doc),
      prompt_(prompt),
      files_(library::LibraryFiles::inDataDir(base_ui::toPath(app_ui::dataDir()))),
      resourceDir_(base_ui::toPath(app_ui::resourceDir())),
      frame_(frame) {
    window_ = std::make_unique<library_ui::CLibraryDlg>(files_, prompt,
                                                        base_ui::toPath(app_ui::goSetIniPath()), frame);
    // Record bytes from the game library open as game-library records; a path opens as a file
    // would.
    window_->setOpener({[this](std::string bytes) {
                            return doc_.openLibraryRecord(std::move(bytes), RecordKind::GameLibrary);
                        },
                        [this](const QString& path) { return doc_.openByPath(path); }});
    window_->setTeachOpener([this](std::string bytes) {
        return doc_.openLibraryRecord(std::move(bytes), RecordKind::TeachLibrary);
    });
    // Lets the document save a record opened from the library back into it through writeBack.
    doc_.setLibraryWriter(this);
    // Every move of the boundary is saved right away.
    QObject::connect(window_.get(), &library_ui::CLibraryDlg::splitterPositionChanged, window_.get(),
                     [](int position) { app_ui::openSettings()->setValue(kSplitterKey, position); });
    QObject::connect(&doc_, &CQuilvaneDoc::indexFileChosen, window_.get(), [this](const QString& path) {
        // The window comes up only when listing the chosen index file succeeds.
        if (window_->listIndexFile(path, true)) window_->showLibrary();
    });
}

LibraryCommands::~LibraryCommands() { doc_.setLibraryWriter(nullptr); }

std::optional<CommandState> LibraryCommands::commandState(int id) const {
    switch (id) {
        case kViewLibrary:
        case kPreviousRecord:
        case kNextRecord:
        case kBackupGoLibrary:
        case kBackupTeachLibrary:
        case kLoadGoLibrary:
        case kLoadTeachLibrary:
        case kCompressGoLibrary:
        case kCompressTeachLibrary:
        // These ids are exactly the set executeCommand handles, and all of them are always
        // enabled.
        case kUpdateLibrary: return CommandState{true};
        default: return std::nullopt;
    }
}

bool LibraryCommands::executeCommand(int id) {
    switch (id) {
        case kViewLibrary: {
            window_->showLibrary();
            // Where the user left the boundary of the left part.
            const int kept = app_ui::openSettings()->value(kSplitterKey, -1).toInt();
            if (kept > 0) window_->setSplitterPosition(kept);
            return true;
        }
        case kPreviousRecord: window_->previousRecord(); return true;
        case kNextRecord: window_->nextRecord(); return true;
        default: break;
    }
    // Each maintenance command returns true as handled, even when the user cancels or the work
    // fails.
    const auto game = library::LibraryKind::Game;
    const auto teach = library::LibraryKind::Teach;
    switch (id) {
        // maintain calls the lambda before it returns, so capturing locals by reference is sound
        // here.
        case kBackupGoLibrary: maintain([&] { backup(game); }); return true;
        case kBackupTeachLibrary: maintain([&] { backup(teach); }); return true;
        case kLoadGoLibrary: maintain([&] { load(game); }); return true;
        case kLoadTeachLibrary: maintain([&] { load(teach); }); return true;
        case kCompressGoLibrary: maintain([&] { compact(game); }); return true;
        case kCompressTeachLibrary: maintain([&] { compact(teach); }); return true;
        case kUpdateLibrary: maintain([&] { update(); }); return true;
        default: return false;
    }
}

void LibraryCommands::maintain(const std::function<void()>& command) {
    // The library files are copied or replaced: nothing may write them
    // meanwhile, and the window's readers stop first.
    if (window_->importBusy()) {
        prompt_.message("",
                        tr("The library is busy importing records; try again when the import has finished.")
                            .toStdString());
        return;
    }
    // Readers are stopped before the command starts copying or replacing the files.
    window_->stopWorkers();
    command();
}

void LibraryCommands::reportFailure(const Status& status) {
    // The reason goes with the message: a failure is never silent.
    prompt_.message("", formatText(tr("Failed\n\n%1").toStdString(), {status.reason()}));
}

void LibraryCommands::backup(library::LibraryKind kind) {
    // Cancelling the folder choice ends the backup with nothing done.
    const auto folder = prompt_.chooseFolder(tr("Select table of content").toStdString());
    if (!folder) return;
    Status s;
    // The work runs on a background task and sets s there; runWithProgress waits for the task
    // before s is read.
    runWithProgress(frame_, tr("Backing up the library..."), ProgressKind::Busy,
                    [&](BackgroundTask::Control&) { s = library::backupLibrary(files_, kind, *folder); });
    if (!s) reportFailure(s);
}

void LibraryCommands::load(library::LibraryKind kind) {
    const bool game = kind == library::LibraryKind::Game;
    // The confirmation comes before the file choice, so declining skips the file dialog.
    if (!prompt_.askYesNo(
            "", game ? tr("The go library will replace current go library, continue?").toStdString()
                     : tr("The teach library will replace current teach library, continue?").toStdString()))
        return;
    const auto file = prompt_.chooseOpenFile("", "", tr("DAT Files(*.dat)|*.dat||").toStdString());
    if (!file) return;
    Status s;
    runWithProgress(frame_, tr("Loading the library..."), ProgressKind::Busy,
                    [&](BackgroundTask::Control&) { s = library::loadLibrary(files_, kind, *file); });
    if (!s) {
        reportFailure(s);
        return;
    }
    // After a replacement, the window updates its view of that library: the game side through
    // gameLibraryReplaced, the teach side by reloading.
    if (game) {
        window_->gameLibraryReplaced();
    } else {
        window_->teachSide().reload();
    }
}

void LibraryCommands::compact(library::LibraryKind kind) {
    Status s;
    runWithProgress(
        frame_, tr("Compressing the library..."), ProgressKind::Busy,
        [&](BackgroundTask::Control&) { s = library::compactLibrary(files_, kind, resourceDir_); });
    if (!s) reportFailure(s);
}

void LibraryCommands::update() {
    const auto file = prompt_.chooseOpenFile("", "", tr("DAT Files(*.dat)|*.dat||").toStdString());
    if (!file) return;
    // Filled in on the background task and read only after runWithProgress returns.
    std::optional<Result<library::UpdateReport>> done;
    runWithProgress(frame_, tr("Updating the library..."), ProgressKind::Share,
                    [&](BackgroundTask::Control& control) {
                        library::ImportOptions options;
                        options.progress = [&control](const library::ImportProgress& p) {
                            // 30 done of 120 gives 30*100/120 = 25; multiplying first keeps
                            // integer precision, and a total of 0 leaves the bar unchanged.
                            if (p.total) control.setPercent(static_cast<int>(p.done * 100 / p.total));
                        };
                        done = library::updateLibrary(files_, *file, options);
                    });
    Result<library::UpdateReport>& report = *done;
    if (!report) {
        prompt_.message("", formatText(tr("Failed\n\n%1").toStdString(), {report.reason()}));
        return;
    }
    // The window lists the games the update reported and then comes forward.
    window_->listRecords(report->games.ids);
    window_->showLibrary();
}

bool LibraryCommands::writeBack(RecordKind kind) {
    // Teach-library records go to the teach writer; any kind other than the two libraries returns
    // false.
    if (kind == RecordKind::TeachLibrary) return window_->writeBackTeach(doc_.tree());
    if (kind != RecordKind::GameLibrary) return false;
    return window_->writeBack(doc_.tree());
}

}  // namespace vanto::shell
