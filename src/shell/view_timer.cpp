#include "shell/view_timer.h"

namespace vanto::shell {

bool AutoPlayClock::tick(int intervalSeconds) {
    const int due = std::max(1, intervalSeconds) * 10;
    if (ticks_ < due && ticks_ < kCap) ++ticks_;
    if (ticks_ < due) return false;
    ticks_ = 0;
    return true;
}

ViewTimer::ViewTimer(QObject* parent) : QObject(parent) {
    timer_.setInterval(kPeriodMs);
    connect(&timer_, &QTimer::timeout, this, &ViewTimer::tick);
}

void ViewTimer::tick() {
    for (const auto* hook : {&netAssistantCheck, &networkTick, &nodeNameWriteBack, &autoPlay,
                             &commentWriteBack}) {
        if (*hook) (*hook)();
    }
}

}  // namespace vanto::shell
