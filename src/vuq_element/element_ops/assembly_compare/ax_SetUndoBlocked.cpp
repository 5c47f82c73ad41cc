/*
 * Keeps undo block bits in two words, one for the process and one for the kernel state, and tells
 * from them whether undo is blocked. The setter picks the word by the index, the query counts the
 * kernel word only while the kernel is initialised, and the clearing function empties the kernel
 * word alone.
 */
#include "vuq_element/element_ops/assembly_compare/ax_SetUndoBlocked.h"

#include "vuq_env/environment/ax_GetModel.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

// Block index 0: outlives kernel initialisation and clearing.
uint32_t s_uProcessUndoBlock = 0;
// Block indices 1 to 31: part of the kernel state.
uint32_t s_uKernelUndoBlock = 0;

} // namespace

int ax_SetUndoBlocked(int iIndex, int iBlocked)
{
    return KXU_GUARD_RC("ax_SetUndoBlocked", static_cast<int>(AX_UNDO_BLOCK_RC_INTERNAL), [&] {
        if (!(0 <= iIndex))
            throw KxuRuntimeError("0 <= iBlockIndex", __FILE__, __LINE__);
        if (!(iIndex < AX_UNDO_BLOCK_INDEX_NUM))
            throw KxuRuntimeError("iBlockIndex < 8 * sizeof (zAxFile.iUndoBlock)", __FILE__, __LINE__);
        uint32_t& uWord = iIndex == 0 ? s_uProcessUndoBlock : s_uKernelUndoBlock;
        // The shifted one is unsigned, so index 31 is well defined.
        const uint32_t uBit = uint32_t(1) << iIndex;
        if (iBlocked != 0)
            uWord |= uBit;
        else
            uWord &= ~uBit;
        return 0;
    });
}

int ax_IsUndoBlocked(int* pbBlocked)
{
    const bool bBlocked = s_uProcessUndoBlock != 0 || (ax_GetInitializedFlag() > 0 && s_uKernelUndoBlock != 0);
    if (pbBlocked != nullptr)
        *pbBlocked = bBlocked ? 1 : 0;
    return 0;
}

uint32_t ax_GetUndoBlockedMask()
{
    // The words share no bit, as index 0 goes to one and the rest to the other.
    return s_uProcessUndoBlock | s_uKernelUndoBlock;
}

void ax_ClearUndoBlockedMask()
{
    s_uKernelUndoBlock = 0;
}
