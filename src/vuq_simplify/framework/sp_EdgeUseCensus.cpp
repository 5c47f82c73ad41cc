/*
 * Counts the edges of a body that break the pattern of a closed, consistently oriented shell, in
 * which two uvcs run along an edge in opposite senses. The census sorts edges by their number of
 * uvcs and compares senses only for pairs.
 */
#include "vuq_simplify/framework/sp_EdgeUseCensus.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include <vector>

// Multiplies the uvc's own direction flag by the direction of its face's TFace: -1 and -1 give 1.
// The answer 0 means that no sense could be determined.
int sp_UvcSenseInShell(AX_ELEMENT* pzUvc)
{
    int iFlag = 0;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0 || ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        return 0;
    // A face with several TFaces has no single direction to multiply by, so exactly one is
    // required.
    int nUse = 0;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &nUse, nullptr) != 0 || nUse != 1)
        return 0;
    int iUse = 0;
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr || ax_GetTFaceDirection(pzTFace, &iUse) != 0)
        return 0;
    return iFlag * iUse;
}

namespace {

// A face in no shell is left as its loops run: no use turns it.
int st_SenseForCensus(AX_ELEMENT* pzUvc)
{
    // nUse starts at -1 so that only a count really read as 0 takes this branch.
    int iFlag = 0;
    int nUse = -1;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) == 0 && pzFace != nullptr &&
        ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &nUse, nullptr) == 0 && nUse == 0 &&
        ax_GetUvcDirectionFlag(pzUvc, &iFlag) == 0)
        return iFlag;
    return sp_UvcSenseInShell(pzUvc);
}

}  // namespace

SpEdgeUseCensus sp_CountEdgeUses(AX_ELEMENT* pzBody)
{
    SpEdgeUseCensus z;
    for (AX_ELEMENT* pzEdge : st_List(pzBody, AX_LIST_BODY_EDGE, "ax_GetAllElement")) {
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
            AX_RAISE("ax_GetEdgeCurve");
        // Stays 0 for an edge without a curve, which is therefore counted like the others.
        int iDegen = 0;
        if (pzCurve != nullptr && ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            AX_RAISE("ax_GetCurveDegenFlag");
        if (iDegen == 1)
            continue;
        const std::vector<AX_ELEMENT*> vUvc = st_Collect(
            "ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllUvc(pzEdge, pn, papz); });
        // An edge enters at most one counter. For a pair, senses 1 and -1 give -1 and pass; 1 and
        // 1 give 1 and count as nSameWay, as does an undetermined sense, whose product is 0.
        if (vUvc.empty())
            ++z.nWire;
        else if (vUvc.size() == 1u)
            ++z.nFree;
        else if (vUvc.size() > 2u)
            ++z.nOverUsed;
        else if (st_SenseForCensus(vUvc[0]) * st_SenseForCensus(vUvc[1]) != -1)
            ++z.nSameWay;
    }
    return z;
}
