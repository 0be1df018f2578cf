/*
 * Runs an operation in the current process when it is not running as root, or otherwise in a
 * forked child that first drops to user and group 65534. The child sends the Status reason through
 * a pipe and reports success in its exit code. The parent reads the pipe to its end, then waits
 * for the child and maps the code to ran and ok.
 */
#include "support/unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vanto::test {

UnprivilegedOutcome runWithoutRootRights(const std::function<Status()>& operation) {
    if (::geteuid() != 0) {
        const Status done = operation();
        return {true, done.ok(), done.reason()};
    }
    int pipeFds[2];
    // A failed pipe or fork returns the default outcome, with ran false.
    if (::pipe(pipeFds) != 0) return {};
    const pid_t child = ::fork();
    if (child < 0) return {};
    if (child == 0) {
        ::close(pipeFds[0]);
        const uid_t nobody = 65534;
        // Groups are dropped before the user, because after setuid the process could no longer
        // change them; a failure exits with 2, which the parent reports as ran false.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(2);
        const Status done = operation();
        const std::string& reason = done.reason();
        if (::write(pipeFds[1], reason.data(), reason.size()) < 0) ::_exit(3);
        ::_exit(done.ok() ? 0 : 1);
    }
    ::close(pipeFds[1]);
    UnprivilegedOutcome outcome;
    char buffer[512];
    // read only sees end of file once every write end is closed, which is why the parent closed
    // its own copy first; the loop ends when the child exits.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        outcome.reason.append(buffer, size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.ran = code == 0 || code == 1;
    outcome.ok = code == 0;
    return outcome;
}

}  // namespace vanto::test
