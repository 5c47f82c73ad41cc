/*
 * Walks the UV curves of each loop of a face and removes the edge under a UV curve when the edge's
 * curve is shorter than the third model tolerance. The removal itself, with the merging of the two
 * vertices, is left to ax_RemoveEdgeAndMergeVertex. Because one removal can delete elements that
 * are still to be visited, the walk runs over held lists and skips entries that have become null.
 */
#include "vuq_topology/seam_pole/ax_RemoveVeryShortEdgeInFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_topology/seam_pole/ax_RemoveEdgeAndMergeVertex.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

const char* const NAME = "ax_RemoveVeryShortEdgeInFace";
const char* const NAME_EDGE = "st_RemoveVeryShortEdge";

int RemoveIfVeryShort(const double adTol[3], AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME_EDGE, 11, "ax_GetUvcEdge");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME_EDGE, 12, "ax_GetEdgeGeometryPtr");
    int iDegen = 0;
    if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
        return ax_Fail(NAME_EDGE, 21, "ax_GetUvcCurveDegenFlag");
    // A degenerate edge has next to no length by nature and would fall to the length test below.
    if (iDegen == 1)
        return 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
        return ax_Fail(NAME_EDGE, 22, "ax_GetUvcLoop");
    std::vector<AX_ELEMENT*> vOther;
    if (!st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vOther))
        return ax_Fail(NAME_EDGE, 23, "st_CheckSameLoop");
    for (AX_ELEMENT* pzOther : vOther) {
        AX_ELEMENT* pzOtherLoop = nullptr;
        if (pzOther == pzUvc)
            continue;
        if (ax_GetUvcLoop(pzOther, &pzOtherLoop) != 0)
            return ax_Fail(NAME_EDGE, 23, "st_CheckSameLoop");
        if (pzOtherLoop == pzLoop)
            return 0;  // a seam of the loop
    }
    double dLength = 0.0;
    if (ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &dLength) != 0)
        return ax_Fail(NAME_EDGE, 13, "ax_clcvln");
    // The comparison is strict: with a tolerance of 0.01 a length of 0.009 goes and 0.01 stays.
    // Written this way round, a length that is not a number also keeps the edge.
    if (!(adTol[2] > dLength))
        return 0;
    // Mode 0 leaves the kept vertex unrefined. Only the local pointer is set to null by the call.
    if (int iRc = ax_RemoveEdgeAndMergeVertex(0, &pzEdge); iRc != 0)
        return ax_Fail(NAME_EDGE, 14, "ax_RemoveEdgeAndMergeVertex");
    return 0;
}

} // namespace

// The operation itself; the interface function guards it.
static int st_RemoveVeryShortEdgeInFaceBody(AX_ELEMENT* pzFace)
{
    double adTol[3];
    if (pzFace == nullptr || ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    // Edges go during the walk, and with them UV curves, an emptied loop and
    // even the face: both lists are walked over held snapshots, passing
    // over what has gone.
    st_topo::HeldList zLoops, zUvcs;
    if (!zLoops.Read(pzFace, AX_LIST_FACE_LOOP))
        return ax_Fail(NAME, 2, "ax_DoForAllWithDataByTable");
    for (size_t i = 0; i < zLoops.Size(); ++i) {
        AX_ELEMENT* pzLoop = zLoops.At(i);
        if (pzLoop == nullptr)
            continue;
        // Read anew for each loop, so that it reflects what removals in earlier loops have
        // changed.
        if (!zUvcs.Read(pzLoop, AX_LIST_LOOP_UVC))
            return ax_Fail(NAME, 2, "ax_DoForAllWithDataByTable");
        // The first failure ends the walk; edges removed before it stay removed.
        for (size_t k = 0; k < zUvcs.Size(); ++k)
            if (AX_ELEMENT* pzUvc = zUvcs.At(k); pzUvc != nullptr && RemoveIfVeryShort(adTol, pzUvc) != 0)
                return ax_Fail(NAME, 2, "ax_DoForAllWithDataByTable");
    }
    return 0;
}

int ax_RemoveVeryShortEdgeInFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("ax_RemoveVeryShortEdgeInFace", 99, [&] { return st_RemoveVeryShortEdgeInFaceBody(pzFace); });
}
