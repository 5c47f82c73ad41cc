// The user interrupt as the long solves of the surface fitting hear it: a
// stop request marks the kernel's status aborted and ends the call with
// GM_RC_INTERRUPTED, which every caller passes upward unchanged.
#ifndef ST_FITTING_INTERRUPT_H
#define ST_FITTING_INTERRUPT_H

#include "vuq_utility/ax_CheckInterrupt.h"

// Outcomes of the fitting's solves: interrupted, and not converged or too big.
enum { GM_RC_INTERRUPTED = -99, GM_RC_NOT_CONVERGED = -100 };

// True when the user asked to stop; the status is then set aborted.
inline bool st_FittingInterrupted()
{
    if (ax_CheckInterrupt() == 0)
        return false;
    ax_SetInterruptStatus(AX_INTERRUPT_ABORTED);
    return true;
}

#endif
