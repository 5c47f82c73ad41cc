#include "vuq_simplify/step_recognition/sp_CombineStepAttr.h"

#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetAttachedStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

// The faces of a step; false after logging a failure.
bool st_StepFaces(AX_ELEMENT* pzStep, std::vector<AX_ELEMENT*>* pvFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (sp_GetInfoStepAttr(pzStep, &n, &apz) != 0) {
        st_Take(0, apz);
        return false;
    }
    *pvFace = st_Take(n, apz);
    return true;
}

// The first step other than the given one attached to a face on an edge
// of its faces, in edge order; null when none.
int st_CheckNeighbor(AX_ELEMENT* pzStep, AX_ELEMENT** ppzNeighbor)
{
    static const char* const acName = "st_CheckNeighbor";
    if (ppzNeighbor == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzNeighbor = nullptr;
    std::vector<AX_ELEMENT*> vFace;
    if (!st_StepFaces(pzStep, &vFace))
        return ax_Fail(acName, 11, "sp_GetInfoStepAttr");
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (!vFace.empty() &&
        ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), &nEdge, &apzEdge) != 0) {
        st_Take(0, apzEdge);
        return ax_Fail(acName, 12, "ax_CollectAllEdgeInFaces");
    }
    for (AX_ELEMENT* pzEdge : st_Take(nEdge, apzEdge)) {
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace) != 0) {
            st_Take(0, apzFace);
            return ax_Fail(acName, 21, "ax_GetEdgeAllFace");
        }
        for (AX_ELEMENT* pzFace : st_Take(nFace, apzFace)) {
            AX_ELEMENT* pzOther = nullptr;
            if (sp_GetAttachedStepAttr(pzFace, &pzOther) != 0)
                return ax_Fail(acName, 22, "sp_GetAttachedStepAttr");
            if (pzOther != nullptr && pzOther != pzStep) {
                *ppzNeighbor = pzOther;
                return 0;
            }
        }
    }
    return 0;
}

// One step on the faces of both, each face once, the first's first. The
// merged step is made before the two are deleted, so that it takes an id
// neither of them had and a failed creation loses nothing; a failed
// deletion of the first takes the merged step back.
int st_CombineStepAttr(AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond, AX_ELEMENT** ppzMerged)
{
    static const char* const acName = "st_CombineStepAttr";
    std::vector<AX_ELEMENT*> vFirst, vSecond;
    if (!st_StepFaces(*ppzFirst, &vFirst))
        return ax_Fail(acName, 11, "sp_GetInfoStepAttr");
    if (!st_StepFaces(*ppzSecond, &vSecond))
        return ax_Fail(acName, 12, "sp_GetInfoStepAttr");
    std::vector<AX_ELEMENT*> vMerged;
    vMerged.reserve(vFirst.size() + vSecond.size());
    for (const std::vector<AX_ELEMENT*>* pv : {&vFirst, &vSecond})
        for (AX_ELEMENT* pzFace : *pv)
            if (std::find(vMerged.begin(), vMerged.end(), pzFace) == vMerged.end())
                vMerged.push_back(pzFace);
    AX_ELEMENT* pzMerged = nullptr;
    if (sp_CreateStepAttr(static_cast<int>(vMerged.size()), vMerged.data(), &pzMerged) != 0 || pzMerged == nullptr)
        return ax_Fail(acName, 33, "sp_CreateStepAttr");
    if (ax_delatr(ppzFirst) != 0) {
        if (ax_delatr(&pzMerged) != 0)
            ax_ErrorClear(acName, 0, "ax_delatr", __FILE__, __LINE__);
        return ax_Fail(acName, 31, "ax_delatr");
    }
    *ppzFirst = nullptr;
    if (ax_delatr(ppzSecond) != 0) {
        // The merged step holds every face: keep it.
        *ppzMerged = pzMerged;
        return ax_Fail(acName, 32, "ax_delatr");
    }
    *ppzSecond = nullptr;
    *ppzMerged = pzMerged;
    return 0;
}

} // namespace

int sp_CombineStepAttrInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "sp_CombineStepAttrInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nStep = 0;
        AX_ELEMENT** apzStep = nullptr;
        if (pzBody == nullptr || ax_GetAllAttributeTypeOwner(pzBody, AX_SP_STEP, &nStep, &apzStep) != 0) {
            st_Take(0, apzStep);
            return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
        }
        std::vector<AX_ELEMENT*> vStep = st_Take(nStep, apzStep);
        // A merged step takes its neighbour's place and is looked at again
        // when the pass gets there, so touching groups end as one step.
        for (size_t i = 0; i < vStep.size(); ++i) {
            if (vStep[i] == nullptr)
                continue;
            AX_ELEMENT* pzNeighbor = nullptr;
            if (st_CheckNeighbor(vStep[i], &pzNeighbor) != 0)
                return ax_Fail(acName, 22, "st_CheckNeighbor");
            if (pzNeighbor == nullptr)
                continue;
            const auto it = std::find(vStep.begin() + static_cast<std::ptrdiff_t>(i) + 1, vStep.end(), pzNeighbor);
            if (it == vStep.end())
                continue;
            AX_ELEMENT* pzMerged = nullptr;
            if (st_CombineStepAttr(&vStep[i], &*it, &pzMerged) != 0)
                return ax_Fail(acName, 23, "st_CombineStepAttr");
            *it = pzMerged;
            vStep[i] = nullptr;
        }
        return 0;
    });
}
