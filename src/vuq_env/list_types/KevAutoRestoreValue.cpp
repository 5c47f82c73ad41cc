/*
 * Sets one flag of the current model for a scope and prepares the deferred call that writes the
 * earlier value back.
 */
#include "vuq_env/list_types/KevAutoRestoreValue.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"

namespace vuq {

KevAutoRestoreFlagToMergeShellInStitchEdges::KevAutoRestoreFlagToMergeShellInStitchEdges(int32_t iValue)
{
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return;
    const int32_t iSaved = ax_GetFlagToMergeShellInStitchEdges(pzModel);
    void (*pfSet)(_AX_MODEL*, int32_t) = ax_SetFlagtoMergeShellInStitchEdges;
    // Prepared before the flag changes, so a failed allocation leaves the flag as it was.
    m_pzRestore.reset(new KxuDefer(pfSet, pzModel, iSaved));
    ax_SetFlagtoMergeShellInStitchEdges(pzModel, iValue);
}

} // namespace vuq
