// The poll of the pairwise items, once per pair: a user interrupt (which
// becomes the aborted status) or a time limit run out ends the item.
#ifndef ST_PAIR_POLL_H
#define ST_PAIR_POLL_H

#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_CheckTimeLimit.h"

// 99 to stop, else 0.
inline int st_PollPair()
{
    if (ax_CheckInterrupt() != 0) {
        ax_SetInterruptStatus(AX_INTERRUPT_ABORTED);
        return 99;
    }
    return ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED ? 99 : 0;
}

// A list walk that failed under an interrupt or an expired time limit
// stopped for it: 99; else the step's own code.
inline int st_StopOr(int iCode)
{
    return ax_GetInterruptStatus() == AX_INTERRUPT_ABORTED || ax_GetTimeLimitStatus() == AX_TIME_LIMIT_EXPIRED ? 99
                                                                                                              : iCode;
}

#endif
