/*
 * Finds edges flagged as degenerate that nevertheless join two different vertices, and repairs
 * them in one of two ways. Both repairs share one test that reads the curve, its flag and the
 * vertices; they differ in what follows and in the walk over the edges that they need. An edge
 * that is in order gives 0, like a repaired one.
 */
#include "vuq_cleaner/preprocessing/ax_FixIllegalDegenerateCrv.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/seam_pole/ax_RemoveEdgeAndMergeVertex.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Steps 1 and 2 of both repairs: true when the edge is flagged degenerate
// between two different vertices; *piRc the failure code otherwise.
bool IsIllegalDegenerate(const char* acName, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzCurve, int* piRc)
{
    *piRc = 0;
    // An edge without a curve counts as a failure, since the flag is read from the curve.
    if (ax_GetEdgeCurve(pzEdge, ppzCurve) != 0 || *ppzCurve == nullptr) {
        *piRc = ax_Fail(acName, 11, "ax_GetEdgeCurve");
        return false;
    }
    int iFlag = 0;
    if (ax_GetCurveDegenFlag(*ppzCurve, &iFlag) != 0) {
        *piRc = ax_Fail(acName, 12, "ax_GetCurveDegenFlag");
        return false;
    }
    // Any flag value other than 1 leaves the edge alone with code 0.
    if (iFlag != 1)
        return false;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0) {
        *piRc = ax_Fail(acName, 13, "ax_GetEdgeVertices");
        return false;
    }
    // An edge that starts and ends in one vertex may be degenerate, so only different vertices
    // make the flag illegal.
    return pzStart != pzEnd;
}

int VisitBody(AX_ELEMENT* pzBody, int64_t lType)
{
    return ax_FixIllegalDegenerateCrvInBody(pzBody, static_cast<int>(lType));
}

}  // namespace

int st_ValidateDegenEdge(AX_ELEMENT* pzEdge)
{
    static const char* const NAME = "st_ValidateDegenEdge";
    AX_ELEMENT* pzCurve = nullptr;
    int iRc = 0;
    // False means either nothing to repair, with iRc 0, or a failed read, with iRc 11 to 13;
    // returning iRc covers both.
    if (!IsIllegalDegenerate(NAME, pzEdge, &pzCurve, &iRc))
        return iRc;
    if (ax_SetCurveDegenFlag(pzCurve, 0) != 0)
        return ax_Fail(NAME, 14, "ax_SetCurveDegenFlag");
    return 0;
}

int st_ValidateNoDegenCrv(AX_ELEMENT* pzEdge)
{
    static const char* const NAME = "st_ValidateNoDegenCrv";
    AX_ELEMENT* pzCurve = nullptr;
    int iRc = 0;
    if (!IsIllegalDegenerate(NAME, pzEdge, &pzCurve, &iRc))
        return iRc;
    // The removal takes the address of the pointer, so it gets a local copy.
    AX_ELEMENT* pzRemoved = pzEdge;
    if (ax_RemoveEdgeAndMergeVertex(0, &pzRemoved) != 0)
        return ax_Fail(NAME, 14, "ax_RemoveEdgeAndMergeVertex");
    return 0;
}

int ax_FixIllegalDegenerateCrvInBody(AX_ELEMENT* pzBody, int iType)
{
    // Only a flag changes here and the edge list stays as it is, so the plain walk will do.
    if (iType == 1)
        return ax_DoForAll(pzBody, AX_LIST_BODY_EDGE, st_ValidateDegenEdge, 0);
    if (iType == 2)  // edges go during the walk
        return ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_EDGE, st_ValidateNoDegenCrv, 0);
    return 0;
}

int ax_FixIllegalDegenerateCrv(int iType)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBody, 0, iType);
}
