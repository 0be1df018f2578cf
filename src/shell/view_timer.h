#pragma once
// The board view's 100 ms timer. Each tick runs, in this order: the net
// play assistant's folder check, the network tick, the node-name
// write-back, automatic play and the comment write-back. The parts that own
// those steps install them as hooks; an empty hook is skipped.

#include <QObject>
#include <QTimer>
#include <functional>

namespace vanto::shell {

// Automatic play's tick counter: every interval × 10 ticks one step.
class AutoPlayClock {
public:
    static constexpr int kCap = 900000000;
    // One tick; true when the next move is due (the counter then restarts).
    bool tick(int intervalSeconds);
    void reset() { ticks_ = 0; }
    int ticks() const { return ticks_; }

private:
    int ticks_ = 0;
};

class ViewTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int kPeriodMs = 100;
    explicit ViewTimer(QObject* parent = nullptr);

    std::function<void()> netAssistantCheck;
    std::function<void()> networkTick;
    std::function<void()> nodeNameWriteBack;
    std::function<void()> autoPlay;
    std::function<void()> commentWriteBack;

    void start() { timer_.start(); }
    void stop() { timer_.stop(); }
    bool isActive() const { return timer_.isActive(); }
    void tick();

private:
    QTimer timer_;
};

}  // namespace vanto::shell
