/*
 * Keeps one time limit with its start and status in file-level variables and compares them with a
 * replaceable nanosecond clock. A limit is set first, then started; expiry is noticed when
 * ax_CheckTimeLimit is called, not by a timer. The state can be saved and put back as a whole, but
 * the clock is not part of it.
 */
#include "vuq_utility/ax_CheckTimeLimit.h"

#include "vuq_utility/ax_TimeLimitClock.h"

#include <chrono>

namespace {

int64_t SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

AX_TIME_LIMIT_CLOCK s_pfClock = &SteadyNow;
int s_nLimit = -1;
int64_t s_iStart = 0;
int s_iStatus = AX_TIME_LIMIT_OFF;

} // namespace

AX_TIME_LIMIT_CLOCK st_SetTimeLimitClock(AX_TIME_LIMIT_CLOCK pfClock)
{
    AX_TIME_LIMIT_CLOCK pfOld = s_pfClock;
    s_pfClock = pfClock != nullptr ? pfClock : &SteadyNow;
    return pfOld;
}

int64_t st_TimeLimitClockNow()
{
    return s_pfClock();
}

void st_GetTimeLimitState(AX_TIME_LIMIT_STATE* pzState)
{
    if (pzState != nullptr)
        *pzState = {s_nLimit, s_iStart, s_iStatus};
}

void st_SetTimeLimitState(const AX_TIME_LIMIT_STATE* pzState)
{
    if (pzState == nullptr)
        return;
    s_nLimit = pzState->nLimit;
    s_iStart = pzState->iStart;
    s_iStatus = pzState->iStatus;
}

int ax_SetTimeLimit(int nSeconds)
{
    if (nSeconds <= 0)
        return 1;
    // The start time stays, so a new limit applies to a running measurement from the next check
    // on.
    s_nLimit = nSeconds;
    return 0;
}

int ax_GetTimeLimit(int* pnSeconds)
{
    if (pnSeconds == nullptr)
        return 1;
    *pnSeconds = s_nLimit;
    return 0;
}

int ax_StartTimeLimit()
{
    if (s_nLimit <= 0) {
        s_iStatus = AX_TIME_LIMIT_OFF;
        return 0;
    }
    s_iStart = s_pfClock();
    s_iStatus = AX_TIME_LIMIT_RUNNING;
    return 0;
}

int ax_StopTimeLimit()
{
    s_iStatus = AX_TIME_LIMIT_OFF;
    return 0;
}

int ax_CheckTimeLimit()
{
    // An expired or stopped status is not worked out again; it stays until something sets it.
    if (s_iStatus == AX_TIME_LIMIT_RUNNING && s_nLimit > 0) {
        // The division drops the fraction: with a limit of 10, 10.9 seconds count as 10 and still
        // run, 11.0 expire.
        const int64_t iWholeSeconds = (s_pfClock() - s_iStart) / 1000000000;
        if (iWholeSeconds > s_nLimit)
            s_iStatus = AX_TIME_LIMIT_EXPIRED;
    }
    return s_iStatus;
}

int ax_CheckProcessTimeout()
{
    return ax_CheckTimeLimit();
}

int ax_GetTimeLimitStatus()
{
    return s_iStatus;
}

void ax_SetTimeLimitStatus(int iStatus)
{
    s_iStatus = iStatus;
}
