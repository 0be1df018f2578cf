/*
 * Lets the user pick a folder of SGF files and a target file, then runs tools::uniteSgfFolder on a
 * BackgroundRun worker and reports the outcome. The browse buttons fill the two line edits and
 * start from the last folders stored under "UniteSource" and "UniteTarget". startUnite checks the
 * input, stores those folders, disables the Unite button and starts the task, which writes its
 * Result into result_ off the GUI thread. BackgroundRun's finished signal then calls runFinished,
 * which moves result_ into last_, re-enables Unite and shows a message. Cancel and the destructor
 * stop any run before the dialog goes away.
 */
#include "tools/ui/unite_sgf_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "base/user_prompt.h"
#include "tools/ui/background_run.h"
#include "tools/ui/path_row.h"
#include "tools/ui/skipped_files_text.h"
#include "tools/ui/tool_folders.h"

namespace vanto::tools_ui {

UniteSgfDialog::UniteSgfDialog(UserPrompt& prompt, QWidget* parent)
    : QDialog(parent), prompt_(prompt), run_(new BackgroundRun(this)) {
    setWindowTitle(tr("Unite SGF File"));
    setObjectName("uniteSgfDialog");
    auto* grid = new QGridLayout(this);
    const PathRow sourceRow = addPathRow(*grid, 0, tr("Select SGF Folder"), "sourceFolder", false);
    source_ = sourceRow.field;
    QPushButton* sourceBrowse = sourceRow.browse;
    const PathRow targetRow = addPathRow(*grid, 1, tr("Save To..."), "targetFile", true);
    target_ = targetRow.field;
    QPushButton* targetBrowse = targetRow.browse;
    // The run rows sit at grid row 2, below the source row (0) and the target row (1).
    const RunRows runRows = addRunRows(*grid, 2, tr("Unite"));
    progress_ = runRows.progress;
    unite_ = runRows.run;
    QPushButton* cancel = runRows.cancel;

    connect(sourceBrowse, &QPushButton::clicked, this, [this] {
        // Browsing starts at the folder already typed in, or at the last remembered source folder
        // when the field is empty.
        const QString start = sourceFolder().isEmpty() ? lastToolFolder("UniteSource") : sourceFolder();
        const QString folder = chooseFolder(this, tr("Select SGF Folder"), start);
        // An empty answer leaves the field as it was.
        if (!folder.isEmpty()) setSourceFolder(folder);
    });
    connect(targetBrowse, &QPushButton::clicked, this, [this] {
        // With no target yet, the suggested file is MyGoFile.sgf inside the last remembered target
        // folder.
        const QString start = targetFile().isEmpty()
                                  ? QDir(lastToolFolder("UniteTarget")).filePath("MyGoFile.sgf")
                                  : targetFile();
        const std::optional<std::string> path =
            prompt_.chooseSaveFile(tr("Save To...").toStdString(), start.toStdString(),
                                   (tr("SGF Files") + "(*.sgf)|*.sgf||").toStdString(), "sgf");
        // A nullopt answer leaves the field as it was.
        if (path) setTargetFile(QString::fromStdString(*path));
    });
    connect(unite_, &QPushButton::clicked, this, [this] { startUnite(); });
    connect(cancel, &QPushButton::clicked, this, &UniteSgfDialog::reject);
    connect(run_, &BackgroundRun::progressed, progress_, &QProgressBar::setValue);
    connect(run_, &BackgroundRun::finished, this, &UniteSgfDialog::runFinished);
}

void UniteSgfDialog::setSourceFolder(const QString& folder) { source_->setText(folder); }
void UniteSgfDialog::setTargetFile(const QString& path) { target_->setText(path); }
QString UniteSgfDialog::sourceFolder() const { return source_->text(); }
QString UniteSgfDialog::targetFile() const { return target_->text(); }
// Stops the run first, because the task writes result_ through this pointer.
UniteSgfDialog::~UniteSgfDialog() { run_->stopNow(); }

bool UniteSgfDialog::running() const { return run_->running(); }
void UniteSgfDialog::waitForRun() { run_->wait(); }

bool UniteSgfDialog::startUnite() {
    // A running task or an empty source folder makes the call return false with no message; only a
    // missing target gets one.
    if (running() || sourceFolder().isEmpty()) return false;
    if (targetFile().isEmpty()) {
        prompt_.message(windowTitle().toStdString(), tr("Choose the file to save to first.").toStdString());
        return false;
    }
    rememberToolFolder("UniteSource", sourceFolder());
    // Only the target's folder is stored, e.g. "/home/me/out/all.sgf" stores "/home/me/out".
    rememberToolFolder("UniteTarget", QFileInfo(targetFile()).path());
    // The paths are copied into strings so the worker thread never reads the line edits.
    const std::string source = sourceFolder().toStdString();
    const std::string target = targetFile().toStdString();
    progress_->setValue(0);
    // Stays disabled until runFinished turns it back on.
    unite_->setEnabled(false);
    // Cleared so that a run whose task never assigns a result ends with an empty optional.
    result_.reset();
    run_->start([this, source, target](const tools::ToolProgress& progress) {
        result_ = tools::uniteSgfFolder(source, target, progress);
    });
    return true;
}

void UniteSgfDialog::runFinished() {
    unite_->setEnabled(true);
    last_ = std::move(result_);
    result_.reset();
    // With no result, nothing is shown.
    if (!last_) return;
    const std::string title = windowTitle().toStdString();
    // A failed Result shows its reason instead of "OK".
    if (!*last_) {
        prompt_.message(title, last_->reason());
        return;
    }
    QString text = tr("OK");
    std::vector<std::string> skipped;
    // Only the file names of the skipped entries are listed; their reasons are dropped.
    for (const auto& [file, reason] : (*last_)->skipped) skipped.push_back(file);
    if (!skipped.empty()) text += "\n" + skippedFilesText(skipped);
    prompt_.message(title, text.toStdString());
}

void UniteSgfDialog::reject() {
    // A running task is cancelled and waited for, so the dialog never closes with the worker still
    // running.
    if (running()) {
        run_->cancel();
        waitForRun();
    }
    QDialog::reject();
}

}  // namespace vanto::tools_ui
