/*
 * Looks along a face's loop for a corner from which a curve can run outward on the face's surface
 * without crossing its loops. At each corner it takes the edge vectors pointing away from the
 * corner and the surface normal, and halves the angle on the outside of the face. The surface is
 * then cut with a plane through that bisector and the normal. The first curve that passes the
 * crossing test goes to the caller; the others are freed with their trial. Failures are raised and
 * end as 99.
 */
#include "vuq_topology/face_extension/loop_face_tools/st_ExtendingFaceLoopTools.h"

#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfBadProportion.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CheckCurveIntersectLoop.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vector.h"

#include <algorithm>


namespace {

constexpr double ST_FULL_TURN = 6.283185307179586;
// A first corner flatter than this is tried; a sharper one is passed.
constexpr double ST_NEARLY_STRAIGHT = 3.0543261909900767;  // 175 degrees
// Normals closer than this count as parallel in the trace.
constexpr double ST_PARALLEL_ANGLE = 0.017453292519943295;  // 1 degree

void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// What one trial made, freed unless handed out.
struct Trial {
    NF_PLANE* pzPlane = nullptr;
    NF_SURFACE* pzPlaneSurface = nullptr;
    NW_CURVE* pzCurve = nullptr;
    // Runs at the end of each trial, including on a raise, when some members may still be null. A
    // curve that was handed out must have been cleared from pzCurve before.
    ~Trial()
    {
        void* pv = pzPlane;
        nfFreGeo(&pv);
        nfFreNbf(&pzPlaneSurface);
        nwFreNbs(&pzCurve);
    }
};

// May return null without an error, which the caller takes as no curve at this corner. On failure
// a partly made curve is freed here, since no Trial holds it yet.
NW_CURVE* st_TraceOutward(const double adTol[3], double dTol, NF_SURFACE* pzSurface, NF_SURFACE* pzPlane,
                          const double adPoint[3], const double adDir[3], const double adUvPair[4])
{
    NW_CURVE* pzCurve = nullptr;
    NF_SURFACE* const apzSurf[2] = {pzSurface, pzPlane};
    if (ax_CalculateSSICurveFromPointAndVector(adTol, dTol, ST_PARALLEL_ANGLE, apzSurf, adPoint, adDir, adUvPair,
                                               &pzCurve) != 0) {
        nwFreNbs(&pzCurve);
        AX_RAISE("ax_CalculateSSICurveFromPointAndVector");
    }
    return pzCurve;
}

} // namespace

int st_GetEdgeTerminalVector(const double adTol[3], AX_ELEMENT* pzEdge, int iTerminal, double adPoint[3],
                             double adVector[3])
{
    return KXU_GUARD_RC("st_GetEdgeTerminalVector", 99, [&] {
        KXU_ASSERT(adPoint != 0 && adVector != 0);
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double adStart[3], adEnd[3], adDStart[3], adDEnd[3];
        if (gm_GetNbcTerminals(adTol, pzCurve, 1, adStart, adEnd, adDStart, adDEnd) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        const bool bStart = iTerminal == ST_EDGE_START;
        double adInto[3];
        for (int k = 0; k < 3; ++k) {
            adPoint[k] = bStart ? adStart[k] : adEnd[k];
            // The derivative at the end points out of the edge, so it is negated. A quarter circle
            // from (2, 0, 0) to (0, 2, 0) arrives in direction (-1, 0, 0) and gives (1, 0, 0).
            adInto[k] = bStart ? adDStart[k] : -adDEnd[k];
        }
        if (hxVecUnt(adTol[1], adInto, adVector) != 0)
            AX_RAISE("cannot get direction");
        return 0;
    });
}

int st_SearchRefOutwardCurveInLoop(const double adTol[3], double dTol, AX_ELEMENT* pzStartUvc, int iWalk,
                                   AX_ELEMENT* pzStopVertex, bool* pbFound, AX_ELEMENT** ppzVertex,
                                   NW_CURVE** ppzCurve)
{
    return KXU_GUARD_RC("st_SearchRefOutwardCurveInLoop", 99, [&] {
        KXU_ASSERT(pbFound != 0 && ppzVertex != 0 && ppzCurve != 0);
        *pbFound = false;
        // Any value other than ST_WALK_FORWARD walks backwards.
        const bool bForward = iWalk == ST_WALK_FORWARD;
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(pzStartUvc, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetUvcLoop");
        int n = 0;
        // Only the count is asked for; it limits the walk to one round of the loop.
        if (ax_GetLoopAllUVc(pzLoop, &n, nullptr) != 0)
            AX_RAISE("ax_GetLoopAllUVc");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetLoopFace");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzStartUvc, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
        // The plane of the trace reaches as far as the surface's longest
        // iso curve.
        double dSize = 0.0;
        for (int iDir = 0; iDir < 2; ++iDir) {
            double dShortest = 0.0, dLongest = 0.0;
            if (gm_CalcMinMaxOfIsoparaLength(adTol, pzSurface, iDir, &dShortest, &dLongest) != 0)
                AX_RAISE("cannot get direction");
            dSize = std::max(dSize, dLongest);
        }

        AX_ELEMENT* pzUvc = pzStartUvc;
        for (int i = 0; i < n; ++i) {
            int iDir = 0;
            AX_ELEMENT* pzEdge = nullptr;
            AX_ELEMENT* pzFirst = nullptr;
            AX_ELEMENT* pzLast = nullptr;
            if (ax_GetUvcInfoInLoop(pzUvc, &iDir, &pzEdge, &pzFirst, &pzLast, nullptr, nullptr) != 0)
                AX_RAISE("ax_GetUvcInfoInLoop");
            AX_ELEMENT* pzNext = nullptr;
            if (bForward ? ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0 : ax_GetUvcPrevInLoop(pzUvc, &pzNext) != 0)
                AX_RAISE(bForward ? "ax_GetUvcNextInLoop" : "ax_GetUvcPrevInLoop");
            if (pzNext == nullptr)
                AX_RAISE(bForward ? "ax_GetUvcNextInLoop" : "ax_GetUvcPrevInLoop");
            // The corner lies ahead in the walking direction: the last vertex of the current curve
            // going forward, the first going backward. The stop test comes before the trial, so
            // the stop vertex itself is never tried.
            AX_ELEMENT* const pzCorner = bForward ? pzLast : pzFirst;
            if (pzCorner == pzStopVertex)
                return 0;
            int iNextDir = 0;
            AX_ELEMENT* pzNextEdge = nullptr;
            if (ax_GetUvcInfoInLoop(pzNext, &iNextDir, &pzNextEdge, nullptr, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("ax_GetUvcInfoInLoop");

            // Both vectors point away from the corner into their edges.
            const bool bAlong = iDir == 1, bNextAlong = iNextDir == 1;
            double adP[3], adV1[3], adV2[3], adQ[3];
            // The walk runs along the edge when the edge's sense and the walk agree, both forward
            // or both backward; the corner is then the edge's end, otherwise its start. For the
            // next edge it is the other way round.
            if (st_GetEdgeTerminalVector(adTol, pzEdge, bAlong == bForward ? ST_EDGE_END : ST_EDGE_START, adP,
                                         adV1) != 0 ||
                st_GetEdgeTerminalVector(adTol, pzNextEdge, bNextAlong == bForward ? ST_EDGE_START : ST_EDGE_END, adQ,
                                         adV2) != 0)
                AX_RAISE("st_GetEdgeTerminalVector");
            double dGap = 0.0, adUv[2] = {0, 0};
            if (ax_GetVertexSurfGap2(pzCorner, pzFace, &dGap, adUv) != 0)
                AX_RAISE("ax_GetVertexSurfGap2");
            double adNormal[3], adN[3];
            if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, nullptr, nullptr, adNormal) != 0 ||
                hxVecUnt(adTol[1], adNormal, adN) != 0)
                AX_RAISE("gm_GetVectorsOnSrf");

            double adW[3], dTheta = 0.0, adR[3];
            // adW is adV1 turned a quarter about the normal and sets the sense in which the angle
            // to adV2 is counted. At corner (4, 0) of a counter-clockwise square, adV1 is (-1, 0)
            // and adV2 is (0, 1), which gives 270 degrees. Turning adV1 by half of that, 135
            // degrees, gives (1, -1) / sqrt 2, pointing out of the face.
            st_Cross(adN, adV1, adW);
            if (hxVecRad2(adTol[1], adV2, adV1, adW, &dTheta) != 0)
                AX_RAISE("hxVecRad2");
            if (ax_RotateVec(adTol[1], adV1, adN, 0.5 * dTheta, adR) != 0)
                AX_RAISE("ax_RotateVec");
            // Going backward the two edges change places, so the angle is the one inside the face.
            // At corner (0, 0) of the square it is 90 degrees and the bisector (1, 1) / sqrt 2.
            // Negating the vector and taking 360 - 90 = 270 gives the outside again.
            if (!bForward) {
                for (double& d : adR)
                    d = -d;
                dTheta = ST_FULL_TURN - dTheta;
            }
            // Applies to the corner next to pzStartUvc alone; later corners are tried whatever
            // their angle. The walk has to be advanced here because continue skips the step at the
            // end of the loop.
            if (pzUvc == pzStartUvc && dTheta < ST_NEARLY_STRAIGHT) {
                pzUvc = pzNext;
                continue;
            }

            Trial z;
            double adPlaneNormal[3];
            // The plane holds both the bisector and the normal, so its cut with the surface leaves
            // the corner along the bisector.
            st_Cross(adR, adN, adPlaneNormal);
            if (ac_CreatePlane(adP, adR, adN, adPlaneNormal, -dSize, dSize, -dSize, dSize, &z.pzPlane) != 0)
                AX_RAISE("ac_CreatePlane");
            if (gm_CnvPlaneToNURB(z.pzPlane, &z.pzPlaneSurface) != 0 || z.pzPlaneSurface == nullptr)
                AX_RAISE("gm_CnvInfPlaneToNURB");
            // The starting point on both surfaces: the corner's parameters on the face's surface,
            // then the middle of the plane, whose ranges are symmetric about the corner.
            const double adUvPair[4] = {adUv[0], adUv[1], 0.5, 0.5};
            z.pzCurve = st_TraceOutward(adTol, dTol, pzSurface, z.pzPlaneSurface, adP, adR, adUvPair);
            if (z.pzCurve != nullptr) {
                bool bCrossing = false;
                if (ax_CheckCurveIntersectLoop(dTol, z.pzCurve, pzFace, nullptr, false, &bCrossing) != 0)
                    AX_RAISE("ax_CheckCurveIntersectLoop");
                if (!bCrossing) {
                    *pbFound = true;
                    *ppzVertex = pzCorner;
                    *ppzCurve = z.pzCurve;
                    // Ownership has passed to the caller; without this the Trial would free the
                    // curve on return.
                    z.pzCurve = nullptr;
                    return 0;
                }
            }
            pzUvc = pzNext;
        }
        // Reached when a full round gave no usable curve: this counts as success with *pbFound
        // false, and *ppzVertex and *ppzCurve are left as they were.
        return 0;
    });
}
