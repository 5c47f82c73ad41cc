// The time limit of one free-edge filling trial, on the kernel's monotonic
// time-limit clock, in whole seconds.
#ifndef FILL_TIME_LIMIT_H
#define FILL_TIME_LIMIT_H

#include "vuq_utility/ax_TimeLimitClock.h"

#include <cstdint>

struct FillTimeLimit {
    double dMaxSeconds = 0.0;  // 0 or less: never expires
    int64_t iStartSeconds = 0;

    static int64_t NowSeconds() { return st_TimeLimitClockNow() / 1000000000; }
    // The maximum, and the start taken now.
    void Start(double dMax)
    {
        dMaxSeconds = dMax;
        iStartSeconds = NowSeconds();
    }
    bool IsExpired() const
    {
        if (dMaxSeconds <= 0.0)
            return false;
        return static_cast<double>(NowSeconds() - iStartSeconds) > dMaxSeconds;
    }
};

#endif
