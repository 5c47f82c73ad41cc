/*
 * Keeps the blocked bits in one file-wide mask that the functions below set, read and clear
 * without locking.
 */
#include "vuq_element/ax_SetUndoBlocked.h"

#include "vuq_env/ax_GetModel.h"

namespace {

uint32_t s_uUndoBlocked = 0;

} // namespace

void ax_SetUndoBlocked(int iIndex, int iBlocked)
{
    // Shifting a 32-bit value by 32 or more is undefined, so the range is checked first.
    if (iIndex < 0 || iIndex > 31)
        return;
    const uint32_t uBit = uint32_t(1) << iIndex;
    if (iBlocked != 0)
        s_uUndoBlocked |= uBit;
    else
        s_uUndoBlocked &= ~uBit;
}

int ax_IsUndoBlocked()
{
    return ax_GetInitializedFlag() > 0 && s_uUndoBlocked != 0 ? 1 : 0;
}

uint32_t ax_GetUndoBlockedMask()
{
    return s_uUndoBlocked;
}

void ax_ClearUndoBlockedMask()
{
    s_uUndoBlocked = 0;
}
