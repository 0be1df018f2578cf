/*
 * Drives the board view's periodic steps from one QTimer.
 */
#include "shell/view_timer.h"

namespace vanto::shell {

ViewTimer::ViewTimer(QObject* parent) : QObject(parent) {
    timer_.setInterval(kPeriodMs);
    connect(&timer_, &QTimer::timeout, this, &ViewTimer::tick);
}

// Emits the five step signals one after another in this fixed order on each timeout.
void ViewTimer::tick() {
    emit netAssistantCheck();
    emit networkTick();
    emit nodeNameWriteBack();
    emit autoPlayStep();
    emit commentWriteBack();
}

}  // namespace vanto::shell
