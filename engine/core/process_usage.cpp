/*
 * Asks the operating system for processor time and peak memory and converts the answers to seconds
 * and bytes; a failed query yields zeros, not an error.
 */
#include "engine/core/process_usage.h"

#include <sys/resource.h>
#include <time.h>

namespace engine {
namespace {

// Joins whole seconds and microseconds: 1 s and 250000 µs give 1.25.
double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

}  // namespace

ProcessUsage ReadProcessUsage() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        return {};
    }
    // Linux counts the peak in kilobytes.
    constexpr double kBytesPerUnit = 1024;
    return {Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss) * kBytesPerUnit};
}

double ThreadCpuSeconds() {
    timespec time{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time) != 0) {
        return 0;
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace engine
