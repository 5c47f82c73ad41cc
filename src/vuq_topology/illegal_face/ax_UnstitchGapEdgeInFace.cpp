#include "vuq_topology/illegal_face/ax_UnstitchGapEdgeInFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cstdio>
#include <vector>

namespace {

const char* const NAME = "ax_UnstitchEdgeTopology";

int st_UnstitchEdgeTopologyBody(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNewEdge)
{
    if (ppzNewEdge != nullptr)
        *ppzNewEdge = nullptr;
    int iDegen = -1;
    if (pzUvc == nullptr || ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
        return ax_Fail(NAME, 1, "ax_GetUvcCurveDegenFlag");
    AX_ELEMENT* pzFace = nullptr;
    std::vector<AX_ELEMENT*> vTFace, vShell;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr ||
        !st_topo::ListOf(pzFace, AX_LIST_FACE_TFACE, &vTFace))
        return ax_Fail(NAME, 11, "st_GetShellFromUvc");
    for (AX_ELEMENT* pzTFace : vTFace) {
        AX_ELEMENT* pzShell = nullptr;
        if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
            return ax_Fail(NAME, 11, "ax_GetTFaceShell");
        if (pzShell != nullptr)
            vShell.push_back(pzShell);
    }
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME, 12, "ax_GetUvcEdge");
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(NAME, 13, "ax_getidx");
    AX_ELEMENT* pzNew = nullptr;
    if (ax_CopyEdge(pzEdge, 0, nullptr, 1, nullptr, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(NAME, 14, "ax_CopyEdge");
    if (ax_CopyRelationsOfAttribute(pzEdge, pzNew) != 0)
        return ax_Fail(NAME, 15, "ax_CopyRelationsOfAttribute");
    int fEmpty = 0;
    if (ax_RemoveFromList(pzUvc, AX_LIST_EDGE_UVC, &fEmpty) != 0)
        return ax_Fail(NAME, 16, "ax_RemoveFromList");
    if (fEmpty != 0 && ax_dlegal(pzEdge) != 0)
        return ax_Fail(NAME, 17, "ax_dlegal");
    if (ax_PushBack(pzUvc, pzNew, AX_LIST_EDGE_UVC) != 0)
        return ax_Fail(NAME, 18, "ax_PushBack");
    if (ppzNewEdge != nullptr)
        *ppzNewEdge = pzNew;
    if (iDegen != 1)
        for (AX_ELEMENT* pzShell : vShell)
            if (ax_SetShellOpenClose(pzShell, 0) != 0)
                return ax_Fail(NAME, 19, "ax_SetShellOpenClose");
    if (ax_GetDebugLevel() > 0) {
        ax_ShowMessageString(AX_MESSAGE_INFO, 1, "   Unstitched an edge.");
        char acText[64];
        std::snprintf(acText, sizeof(acText), "       ID=(%" PRId32 ")", iId);
        ax_ShowMessageString(AX_MESSAGE_INFO, 3, acText);
    }
    return 0;
}

} // namespace

int ax_UnstitchEdgeTopology(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNewEdge)
{
    return KXU_GUARD_RC(NAME, 99, [&] { return st_UnstitchEdgeTopologyBody(pzUvc, ppzNewEdge); });
}
