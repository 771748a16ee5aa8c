// Benches time each run in a child process of its own, so its processor
// time counts from its start and nothing it leaves behind steers the next run.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <type_traits>

namespace bench {

// Runs `body` in a child and reads back what it returns (a plain struct)
// through a pipe; false when the child failed to report.
template <class Outcome, class Body>
bool RunApart(Body body, Outcome* out) {
    static_assert(std::is_trivially_copyable<Outcome>::value, "an outcome crosses a pipe as bytes");
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        const Outcome o = body();
        const bool sent = write(fds[1], &o, sizeof o) == static_cast<ssize_t>(sizeof o);
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    const bool got = read(fds[0], out, sizeof *out) == static_cast<ssize_t>(sizeof *out);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return got;
}

}  // namespace bench
