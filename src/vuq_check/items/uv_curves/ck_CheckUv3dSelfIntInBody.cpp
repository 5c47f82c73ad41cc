/*
 * Tests the UV curves of an edge for self-intersection with a given tolerance, for one edge or, by
 * a walk, for the edges of a body. The walk's callback recovers the tolerance's address from the
 * integer data and passes it to the pointer-taking wrapper, which calls the edge check. Edges
 * whose curve is flagged degenerate are passed over.
 */
#include "vuq_check/items/uv_curves/ck_CheckUvCurveEndItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/ck_CheckUv3dSelfInt.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The walk hands the threshold's address as its data.
int st_VisitUv3dSelfInt(AX_ELEMENT* pzEdge, int64_t lTol)
{
    return st_CheckUv3dSelfInt(pzEdge, reinterpret_cast<double*>(lTol));
}

} // namespace

int ck_CheckEdgeWithUv3dSelfInt(AX_ELEMENT* pzEdge, double dTol, int* pbFound)
{
    static const char* const acName = "ck_CheckEdgeWithUv3dSelfInt";
    if (pbFound != nullptr)
        *pbFound = 0;
    AX_ELEMENT* pzCurve = nullptr;
    // An edge without a curve is a failure here, not an edge to skip.
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 1, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 2, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    CkArray<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
        return ax_Fail(acName, 3, "ax_GetEdgeAllUvc");
    for (int i = 0; i < zUvc.n; ++i) {
        int bFound = 0;
        if (const int iRc = ck_CheckCurveSelfIntInEdges(zUvc.p[i], dTol, &bFound)) {
            // One curve's failure is only warned about and the rest are still tested. A return of
            // 0 with *pbFound at 0 therefore does not prove that every curve was tested.
            ax_Warn(acName, iRc, "ck_CheckUv3dSelfInt");
            continue;
        }
        // Set but never cleared in the loop, so results of 0, 1, 0 leave 1.
        if (bFound == 1 && pbFound != nullptr)
            *pbFound = 1;
    }
    return 0;
}

int st_CheckUv3dSelfInt(AX_ELEMENT* pzEdge, double* pdTol)
{
    static const char* const acName = "st_CheckUv3dSelfInt";
    if (pdTol == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    // Failures are folded into 2 for the walk, with the original code kept in the error entry.
    if (const int iRc = ck_CheckEdgeWithUv3dSelfInt(pzEdge, *pdTol, nullptr)) {
        ax_ErrorPush(acName, iRc, "ck_CheckEdgeWithUv3dSelfInt", __FILE__, __LINE__);
        return 2;
    }
    return 0;
}

int ck_CheckUv3dSelfIntInBody(AX_ELEMENT* pzBody, double dTol)
{
    // The address passed is that of this call's parameter and ends with the call.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_VisitUv3dSelfInt, 0, reinterpret_cast<int64_t>(&dTol),
                                 0, 100);
}
