// The clock of the time limit, replaceable so that its behaviour can be
// checked without waiting.
#ifndef AX_TIME_LIMIT_CLOCK_H
#define AX_TIME_LIMIT_CLOCK_H

#include <cstdint>

// Nanoseconds of a monotonic clock.
typedef int64_t (*AX_TIME_LIMIT_CLOCK)();

// Null restores the steady clock. Returns the previous one.
AX_TIME_LIMIT_CLOCK st_SetTimeLimitClock(AX_TIME_LIMIT_CLOCK pfClock);
// The clock's reading, for the time limits kept elsewhere (the fitting's).
int64_t st_TimeLimitClockNow();

// The whole state of the time limit, so that an operation that sets its own
// limit can give the caller's back unchanged, its start included.
struct AX_TIME_LIMIT_STATE {
    int nLimit;
    int64_t iStart;
    int iStatus;
};
void st_GetTimeLimitState(AX_TIME_LIMIT_STATE* pzState);
void st_SetTimeLimitState(const AX_TIME_LIMIT_STATE* pzState);

#endif
