#pragma once
// One piece of work on its own thread, watched from the UI thread: the work
// reports a share done (0..100) and looks at a cancel flag between steps;
// the watcher polls running() and percent(). One run at a time. Destroying
// the task cancels a run and waits for it, so no work outlives its owner.

#include <atomic>
#include <functional>
#include <thread>

#include "base/thread_priority.h"

namespace vanto {

class BackgroundTask {
public:
    struct Control {
        std::atomic<int> percent{0};
        std::atomic<bool> cancel{false};
        bool cancelled() const { return cancel.load(std::memory_order_relaxed); }
        void setPercent(int p) { percent.store(p, std::memory_order_relaxed); }
    };

    BackgroundTask() = default;
    ~BackgroundTask() { stop(); }
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // False (nothing starts) while a run is going on.
    bool start(std::function<void(Control&)> work) {
        if (running_.exchange(true)) return false;
        join();
        control_.percent = 0;
        control_.cancel = false;
        worker_ = std::thread([this, work = std::move(work)] {
            lowerThisThreadPriority();
            work(control_);
            running_.store(false, std::memory_order_release);
        });
        return true;
    }
    bool running() const { return running_.load(std::memory_order_acquire); }
    int percent() const { return control_.percent.load(std::memory_order_relaxed); }
    // Asks the work to stop at its next step; it still ends normally.
    void cancel() { control_.cancel = true; }
    // Waits for the end of a run (after which its results may be read).
    void join() {
        if (worker_.joinable()) worker_.join();
    }
    void stop() {
        cancel();
        join();
    }

private:
    Control control_;
    std::atomic<bool> running_{false};
    std::thread worker_;
};

}  // namespace vanto
