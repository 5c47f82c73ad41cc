/*
 * Holds one process-wide switch behind a getter and a checking setter.
 */
#include "vuq_cleaner/healing_driver/ax_FlagToCheckOverlapAtConnectionInLoop.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <atomic>

namespace {

// Atomic, so threads may read and set it without a lock.
std::atomic<int> g_iCheckOverlapAtConnectionInLoop{0};

}  // namespace

int ax_GetFlagToCheckOverlapAtConnectionInLoop()
{
    return g_iCheckOverlapAtConnectionInLoop.load();
}

int ax_SetFlagToCheckOverlapAtConnectionInLoop(int iValue)
{
    // Checked before the store, so a rejected value such as 2 never becomes visible to readers.
    if (iValue != 0 && iValue != 1)
        return ax_Fail("ax_SetFlagToCheckOverlapAtConnectionInLoop", 1, "invalid value");
    g_iCheckOverlapAtConnectionInLoop.store(iValue);
    return 0;
}
