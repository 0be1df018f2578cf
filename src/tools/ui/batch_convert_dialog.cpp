/*
 * Builds the conversion dialog and runs one batch at a time. The constructor lays out the source
 * row, the format choice, the target row, the progress bar, the status line and the buttons, and
 * wires them. startConversion checks the fields, saves both folders in the settings and hands
 * tools::batchConvert to the BackgroundRun, whose job writes result_. On the finished signal,
 * runFinished moves that into last_ and reports it. setBusy leaves only Cancel enabled during a
 * run, and reject and the destructor stop any run before the dialog goes away.
 */
#include "tools/ui/batch_convert_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>

#include "base/user_prompt.h"
#include "tools/ui/background_run.h"
#include "tools/ui/path_row.h"
#include "tools/ui/skipped_files_text.h"
#include "tools/ui/tool_folders.h"

namespace vanto::tools_ui {

BatchConvertDialog::BatchConvertDialog(UserPrompt& prompt, QWidget* parent)
    : QDialog(parent), prompt_(prompt), run_(new BackgroundRun(this)) {
    setWindowTitle(tr("Game Record Format Conversion"));
    setObjectName("batchConvertDialog");
    auto* grid = new QGridLayout(this);

    const PathRow sourceRow = addPathRow(*grid, 0, tr("Current Record Path"), "sourceFolder", true);
    source_ = sourceRow.field;
    // The source field is never left empty here, because lastToolFolder falls back to the home
    // folder when no saved folder exists.
    source_->setText(lastToolFolder("BatchSource"));
    sourceBrowse_ = sourceRow.browse;

    format_ = new QComboBox(this);
    format_->setObjectName("targetFormat");
    // The order matters: startConversion maps index 1 to Ngf and any other index to Sgf.
    format_->addItems({"*.sgf", "*.ngf"});
    grid->addWidget(new QLabel(tr("Target Record Format"), this), 1, 0);
    grid->addWidget(format_, 1, 1);

    const PathRow targetRow = addPathRow(*grid, 2, tr("Target Record Path"), "targetFolder", true);
    target_ = targetRow.field;
    // Unlike the source, the target is filled only when the settings already hold a saved target.
    // Otherwise it stays empty and startConversion stops with a prompt. A saved target that no
    // longer exists comes back as the home folder.
    if (QSettings().contains("Tools/BatchTarget")) target_->setText(lastToolFolder("BatchTarget"));
    targetBrowse_ = targetRow.browse;

    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    grid->addWidget(progress_, 3, 0, 1, 3);
    status_ = new QLabel(this);
    status_->setObjectName("status");
    status_->setWordWrap(true);
    grid->addWidget(status_, 4, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    convert_ = new QPushButton(tr("Conversion"), this);
    cancel_ = new QPushButton(tr("Cancel"), this);
    // Cancel stays disabled until setBusy(true) enables it for a run.
    cancel_->setEnabled(false);
    close_ = new QPushButton(tr("Close"), this);
    buttons->addStretch();
    buttons->addWidget(convert_);
    buttons->addWidget(cancel_);
    buttons->addWidget(close_);
    grid->addLayout(buttons, 5, 0, 1, 3);
    grid->setColumnMinimumWidth(1, 320);

    connect(sourceBrowse_, &QPushButton::clicked, this, [this] {
        const QString folder = chooseFolder(this, tr("Current Record Path"), sourceFolder());
        if (!folder.isEmpty()) setSourceFolder(folder);
    });
    connect(targetBrowse_, &QPushButton::clicked, this, [this] {
        // While no target is chosen, the picker opens at the source folder.
        const QString start = targetFolder().isEmpty() ? sourceFolder() : targetFolder();
        const QString folder = chooseFolder(this, tr("Target Record Path"), start);
        if (!folder.isEmpty()) setTargetFolder(folder);
    });
    connect(convert_, &QPushButton::clicked, this, [this] { startConversion(); });
    connect(cancel_, &QPushButton::clicked, this, &BatchConvertDialog::cancelConversion);
    connect(close_, &QPushButton::clicked, this, &BatchConvertDialog::reject);
    // The run's progress goes straight to the bar, with no handling in the dialog.
    connect(run_, &BackgroundRun::progressed, progress_, &QProgressBar::setValue);
    connect(run_, &BackgroundRun::finished, this, &BatchConvertDialog::runFinished);
}

void BatchConvertDialog::setSourceFolder(const QString& folder) { source_->setText(folder); }
void BatchConvertDialog::setTargetFolder(const QString& folder) { target_->setText(folder); }
void BatchConvertDialog::setFormatIndex(int index) { format_->setCurrentIndex(index); }
QString BatchConvertDialog::sourceFolder() const { return source_->text(); }
QString BatchConvertDialog::targetFolder() const { return target_->text(); }
// The running job captures this and writes result_, so it must be stopped here, in the body,
// before the members it writes are destroyed.
BatchConvertDialog::~BatchConvertDialog() { run_->stopNow(); }

bool BatchConvertDialog::running() const { return run_->running(); }
void BatchConvertDialog::waitForRun() { run_->wait(); }

bool BatchConvertDialog::startConversion() {
    // A run in progress or an empty source returns false silently; only an empty target is
    // explained to the user.
    if (running() || sourceFolder().isEmpty()) return false;
    if (targetFolder().isEmpty()) {
        prompt_.message(windowTitle().toStdString(),
                        tr("Choose the target record path first.").toStdString());
        return false;
    }
    // Both folders are saved before the run starts, so they are kept even when the conversion
    // fails.
    rememberToolFolder("BatchSource", sourceFolder());
    rememberToolFolder("BatchTarget", targetFolder());
    // The paths are copied into std::string with native separators and captured by value, so the
    // worker never reads the widgets.
    const std::string source = QDir::toNativeSeparators(sourceFolder()).toStdString();
    const std::string target = QDir::toNativeSeparators(targetFolder()).toStdString();
    const tools::TargetFormat format =
        format_->currentIndex() == 1 ? tools::TargetFormat::Ngf : tools::TargetFormat::Sgf;
    progress_->setValue(0);
    status_->clear();
    // Clearing result_ lets runFinished see "no result" instead of a stale one if the job never
    // assigns it.
    result_.reset();
    setBusy(true);
    run_->start([this, source, target, format](const tools::ToolProgress& progress) {
        result_ = tools::batchConvert(source, target, format, progress);
    });
    return true;
}

void BatchConvertDialog::cancelConversion() { run_->cancel(); }

void BatchConvertDialog::setBusy(bool busy) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{convert_, sourceBrowse_, targetBrowse_, format_, close_}) {
        w->setEnabled(!busy);
    }
    cancel_->setEnabled(busy);
}

// Moves the job's result into last_, which lastResult exposes, and empties result_ for the next
// run. An error Result shows its reason in the status line and in a prompt. A report becomes the
// converted count, a Cancelled note and the names of unread files.
void BatchConvertDialog::runFinished() {
    setBusy(false);
    last_ = std::move(result_);
    result_.reset();
    if (!last_) return;
    if (!*last_) {
        status_->setText(QString::fromStdString(last_->reason()));
        prompt_.message(windowTitle().toStdString(), last_->reason());
        return;
    }
    const tools::BatchReport& report = **last_;
    // For example, 1 converted file gives "1 file converted.", while 0 or 3 files take the plural
    // text, such as "3 files converted.".
    QString text = report.converted.size() == 1 ? tr("1 file converted.")
                                                : tr("%1 files converted.").arg(report.converted.size());
    if (report.cancelled) text += " " + tr("Cancelled.");
    std::vector<std::string> unread;
    // Only the source paths are passed on; skippedFilesText cuts them down to file names.
    for (const tools::SkippedFile& file : report.skipped) unread.push_back(file.source);
    const QString skipped = skippedFilesText(unread);
    if (!skipped.isEmpty()) text += "\n" + skipped;
    status_->setText(text);
    // A cancelled run leaves the bar where the last progress left it; a complete run is shown at
    // 100.
    if (!report.cancelled) progress_->setValue(100);
    // A prompt appears only when files were skipped; a plain success is reported in the status
    // line alone.
    if (!skipped.isEmpty()) prompt_.message(windowTitle().toStdString(), skipped.toStdString());
}

// Close routes here as well. A running job is cancelled and then waited for, so the dialog never
// closes while the worker can still write result_.
void BatchConvertDialog::reject() {
    if (running()) {
        cancelConversion();
        waitForRun();
    }
    QDialog::reject();
}

}  // namespace vanto::tools_ui
