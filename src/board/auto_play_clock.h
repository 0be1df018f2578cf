#pragma once
// Automatic play's tick counter: the view timer ticks every 100 ms, and
// every interval x 10 ticks the next move is due.

#include <algorithm>

namespace vanto {

class AutoPlayClock {
public:
    static constexpr int kCap = 900000000;
    // One tick; true when the next move is due (the counter then restarts).
    bool tick(int intervalSeconds) {
        const int due = std::max(1, intervalSeconds) * 10;
        if (ticks_ < due && ticks_ < kCap) ++ticks_;
        if (ticks_ < due) return false;
        ticks_ = 0;
        return true;
    }
    void reset() { ticks_ = 0; }
    int ticks() const { return ticks_; }

private:
    int ticks_ = 0;
};

}  // namespace vanto
