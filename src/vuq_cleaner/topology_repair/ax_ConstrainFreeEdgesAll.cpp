/*
 * Marks the free edges of a body as forbidden to change, walking every edge with the mode passed
 * by address through the walk's integer argument. An edge counts as free when it has exactly one
 * uv-curve. In the mode that spares original free edges, an attribute held by the body and related
 * to the edge decides whether it is skipped.
 */
#include "vuq_cleaner/topology_repair/ax_ConstrainFreeEdgesAll.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/heal_helper/ax_CheckUserAttribute.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

const char* const AX_FREE_EDGE_ORG_ATTR = "QRV_FREE_EDGE_ORG";

int st_IsOriginalFreeEdge(AX_ELEMENT* pzEdge, int* pbOriginalFree)
{
    return KXU_GUARD_RC("st_IsOriginalFreeEdge", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pbOriginalFree);
        *pbOriginalFree = 0;
        _AX_BODY* pzBody = nullptr;
        // The attribute hangs on the body, not on the edge, so the owner has to be found first. A
        // null body is treated like a failed call and throws, which the guard is there to turn
        // into the return code.
        if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_GetElementBody", __FILE__, __LINE__);
        int nAttr = 0;
        if (ax_CheckUserAttribute(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_FREE_EDGE_ORG_ATTR, pzEdge, &nAttr,
                                  nullptr) != 0)
            throw KxuRuntimeErrorWithMsg("ax_CheckUserAttribute", __FILE__, __LINE__);
        *pbOriginalFree = nAttr > 0 ? 1 : 0;
        return 0;
    });
}

int st_CheckOneEdge(AX_ELEMENT* pzEdge, int64_t lData)
{
    static const char* const acName = "st_CheckOneEdge";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        const int32_t* pData = st_UnpackStepData(lData);
        KXU_ASSERT(pData);
        const int iMode = *pData;
        // A mode of 0 or below still walks all the edges, but each one returns here unmarked.
        if (iMode <= 0)
            return 0;
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetEdgeAllUvc", __FILE__, __LINE__);
        // An edge without a uv-curve, or with two or more, is not free and counts as done.
        if (nUvc != 1)
            return 0;
        if (iMode == AX_CONSTRAIN_FREE_EDGE_NOT_ORIGINAL) {
            int bOriginal = 0;
            // A failed lookup only warns and the edge is then taken as not original, so in doubt
            // it gets marked rather than left open to change.
            if (const int iOrg = st_IsOriginalFreeEdge(pzEdge, &bOriginal)) {
                ax_Warn(acName, iOrg, "st_IsOriginalFreeEdge");
                bOriginal = 0;
            }
            if (bOriginal)
                return 0;
        }
        return ax_SetForbidChangeAttrForEdge2(pzEdge, 0);
    });
}

int ax_ConstrainFreeEdgesInBody(AX_ELEMENT* pzBody, int iMode)
{
    static const char* const acName = "ax_ConstrainFreeEdgesInBody";
    // The marks are attributes of the current body.
    StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(acName, 1, "ax_SetCurrentBody");
    // The callback reads the mode through this local's address, so it must outlive the walk.
    const int32_t iData = iMode;
    const int iRc = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckOneEdge, AX_WALK_GO_ON,
                                          st_PackStepData(&iData), AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO);
    return st_WalkDone(acName, "ax_DoForAllWithDataPB", iRc);
}

int ax_ConstrainFreeEdgesAll(int iMode)
{
    return st_ForEachLoadedBodyWith<ax_ConstrainFreeEdgesInBody>(iMode);
}
