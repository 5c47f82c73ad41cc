// The undo-blocked bits: one bit per block index 0 to 31 in a process-wide
// mask. Undo is blocked while the kernel is initialised and any bit is set.
#ifndef AX_SET_UNDO_BLOCKED_H
#define AX_SET_UNDO_BLOCKED_H

#include <cstdint>

// Sets (iBlocked non-zero) or clears the bit of the index; other indices
// are ignored.
void ax_SetUndoBlocked(int iIndex, int iBlocked);
// 1 when blocked, else 0.
int ax_IsUndoBlocked();
// The whole mask; kernel initialisation clears it.
uint32_t ax_GetUndoBlockedMask();
void ax_ClearUndoBlockedMask();

#endif
