/*
 * Searches a body's S-faces for walls that have exactly one concave edge and records each as a
 * general step. The entry function at the end skips S-faces that already serve as a step wall and
 * hands the others to a check, which filters by loops, convexity, width and angle before creating
 * the attribute. The width and angle helpers answer -1 for no value and 99 for a failure, and the
 * check treats the two differently. S-faces are read here, not built, so the S-brep must exist
 * before the call.
 */
#include "vuq_simplify/step_recognition/st_AddSimpleWallWithOneConcaveEdgeInBody.h"

#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGeneralStepAttr.h"
#include "vuq_simplify/step_recognition/sp_SetFaceAngleAtEdge.h"
#include "vuq_simplify/step_recognition/st_ExpandSideFacesAllInBody.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Turns degrees into radians: 30 becomes about 0.5236. The entry function takes degrees, while the
// checks compare radians.
constexpr double kDegree = 0.017453292519943295;
constexpr double kHalfPi = 1.5707963267948966;

// The ST_SEDGE values are compared with the S-edge type, the last two with its convexity.
// ST_SEDGE_NONE also stands for an STEdge without an S-edge.
enum : int {
    ST_SEDGE_NONE = -1,
    ST_SEDGE_OF_EDGES = 0,
    ST_SEDGE_REST = 3,
    ST_CONVEX = 1,
    ST_CONCAVE = 2,
};

using StList = std::vector<AX_ELEMENT*>;

StList st_SFaceFaces(AX_ELEMENT* pzSFace)
{
    return st_Collect("ax_GetSFaceAllFace", [&](int* pn, AX_ELEMENT*** papz) {
        int* aiDir = nullptr;
        const int iRc = ax_GetSFaceAllFace(pzSFace, pn, papz, &aiDir);
        void* pv = aiDir;
        // The direction array is freed before the result code is judged, so a failing call does
        // not leak it either.
        ax_free(&pv);
        return iRc;
    });
}

// The uv curves of an STEdge (directions dropped).
StList st_STEdgeUvcs(AX_ELEMENT* pzSTEdge)
{
    return st_Collect("ax_GetSTEdgeAllUVCrvWithDirection", [&](int* pn, AX_ELEMENT*** papz) {
        int* aiDir = nullptr;
        const int iRc = ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, pn, papz, &aiDir);
        void* pv = aiDir;
        ax_free(&pv);
        return iRc;
    });
}

NW_CURVE* st_UvcCurve(AX_ELEMENT* pzUvc)
{
    NW_CURVE* pz = nullptr;
    // A missing curve is raised as a failure too, so callers use the pointer without a null test.
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
    return pz;
}

// The angle between the two faces' normals at the edge's start vertex, or
// -1 when it cannot be had.
double st_AngleAcrossEdge(AX_ELEMENT* pzEdge)
{
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0)
        AX_RAISE("ax_GetEdgeStartVertex");
    const StList vFace =
        st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
    // The angle is defined only between two faces; an edge with one face, or with three, gives -1.
    if (vFace.size() != 2 || pzVertex == nullptr)
        return -1.0;
    double aadNormal[2][3];
    for (size_t i = 0; i < 2; ++i) {
        double dGap = 0.0, adUv[2] = {0.0, 0.0};
        NF_SURFACE* pzSurface = nullptr;
        double adPoint[3], adSu[3], adSv[3];
        // The vertex's uv position on each face tells where to take that surface's normal, so both
        // normals belong to the same corner. A failure here gives -1 instead of raising, which
        // lets the caller go on to the next edge.
        if (ax_GetVertexSurfGap2(pzVertex, vFace[i], &dGap, adUv) != 0 ||
            ax_GetFaceSurfGeometryPtr(vFace[i], &pzSurface) != 0 || pzSurface == nullptr ||
            gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adPoint, adSu, adSv, aadNormal[i]) != 0)
            return -1.0;
    }
    double dAngle = -1.0;
    if (hxVecRad(adTol[1], aadNormal[0], aadNormal[1], &dAngle) != 0)
        return -1.0;
    return dAngle;
}

} // namespace

// Walks the edges under the STEdge and takes the first angle it can get, preferring a stored one
// to a computed one. Later edges are not compared, so one edge speaks for the whole STEdge.
int st_CalcFaceAngleAtSTEdge(AX_ELEMENT* pzSTEdge, double* pdAngle)
{
    static const char* const acName = "st_CalcFaceAngleAtSTEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pdAngle == nullptr)
            AX_RAISE("pdAngle");
        *pdAngle = -1.0;
        for (AX_ELEMENT* pzUvc : st_STEdgeUvcs(pzSTEdge)) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            const double dStored = sp_GetFaceAngleAtEdge(pzEdge);
            if (dStored >= 0.0) {
                *pdAngle = dStored;
                return 0;
            }
            const double d = st_AngleAcrossEdge(pzEdge);
            if (d >= 0.0) {
                *pdAngle = d;
                return 0;
            }
        }
        // No edge had an angle; the output still holds -1.
        return -1;
    });
}

// Gives the faces of the S-face beyond the STEdge. The array passes to the caller, who must
// release it; the check below does so through st_Collect.
int st_GetFaceAtAnotherSide(AX_ELEMENT* pzSTEdge, int* pnFace, AX_ELEMENT*** papzFace)
{
    static const char* const acName = "st_GetFaceAtAnotherSide";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pnFace == nullptr || papzFace == nullptr)
            AX_RAISE("pnFace");
        *pnFace = 0;
        *papzFace = nullptr;
        AX_ELEMENT *pzPartner = nullptr, *pzSFace = nullptr;
        const int iNeighbor = ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzSFace);
        if (iNeighbor > 0)
            AX_RAISE("ax_GetSTEdgeNeighborSFace");
        // A negative code or a missing S-face means there is nothing beyond, which is a valid
        // empty answer; only positive codes are failures.
        if (iNeighbor < 0 || pzSFace == nullptr)
            return 0;
        int* aiDir = nullptr;
        const int iRc = ax_GetSFaceAllFace(pzSFace, pnFace, papzFace, &aiDir);
        void* pv = aiDir;
        ax_free(&pv);
        if (iRc != 0) {
            // An array filled before the failure is handed over with count 0 and the outputs are
            // reset, so the caller is not left with half a result.
            st_Take(0, *papzFace);
            *papzFace = nullptr;
            *pnFace = 0;
            AX_RAISE("ax_GetSFaceAllFace");
        }
        return 0;
    });
}

// The width is the largest of the maximum distances between the concave edge's curve and each
// curve of the other STEdges. For a wall from z = 2 up to z = 3 that is 1, and aadLoc receives the
// point on the far edge first and the point on the concave edge second.
int st_CalcWidthOfSLoopFromSTEdge(double dHeightLimit, int nSTEdge, AX_ELEMENT* const* apzSTEdge,
                                  AX_ELEMENT* pzConcave, double* pdWidth, double aadLoc[2][3])
{
    static const char* const acName = "st_CalcWidthOfSLoopFromSTEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pdWidth == nullptr)
            AX_RAISE("pdWidth");
        *pdWidth = -1.0;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const StList vConcaveUvc = st_STEdgeUvcs(pzConcave);
        // The distance is measured against a single curve, so a concave STEdge made of several uv
        // curves, or of none, has no width.
        if (vConcaveUvc.size() != 1)
            return -1;
        NW_CURVE* pzConcaveCurve = st_UvcCurve(vConcaveUvc[0]);
        double dBest = -1.0;
        for (int i = 0; i < nSTEdge; ++i) {
            if (apzSTEdge[i] == pzConcave)
                continue;
            for (AX_ELEMENT* pzUvc : st_STEdgeUvcs(apzSTEdge[i])) {
                NW_CURVE* pzCurve = st_UvcCurve(pzUvc);
                double dDist = 0.0, t = 0.0, s = 0.0;
                if (gm_CalcDistBetweenTwoNbc3(adTol, dHeightLimit, 1, pzCurve, pzConcaveCurve, GM_DIST_MAXIMUM, &dDist,
                                              &t, &s, nullptr) != 0)
                    AX_RAISE("gm_CalcDistBetweenTwoNbc3");
                // Only a strictly larger distance replaces the best one, so of equal distances the
                // first keeps its locations. Starting from -1 lets a distance of 0 count.
                if (dDist <= dBest)
                    continue;
                dBest = dDist;
                // The parameters t and s belong to this pair of curves, so both points are
                // evaluated now, while the pair is at hand.
                if (ax_gtptvc(adTol, 0, t, pzCurve, aadLoc[0], nullptr, nullptr) != 0 ||
                    ax_gtptvc(adTol, 0, s, pzConcaveCurve, aadLoc[1], nullptr, nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
            }
        }
        // The concave edge was the only one, or the others had no curves; aadLoc is then
        // untouched.
        if (dBest < 0.0)
            return -1;
        *pdWidth = dBest;
        return 0;
    });
}

// Looks up the general steps related to each face and searches only their wall lists. A face that
// is merely a side face of a step does not count, so the base of one wall can still become a wall
// itself. A failure is answered with false.
bool st_IsSFaceUsedByStepWall(AX_ELEMENT* pzSFace)
{
    static const char* const acName = "st_IsSFaceUsedByStepWall";
    bool bUsed = false;
    if (!KXU_GUARD_CLEAR(acName, "", [&] {
            for (AX_ELEMENT* pzFace : st_SFaceFaces(pzSFace)) {
                const StList vStep = st_Collect("sp_GetRelatedGeneralStepAttr", [&](int* pn, AX_ELEMENT*** papz) {
                    return sp_GetRelatedGeneralStepAttr(pzFace, pn, papz);
                });
                for (AX_ELEMENT* pzStep : vStep) {
                    const StList vWall = st_Collect("sp_GetInfoGeneralStepAttr", [&](int* pn, AX_ELEMENT*** papz) {
                        return sp_GetInfoGeneralStepAttr(pzStep, pn, papz, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         nullptr);
                    });
                    if (std::find(vWall.begin(), vWall.end(), pzFace) != vWall.end()) {
                        bUsed = true;
                        // Leaves only the lambda; the answer travels out through bUsed.
                        return;
                    }
                }
            }
        }))
        return false;
    return bUsed;
}

// Returns 0 both when a step was made and when the S-face does not qualify; the cheap topological
// tests come first, and the attribute is created only after all of them have passed.
int st_CheckSFaceWithOneConcaveSEdge(AX_ELEMENT* pzSFace, double dHeightLimit, double dAngleTol)
{
    static const char* const acName = "st_CheckSFaceWithOneConcaveSEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const StList vSLoop = st_Collect(
            "ax_GetSFaceAllSLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetSFaceAllSLoop(pzSFace, pn, papz); });
        // A hole would add a second loop, whose edges the width and convexity tests do not look
        // at.
        if (vSLoop.size() != 1)
            return 0;
        const StList vSTEdge = st_Collect(
            "ax_GetSLoopAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetSLoopAllSTEdge(vSLoop[0], pn, papz); });
        AX_ELEMENT* pzConcave = nullptr;
        int nConvex = 0;
        for (AX_ELEMENT* pzSTEdge : vSTEdge) {
            AX_ELEMENT* pzSEdge = nullptr;
            if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0)
                AX_RAISE("ax_GetSTEdgeSEdge");
            int iType = ST_SEDGE_NONE;
            if (pzSEdge != nullptr && ax_GetSEdgeType(pzSEdge, &iType) != 0)
                AX_RAISE("ax_GetSEdgeType");
            // These STEdges do not count towards the convexity tally, but they still take part in
            // the width, the angle check and the search for side faces.
            if (iType == ST_SEDGE_NONE || iType == ST_SEDGE_REST)
                continue;
            if (iType != ST_SEDGE_OF_EDGES)
                return 0;
            int iConvexity = 0;
            if (ax_GetSEdgeConvexityType(pzSEdge, &iConvexity) != 0)
                AX_RAISE("ax_GetSEdgeConvexityType");
            if (iConvexity == ST_CONCAVE) {
                // A second concave edge rules the S-face out, as a wall between two bases would
                // have no single edge to measure from.
                if (pzConcave != nullptr)
                    return 0;
                pzConcave = pzSTEdge;
            } else if (iConvexity == ST_CONVEX) {
                ++nConvex;
            } else {
                return 0;
            }
        }
        // The faces of a plain box end here: their edges are all convex.
        if (pzConcave == nullptr || nConvex < 1)
            return 0;
        double dWidth = -1.0;
        double aadLoc[2][3] = {{0, 0, 0}, {0, 0, 0}};
        const int iWidth = st_CalcWidthOfSLoopFromSTEdge(dHeightLimit, static_cast<int>(vSTEdge.size()),
                                                         vSTEdge.data(), pzConcave, &dWidth, aadLoc);
        // Having no width only disqualifies the S-face; other nonzero codes are failures and are
        // raised.
        if (iWidth == -1)
            return 0;
        if (iWidth != 0)
            AX_RAISE("st_CalcWidthOfSLoopFromSTEdge");
        // A negative limit switches the test off. With a limit of 0.5 a wall of width 1 is
        // dropped; with a limit of 1 it stays, the tolerance absorbing rounding.
        if (dHeightLimit >= 0.0) {
            double dTol0 = 0.0;
            if (ax_GetTolByIndex(0, &dTol0) != 0)
                AX_RAISE("ax_GetTolByIndex");
            if (dWidth > dHeightLimit + dTol0)
                return 0;
        }
        if (dAngleTol >= 0.0)
            for (AX_ELEMENT* pzSTEdge : vSTEdge) {
                double dAngle = -1.0;
                // An STEdge without an angle also gives a nonzero code, so while the angle check
                // is on it ends this S-face with 99 instead of a quiet refusal.
                if (st_CalcFaceAngleAtSTEdge(pzSTEdge, &dAngle) != 0)
                    AX_RAISE("st_CalcFaceAngleAtSTEdge");
                // Normals 63.43 degrees apart are 26.57 degrees, about 0.464 radians, off a right
                // angle: a tolerance of 30 degrees (0.524) accepts them, 1 degree (0.017) does
                // not.
                if (std::fabs(dAngle - kHalfPi) > dAngleTol)
                    return 0;
            }
        const StList vWall = st_SFaceFaces(pzSFace);
        auto beyond = [](AX_ELEMENT* pzSTEdge) {
            return st_Collect("st_GetFaceAtAnotherSide", [&](int* pn, AX_ELEMENT*** papz) {
                return st_GetFaceAtAnotherSide(pzSTEdge, pn, papz);
            });
        };
        const StList vConcaveSide = beyond(pzConcave);
        // A step needs faces on both sides, so nothing is recorded when the concave edge, or all
        // the others together, have none beyond them.
        if (vConcaveSide.empty())
            return 0;
        // A set, because the same face can lie beyond several edges and should be listed once.
        st_ElementIdSet sConvex;
        for (AX_ELEMENT* pzSTEdge : vSTEdge)
            if (pzSTEdge != pzConcave)
                for (AX_ELEMENT* pzFace : beyond(pzSTEdge))
                    sConvex.insert(pzFace);
        if (sConvex.empty())
            return 0;
        const StList vConvexSide(sConvex.begin(), sConvex.end());
        AX_ELEMENT* pzStep = nullptr;
        if (sp_CreateGeneralStepAttr(static_cast<int>(vWall.size()), vWall.data(), static_cast<int>(vConvexSide.size()),
                                     vConvexSide.data(), static_cast<int>(vConcaveSide.size()), vConcaveSide.data(),
                                     dWidth, aadLoc, &pzStep) != 0)
            AX_RAISE("sp_CreateGeneralStepAttr");
        // The expansion works on the attribute, so it has to follow the creation.
        if (st_ExpandFacesOfGeneralStepWithFringe(pzStep, 3) != 0)
            AX_RAISE("st_ExpandFacesOfGeneralStepWithFringe");
        return 0;
    });
}

int st_AddSimpleWallWithOneConcaveEdgeInBody(AX_ELEMENT* pzBody, double dHeightLimit, double dAngleTolDeg)
{
    static const char* const acName = "st_AddSimpleWallWithOneConcaveEdgeInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const StList vSFace = st_Collect(
            "ax_GetBodyAllSFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetBodyAllSFace(pzBody, pn, papz); });
        // A negative tolerance stays negative: no angle check.
        const double dAngleTol = dAngleTolDeg * kDegree;
        for (AX_ELEMENT* pzSFace : vSFace) {
            // Asked anew for each S-face, so steps recorded earlier in this loop count too, and a
            // second run over the same body adds no duplicates.
            if (st_IsSFaceUsedByStepWall(pzSFace))
                continue;
            // A failure on one S-face is only logged; the remaining ones are still examined and
            // the function returns 0.
            if (const int iRc = st_CheckSFaceWithOneConcaveSEdge(pzSFace, dHeightLimit, dAngleTol))
                ax_Warn(acName, iRc, "st_CheckSFaceWithOneConcaveSEdge");
        }
        return 0;
    });
}
