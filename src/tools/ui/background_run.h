#pragma once
// BackgroundRun: runs one tool job on a worker thread so the window stays
// responsive. The job gets a progress callback that reports to the UI
// thread (progressed(percent)) and returns false once cancel() was asked;
// finished() arrives on the UI thread when the job has returned.

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>

#include "tools/sgf_split.h"

namespace vanto::tools_ui {

class BackgroundRun : public QObject {
    Q_OBJECT
public:
    using Job = std::function<void(const tools::ToolProgress& progress)>;

    explicit BackgroundRun(QObject* parent = nullptr);
    ~BackgroundRun() override { stopNow(); }

    // Starts the job; false when one is still running.
    bool start(Job job);
    bool running() const { return thread_ != nullptr; }
    // Asks the job to stop at its next step.
    void cancel() { cancelled_ = true; }
    // Blocks until the job has returned and finished() was delivered.
    void wait();
    // Cancels and joins the worker without delivering finished() (for the
    // owner's destructor: the job must not outlive what it writes to).
    void stopNow();

signals:
    void progressed(int percent);
    void finished();

private:
    void done();

    QThread* thread_ = nullptr;
    std::atomic<bool> cancelled_{false};
};

}  // namespace vanto::tools_ui
