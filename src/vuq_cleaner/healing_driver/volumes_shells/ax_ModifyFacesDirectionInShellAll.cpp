/*
 * Asks ax_CheckFacesDirectionInShell once per body for the shells to turn, then reverses the face
 * uses of each one. The list is complete before the first reversal, so turning one shell does not
 * change which others are turned. The model function repeats this for the loaded bodies.
 */
#include "vuq_cleaner/healing_driver/volumes_shells/ax_ModifyFacesDirectionInShellAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_division/ax_CheckFacesDirectionInShell.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_ReverseFacesDirectionInShell(AX_ELEMENT* pzShell)
{
    // Mode 0 goes on after a face use that fails.
    return ax_DoForAll(pzShell, AX_LIST_SHELL_TFACE, st_ReverseTFaceDirection, 0);
}

} // namespace

int st_ReverseTFaceDirection(AX_ELEMENT* pzTFace)
{
    static const char* const acName = "st_ReverseTFaceDirection";
    if (pzTFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iDirection = 0;
    if (ax_GetTFaceDirection(pzTFace, &iDirection) != 0)
        return ax_Fail(acName, 10, "ax_GetTFaceDirection");
    // Reversing twice restores 1 and -1, but any other value, such as 2, becomes 0 and stays 0.
    const int iNew = iDirection == 1 ? -1 : iDirection == -1 ? 1 : 0;
    if (ax_SetTFaceDirection(pzTFace, iNew) != 0)
        return ax_Fail(acName, 20, "ax_SetTFaceDirection");
    // The setter drops the mesh of a face whose first use it turns.
    return 0;
}

int ax_ModifyFacesDirectionInShellInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_ModifyFacesDirectionInShellInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int nShell = 0;
        KutAxBlock<AX_ELEMENT*> zShell;
        // With no shell to turn, nShell is 0 and the body stays as it is.
        if (ax_CheckFacesDirectionInShell(pzBody, zShell.Out(), &nShell) != 0)
            return ax_Fail(acName, 10, "ax_CheckFacesDirectionInShell");
        for (int i = 0; i < nShell; ++i)
            if (st_ReverseFacesDirectionInShell(zShell[static_cast<size_t>(i)]) != 0)
                return ax_Fail(acName, 20, "st_ReverseFacesDirectionInShell");
        return 0;
    });
}

int ax_ModifyFacesDirectionInShellAll()
{
    // Callers get 1 for whatever code the walk returns.
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ModifyFacesDirectionInShellInBody, 0) != 0 ? 1 : 0;
}
