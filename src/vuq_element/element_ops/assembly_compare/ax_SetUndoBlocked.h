// Process-wide undo blocking: 32 block bits, any one of which forbids
// switching undo on. Bit 0 lives in a word that kernel initialisation and
// clearing leave alone, so that a holder outside the kernel's lifetime (the
// XML processing log) keeps undo blocked across them; bits 1 to 31 belong
// to the kernel state, count only while the kernel is initialised and are
// cleared by its initialisation.
#ifndef AX_SET_UNDO_BLOCKED_H
#define AX_SET_UNDO_BLOCKED_H

#include <cstdint>

enum : int {
    AX_UNDO_BLOCK_INDEX_NUM = 32,
    AX_UNDO_BLOCK_RC_INTERNAL = 99,
};

// Sets (iBlocked non-zero) or clears block bit iIndex. 0; 99 for an index
// below 0 ("0 <= iBlockIndex") or not below 32 ("iBlockIndex < 8 * sizeof
// (zAxFile.iUndoBlock)").
int ax_SetUndoBlocked(int iIndex, int iBlocked);
// *pbBlocked (may be null) 1 when undo is blocked, else 0. Always 0.
int ax_IsUndoBlocked(int* pbBlocked);
// Bit i set when block index i is set (bits 1 to 31 whatever the kernel
// state), for diagnostics.
uint32_t ax_GetUndoBlockedMask();
// Kernel initialisation: clears block indices 1 to 31; index 0 stays.
void ax_ClearUndoBlockedMask();

#endif
