#pragma once

#include <cstdint>
#include <time.h>

// Nanoseconds on the monotonic clock, comparable between processes.
inline int64_t nowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

inline double msBetween(int64_t fromNs, int64_t toNs) {
    return double(toNs - fromNs) / 1e6;
}

// Sleeps for ms milliseconds, resuming after signals.
inline void sleepMs(int64_t ms) {
    timespec left{time_t(ms / 1000), long(ms % 1000) * 1'000'000};
    while (nanosleep(&left, &left) != 0) {
    }
}

// Sleeps until the monotonic clock reads atNs.
inline void sleepUntilNs(int64_t atNs) {
    const timespec at{time_t(atNs / 1'000'000'000), long(atNs % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {
    }
}
