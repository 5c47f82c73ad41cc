#include "vuq_cleaner/healing_driver/volumes_shells/ax_ModifyFacesDirectionInShellAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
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
    const int iNew = iDirection == 1 ? -1 : iDirection == -1 ? 1 : 0;
    if (ax_SetTFaceDirection(pzTFace, iNew) != 0)
        return ax_Fail(acName, 20, "ax_SetTFaceDirection");
    if (iNew == iDirection)
        return 0;
    // A face's mesh is made facing its first use: turning that use leaves
    // the mesh facing the old way, and a later preparation with the same
    // pair would keep it. It goes, to be made anew when asked for.
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 30, "ax_GetTFaceFace");
    if (ax_GetFaceFirstTFace(pzFace, &pzFirst) != 0)
        return ax_Fail(acName, 31, "ax_GetFaceFirstTFace");
    if (pzFirst == pzTFace && ax_RemoveFaceMesh(pzFace) != 0)
        return ax_Fail(acName, 32, "ax_RemoveFaceMesh");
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
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ModifyFacesDirectionInShellInBody, 0) != 0 ? 1 : 0;
}
