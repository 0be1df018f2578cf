/*
 * Runs work on a BackgroundTask behind a modal progress dialog and spins a local event loop until
 * the task ends. A 30 ms timer polls the task and copies its percent into the dialog for Share
 * work.
 */
#include "shell/library_progress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace vanto::shell {

void runWithProgress(QWidget* parent, const QString& label, ProgressKind kind,
                     const std::function<void(BackgroundTask::Control&)>& work) {
    // Busy uses the range 0..0, which QProgressDialog shows as an indicator without a percentage.
    QProgressDialog dialog(label, QString(), 0, kind == ProgressKind::Busy ? 0 : 100, parent);
    dialog.setObjectName("libraryProgress");
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setValue(0);
    dialog.show();
    BackgroundTask task;
    if (!task.start(work)) return;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!task.running()) loop.quit();
        else if (kind == ProgressKind::Share) dialog.setValue(task.percent());
    });
    poll.start(30);
    // A task that has already finished skips the loop.
    if (task.running()) loop.exec();
    // join waits for the worker, so anything work wrote is complete before the caller reads it.
    task.join();
}

}  // namespace vanto::shell
