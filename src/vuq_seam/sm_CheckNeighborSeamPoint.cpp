/*
 * Finds out whether the seam line of a face runs near, but not onto, an end of a seam edge on an
 * adjoining face. sm_CheckNeighborSeamPoint gathers the edges of the face through its loops and
 * uv-curves and passes them one by one to sp_CheckNeighborSeamPointOnEdge. That function gets the
 * faces across the edge from st_GetFaceNeighborAboutEdge, looks up their seam edges and measures
 * from both curve ends to the given seam curve. The first hit ends the whole search.
 */
#include "vuq_seam/sm_CheckNeighborSeamPoint.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_seam/sm_SeamTopology.h"
#include "vuq_topology/seam_pole/ax_clnsem.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <vector>

// Copies the edge's faces into pvFace without pzFace and without repeats. Finding pzFace in the
// list is required: its absence means edge and face do not belong together and gives 13, with
// pvFace already filled.
int st_GetFaceNeighborAboutEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvFace)
{
    static const char* const NAME = "st_GetFaceNeighborAboutEdge";
    if (pzEdge == nullptr || pzFace == nullptr || pvFace == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    pvFace->clear();
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetEdgeAllFace(pzEdge, &n, &apz) != 0)
        return ax_Fail(NAME, 11, "ax_GetEdgeAllFace");
    bool bRemoved = false;
    for (int i = 0; i < n; ++i) {
        if (apz[i] == pzFace)
            bRemoved = true;
        else if (std::find(pvFace->begin(), pvFace->end(), apz[i]) == pvFace->end())
            pvFace->push_back(apz[i]);
    }
    // Freed before the test below, so the failing return does not leak the array.
    ax_free(reinterpret_cast<void**>(&apz));
    if (!bRemoved)
        return ax_Fail(NAME, 13, "the edge is not linked to the face");
    return 0;
}

int sp_CheckNeighborSeamPointOnEdge(const double adRange[2], AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge,
                                    const NW_CURVE* pzSeamCurve, int* pbNeed)
{
    static const char* const NAME = "sp_CheckNeighborSeamPointOnEdge";
    *pbNeed = 0;
    std::vector<AX_ELEMENT*> vFace;
    if (st_GetFaceNeighborAboutEdge(pzEdge, pzFace, &vFace) != 0) {
        // A neighbour that cannot be listed is no reason to give up.
        ax_Warn(NAME, 11, "st_GetFaceNeighborAboutEdge");
        return 0;
    }
    for (AX_ELEMENT* pzOther : vFace) {
        NF_SURFACE* pzSurface = nullptr;
        int iU = 0, iV = 0;
        if (ax_GetFaceSurfGeometryPtr(pzOther, &pzSurface) != 0 || pzSurface == nullptr ||
            ac_GetNbfOpnCls(pzSurface, 0, &iU) != 0 || ac_GetNbfOpnCls(pzSurface, 1, &iV) != 0)
            return ax_Fail(NAME, 12, "ac_GetNbfOpnCls");
        // Only flag value 1 in u or v qualifies a neighbour; other surfaces are passed over before
        // their loops are read.
        if (iU != 1 && iV != 1)
            continue;
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstOuterLoop(pzOther, &pzLoop) != 0)
            return ax_Fail(NAME, 13, "ax_GetFaceFirstOuterLoop");
        if (pzLoop == nullptr)
            continue;
        int nSeam = 0;
        AX_ELEMENT** apzSeam = nullptr;
        if (ax_GetSeamEdgesInLoop(pzLoop, &nSeam, &apzSeam) != 0)
            return ax_Fail(NAME, 21, "ax_GetSeamEdgesInLoop");
        // The list is copied and the array freed at once, because the loop below has several early
        // returns.
        const std::vector<AX_ELEMENT*> vSeam(apzSeam, apzSeam + nSeam);
        ax_free(reinterpret_cast<void**>(&apzSeam));
        for (AX_ELEMENT* pzSeam : vSeam) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzSeam, &pzCurve) != 0 || pzCurve == nullptr)
                return ax_Fail(NAME, 22, "ax_GetEdgeGeometryPtr");
            double t0 = 0.0, t1 = 0.0;
            if (ac_GetNbcStartParam(pzCurve, &t0) != 0 || ac_GetNbcEndParam(pzCurve, &t1) != 0)
                return ax_Fail(NAME, 23, "gm_GetNbcTerminals");
            const double adTol[3] = {1e-6, 1e-12, 1e-4};
            for (double t : {t0, t1}) {
                double p[3], d = 0.0;
                if (sm_CurvePoint(adTol, t, pzCurve, p) != 0)
                    return ax_Fail(NAME, 23, "gm_GetNbcTerminals");
                if (sm_PointCurveDistance(pzSeamCurve, p, &d) != 0)
                    return ax_Fail(NAME, 24, "nwCvPrp0");
                // Both bounds are exclusive. With a range of 0.001 to 0.01 an end at 0.005 counts,
                // while one at 0.0005, practically on the seam line, does not.
                if (adRange[0] < d && d < adRange[1]) {
                    *pbNeed = 1;
                    return 0;
                }
            }
        }
    }
    return 0;
}

int sm_CheckNeighborSeamPoint(const double adRange[2], AX_ELEMENT* pzFace, const NW_CURVE* pzSeamCurve, int* pbNeed)
{
    static const char* const NAME = "sm_CheckNeighborSeamPoint";
    // The flag is checked apart from the other arguments so that it can be set to 0 before they
    // are rejected.
    if (pbNeed == nullptr)
        return ax_Fail(NAME, 100, "NULL pointer");
    *pbNeed = 0;
    if (adRange == nullptr || pzFace == nullptr || pzSeamCurve == nullptr)
        return ax_Fail(NAME, 100, "NULL pointer");
    std::vector<AX_ELEMENT*> vLoop;
    if (sm_FaceLoops(pzFace, &vLoop) != 0)
        return ax_Fail(NAME, 210, "ax_GetFaceAllEdge");
    std::vector<AX_ELEMENT*> vEdge;
    for (AX_ELEMENT* pzLoop : vLoop) {
        std::vector<AX_ELEMENT*> vUvc;
        if (sm_LoopAllUvcs(pzLoop, &vUvc) != 0)
            return ax_Fail(NAME, 210, "ax_GetFaceAllEdge");
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            if (sm_UvcWalk(pzUvc, &pzEdge, nullptr, nullptr, nullptr) != 0)
                return ax_Fail(NAME, 210, "ax_GetFaceAllEdge");
            // An edge used by two uv-curves of the face, as a seam edge is, would otherwise be
            // examined twice.
            if (std::find(vEdge.begin(), vEdge.end(), pzEdge) == vEdge.end())
                vEdge.push_back(pzEdge);
        }
    }
    for (AX_ELEMENT* pzEdge : vEdge) {
        int bNeed = 0;
        if (sp_CheckNeighborSeamPointOnEdge(adRange, pzFace, pzEdge, pzSeamCurve, &bNeed) != 0) {
            // One edge that cannot be judged must not hide a hit on a later edge, so the loop goes
            // on.
            ax_Warn(NAME, 220, "sp_CheckNeighborSeamPointOnEdge");
            continue;
        }
        if (bNeed) {
            *pbNeed = 1;
            return 0;
        }
    }
    return 0;
}
