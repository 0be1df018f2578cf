/*
 * Builds the Split SGF dialog and runs tools::splitSgfFile on a BackgroundRun. Picking a source
 * file fills the sub file name and, while it is empty, the target folder. startSplit checks the
 * fields, saves the target and starts the job, which stores its result in result_. runFinished
 * moves that into last_ and reports it in a prompt. Here the Cancel button goes through reject,
 * which cancels and waits for a running split and then closes the dialog.
 */
#include "tools/ui/split_sgf_dialog.h"

#include <QDir>
#include <QFileDialog>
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
#include "tools/ui/tool_folders.h"

namespace vanto::tools_ui {

SplitSgfDialog::SplitSgfDialog(UserPrompt& prompt, QWidget* parent)
    : QDialog(parent), prompt_(prompt), run_(new BackgroundRun(this)) {
    setWindowTitle(tr("Split SGF"));
    setObjectName("splitSgfDialog");
    auto* grid = new QGridLayout(this);
    // The source field is editable, unlike the target field. A typed path is used as it stands,
    // but it does not go through setSourceFile, so the name and the target are not filled in from
    // it.
    const PathRow sourceRow = addPathRow(*grid, 0, tr("Select SGF File"), "sourceFile", false);
    source_ = sourceRow.field;
    QPushButton* sourceBrowse = sourceRow.browse;
    const PathRow targetRow = addPathRow(*grid, 1, tr("Save To..."), "targetFolder", true);
    target_ = targetRow.field;
    QPushButton* targetBrowse = targetRow.browse;
    name_ = new QLineEdit(this);
    name_->setObjectName("subFileName");
    grid->addWidget(new QLabel(tr("Sub File Name"), this), 2, 0);
    grid->addWidget(name_, 2, 1);
    const RunRows runRows = addRunRows(*grid, 3, tr("Split"));
    progress_ = runRows.progress;
    split_ = runRows.run;
    QPushButton* cancel = runRows.cancel;

    connect(sourceBrowse, &QPushButton::clicked, this, [this] {
        // The picker opens in the current file's folder, or else in the last remembered source
        // folder.
        const QString start =
            sourceFile().isEmpty() ? lastToolFolder("SplitSource") : QFileInfo(sourceFile()).path();
        const QString path =
            QFileDialog::getOpenFileName(this, tr("Select SGF File"), start, tr("SGF Files(*.sgf)"));
        if (path.isEmpty()) return;
        // The source folder is saved as soon as it is picked; the target is saved only when a
        // split starts.
        rememberToolFolder("SplitSource", QFileInfo(path).path());
        setSourceFile(path);
    });
    connect(targetBrowse, &QPushButton::clicked, this, [this] {
        const QString start = targetFolder().isEmpty() ? lastToolFolder("SplitTarget") : targetFolder();
        const QString folder = chooseFolder(this, tr("Save To..."), start);
        if (!folder.isEmpty()) setTargetFolder(folder);
    });
    connect(split_, &QPushButton::clicked, this, [this] { startSplit(); });
    // Cancel does not just stop a run: through reject it also closes the dialog.
    connect(cancel, &QPushButton::clicked, this, &SplitSgfDialog::reject);
    connect(run_, &BackgroundRun::progressed, progress_, &QProgressBar::setValue);
    connect(run_, &BackgroundRun::finished, this, &SplitSgfDialog::runFinished);
}

void SplitSgfDialog::setSourceFile(const QString& path) {
    source_->setText(path);
    const QFileInfo info(path);
    name_->setText(info.completeBaseName());
    // For example, "/games/pro.sgf" gives the sub file name "pro" and, when no target is set yet,
    // the target "/games/pro".
    if (targetFolder().isEmpty()) setTargetFolder(QDir(info.path()).filePath(info.completeBaseName()));
    // Resetting the bar clears the progress of any earlier split.
    progress_->setValue(0);
}

void SplitSgfDialog::setTargetFolder(const QString& folder) { target_->setText(folder); }
void SplitSgfDialog::setSubFileName(const QString& name) { name_->setText(name); }
QString SplitSgfDialog::sourceFile() const { return source_->text(); }
QString SplitSgfDialog::targetFolder() const { return target_->text(); }
QString SplitSgfDialog::subFileName() const { return name_->text(); }
SplitSgfDialog::~SplitSgfDialog() { run_->stopNow(); }

bool SplitSgfDialog::running() const { return run_->running(); }
void SplitSgfDialog::waitForRun() { run_->wait(); }

bool SplitSgfDialog::startSplit() {
    // A split in progress or an empty source returns false silently; only a missing target is
    // explained to the user.
    if (running() || sourceFile().isEmpty()) return false;
    if (targetFolder().isEmpty()) {
        prompt_.message(windowTitle().toStdString(), tr("Choose the folder to save to first.").toStdString());
        return false;
    }
    rememberToolFolder("SplitTarget", targetFolder());
    // The values are captured by value, so edits made during the run do not reach the worker;
    // unlike in the batch dialog, the separators are left as they are.
    const std::string source = sourceFile().toStdString();
    const std::string target = targetFolder().toStdString();
    const std::string prefix = subFileName().toStdString();
    progress_->setValue(0);
    // Only Split is disabled during a run; runFinished enables it again.
    split_->setEnabled(false);
    // Clearing result_ lets runFinished see "no result" instead of the previous split's report.
    result_.reset();
    run_->start([this, source, target, prefix](const tools::ToolProgress& progress) {
        result_ = tools::splitSgfFile(source, target, prefix, progress);
    });
    return true;
}

void SplitSgfDialog::runFinished() {
    split_->setEnabled(true);
    last_ = std::move(result_);
    result_.reset();
    if (!last_) return;
    const std::string title = windowTitle().toStdString();
    if (!*last_) {
        prompt_.message(title, last_->reason());
        return;
    }
    const tools::SplitReport& report = **last_;
    // There is no singular form here. For example, 3 games with an unclosed tail at byte 1200 add
    // a second line: "The text from byte 1200 on closes no game and was not written.".
    QString text = tr("%1 games written.").arg(report.written.size());
    if (!report.unclosedTail.empty()) {
        text += "\n" + tr("The text from byte %1 on closes no game and was not written.")
                           .arg(QString::number(report.unclosedOffset));
    }
    // Success is always shown in a prompt, including the count and any tail warning.
    prompt_.message(title, text.toStdString());
}

void SplitSgfDialog::reject() {
    if (running()) {
        run_->cancel();
        waitForRun();
    }
    QDialog::reject();
}

}  // namespace vanto::tools_ui
