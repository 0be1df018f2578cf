#pragma once
// The board view's 100 ms timer. Each tick announces, in this order: the
// net play assistant's folder check, the network tick, the node-name
// write-back, automatic play and the comment write-back. Whoever owns a
// step connects to its signal.

#include <QObject>
#include <QTimer>

namespace vanto::shell {

class ViewTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int kPeriodMs = 100;
    explicit ViewTimer(QObject* parent = nullptr);

    void start() { timer_.start(); }
    void stop() { timer_.stop(); }
    bool isActive() const { return timer_.isActive(); }
    void tick();

signals:
    void netAssistantCheck();
    void networkTick();
    void nodeNameWriteBack();
    void autoPlayStep();
    void commentWriteBack();

private:
    QTimer timer_;
};

}  // namespace vanto::shell
