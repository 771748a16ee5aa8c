// Processor time, which a loaded machine does not inflate the way it
// stretches the wall clock.
#pragma once

#include <time.h>

namespace bench {

inline double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// This thread's processor time in milliseconds.
inline double ThreadCpuMs() { return CpuMs(CLOCK_THREAD_CPUTIME_ID); }
// The whole process's (every thread's) processor time in milliseconds.
inline double ProcessCpuMs() { return CpuMs(CLOCK_PROCESS_CPUTIME_ID); }

}  // namespace bench
