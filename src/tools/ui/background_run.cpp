/*
 * Runs one job on a worker QThread and reports back on the owning object's thread. start() wraps
 * the job's progress callback so each step posts a percentage with a queued call and checks the
 * atomic cancel flag. When the thread ends, the queued done() joins and deletes it, then emits
 * finished(). wait() pumps events so that done() can run, and stopNow() joins without emitting.
 */
#include "tools/ui/background_run.h"

#include <QCoreApplication>

namespace vanto::tools_ui {

BackgroundRun::BackgroundRun(QObject* parent) : QObject(parent) {}

void BackgroundRun::stopNow() {
    cancel();
    if (!thread_) return;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
}

bool BackgroundRun::start(Job job) {
    // thread_ is cleared only in done() or stopNow(), so a job that has returned still blocks a
    // new start until done() has run.
    if (thread_) return false;
    cancelled_ = false;
    thread_ = QThread::create([this, job = std::move(job)] {
        job([this](size_t done, size_t total) {
            // The percentage rounds down: 3 of 8 gives 37; a total of 0 gives 100.
            const int percent = total ? static_cast<int>(done * 100 / total) : 100;
            // The progress callback runs on the worker thread; the queued call emits progressed()
            // on this object's thread instead.
            QMetaObject::invokeMethod(
                this, [this, percent] { emit progressed(percent); }, Qt::QueuedConnection);
            return !cancelled_.load();
        });
    });
    connect(thread_, &QThread::finished, this, &BackgroundRun::done, Qt::QueuedConnection);
    thread_->start();
    return true;
}

void BackgroundRun::done() {
    // After stopNow() has joined and cleared the thread, a late done() returns at once without
    // emitting finished().
    if (!thread_) return;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    emit finished();
}

void BackgroundRun::wait() {
    while (thread_) {
        thread_->wait(50);
        // Processing events lets the queued done() run and clear thread_; without it this loop
        // would never end.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

}  // namespace vanto::tools_ui
