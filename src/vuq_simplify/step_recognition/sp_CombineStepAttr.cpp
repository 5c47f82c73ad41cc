#include "vuq_simplify/step_recognition/sp_CombineStepAttr.h"

#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetAttachedStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<AX_ELEMENT*> st_StepFaces(AX_ELEMENT* pzAttr, int* piRc)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    *piRc = sp_GetInfoStepAttr(pzAttr, &n, &apz);
    return st_Take(*piRc == 0 ? n : 0, apz);
}

// The first step, other than the given one, attached to a face that shares
// an edge with the step.
int st_CheckNeighbor(AX_ELEMENT* pzStep, AX_ELEMENT** ppzNeighbor)
{
    static const char* const acName = "st_CheckNeighbor";
    if (ppzNeighbor == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzNeighbor = nullptr;
    int iRc = 0;
    const std::vector<AX_ELEMENT*> vFace = st_StepFaces(pzStep, &iRc);
    if (iRc != 0)
        return ax_Fail(acName, 11, "sp_GetInfoStepAttr");
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    iRc = ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), &nEdge, &apzEdge);
    const std::vector<AX_ELEMENT*> vEdge = st_Take(iRc == 0 ? nEdge : 0, apzEdge);
    if (iRc != 0)
        return ax_Fail(acName, 12, "ax_CollectAllEdgeInFaces");
    for (AX_ELEMENT* pzEdge : vEdge) {
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        iRc = ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace);
        const std::vector<AX_ELEMENT*> vAround = st_Take(iRc == 0 ? nFace : 0, apzFace);
        if (iRc != 0)
            return ax_Fail(acName, 21, "ax_GetEdgeAllFace");
        for (AX_ELEMENT* pzFace : vAround) {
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

// The merged step is created before the two are deleted, so no face is
// left without a step when something fails on the way.
int st_CombineStepAttr(AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond, AX_ELEMENT** ppzMerged)
{
    static const char* const acName = "st_CombineStepAttr";
    *ppzMerged = nullptr;
    int iRc = 0;
    std::vector<AX_ELEMENT*> vFace = st_StepFaces(*ppzFirst, &iRc);
    if (iRc != 0)
        return ax_Fail(acName, 11, "sp_GetInfoStepAttr");
    const std::vector<AX_ELEMENT*> vSecond = st_StepFaces(*ppzSecond, &iRc);
    if (iRc != 0)
        return ax_Fail(acName, 12, "sp_GetInfoStepAttr");
    for (AX_ELEMENT* pzFace : vSecond)
        if (std::find(vFace.begin(), vFace.end(), pzFace) == vFace.end())
            vFace.push_back(pzFace);
    if (sp_CreateStepAttr(static_cast<int>(vFace.size()), vFace.data(), ppzMerged) != 0)
        return ax_Fail(acName, 33, "sp_CreateStepAttr");
    AX_ELEMENT* pzFirst = *ppzFirst;
    AX_ELEMENT* pzSecond = *ppzSecond;
    *ppzFirst = nullptr;
    *ppzSecond = nullptr;
    if (ax_delatr(&pzFirst) != 0)
        ax_Warn(acName, 31, "ax_delatr");
    if (ax_delatr(&pzSecond) != 0)
        ax_Warn(acName, 32, "ax_delatr");
    return 0;
}

} // namespace

int sp_CombineStepAttrInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "sp_CombineStepAttrInBody";
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllAttributeTypeOwner(pzBody, AX_SP_STEP, &n, &apz);
    std::vector<AX_ELEMENT*> vStep = st_Take(iRc == 0 ? n : 0, apz);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    for (size_t i = 0; i < vStep.size(); ++i) {
        if (vStep[i] == nullptr)
            continue;
        AX_ELEMENT* pzNeighbor = nullptr;
        if (st_CheckNeighbor(vStep[i], &pzNeighbor) != 0)
            return ax_Fail(acName, 22, "st_CheckNeighbor");
        if (pzNeighbor == nullptr)
            continue;
        for (size_t j = i + 1; j < vStep.size(); ++j) {
            if (vStep[j] != pzNeighbor)
                continue;
            AX_ELEMENT* pzMerged = nullptr;
            if (st_CombineStepAttr(&vStep[i], &vStep[j], &pzMerged) != 0)
                return ax_Fail(acName, 23, "st_CombineStepAttr");
            vStep[j] = pzMerged;
            break;
        }
    }
    return 0;
}
