#include "base/thread_priority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace vanto {

void lowerThisThreadPriority() {
#if defined(__linux__)
    // On Linux a nice value belongs to the thread: PRIO_PROCESS with the
    // thread's id changes this thread alone.
    constexpr int kSteps = 5;
    const auto tid = static_cast<id_t>(gettid());
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, tid);
    if (now == -1 && errno != 0) return;
    (void)setpriority(PRIO_PROCESS, tid, now + kSteps < 19 ? now + kSteps : 19);
#endif
}

}  // namespace vanto
