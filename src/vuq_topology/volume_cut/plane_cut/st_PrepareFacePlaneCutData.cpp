// Where a face lies against the cutting plane, where the plane crosses it,
// and which of its edges already lie in the plane.
#include "vuq_topology/volume_cut/plane_cut/PlaneCutSteps.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetMaxVtxSurfGapInVol.h"
#include "vuq_geometry/interface/curve_group/gm_ConnectNbcArray.h"
#include "vuq_geometry/interface/plane_box/gm_ClassifyNbcOverPlane.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_cluvfc2.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/it/itTsfPln.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace plane_cut {

namespace {

// Widens the plane tolerance into the search band used by the box test and by the choice of edges
// whose surface gap matters. With a plane tolerance of 0.001 the band is 0.1.
constexpr double OBB_BAND_FACTOR = 100.0;
// Cosine below which a face in the plane faces against its normal.
constexpr double REVERSED_COSINE = -0.75;

// The nurbs calls take the three tolerances as a struct, the gm and ac calls as an array; the
// order of the values is the same in both.
ZB_TOL ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// Owns the chained curves that gm_ConnectNbcArray hands back, so that both the early returns and
// the raises in the caller release them.
struct CurveArray {
    NW_CURVE** ap = nullptr;
    int n = 0;
    ~CurveArray()
    {
        // The count is set before the array is filled, so the null test keeps the loop off an
        // array that was never made. The curves go first because their pointers live in the array.
        for (int i = 0; ap != nullptr && i < n; ++i)
            nwFreNbs(&ap[i]);
        void* pv = ap;
        ax_free(&pv);
    }
};

} // namespace

// Judges the surface by its control points alone. With positive weights a NURBS surface stays
// inside the hull of its control points, so if they all lie at least the tolerance to one side,
// the surface does too. The reverse does not hold: POS_CROSSING may be returned for a surface that
// merely has control points on both sides. With a tolerance of 0.01, distances 0.02 and 0.5 give
// POS_ABOVE, while 0.005 and 0.5 give POS_CROSSING.
int st_GetSurfacePositionAgainstPlain(const PlaneCutPlaneData& zPlane, const NF_SURFACE* pzNbf)
{
    return KXU_GUARD("st_GetSurfacePositionAgainstPlain", [&]() -> int {
        AX_CHECK(pzNbf);
        // An empty net would leave both flags true without a single point having been tested.
        AX_CHECK(0 < pzNbf->ucpnt && 0 < pzNbf->vcpnt);
        const double c = zPlane.m_dPlaneTol;
        // Both sides are assumed at first and a point can only clear a flag, so one point inside
        // the tolerance band clears both and ends the search.
        bool bAbove = true, bBelow = true;
        for (int i = 0; i < pzNbf->ucpnt; ++i) {
            for (int j = 0; j < pzNbf->vcpnt; ++j) {
                double ad[3];
                if (ac_GetNbfCptOrd(zPlane.m_zTol[1], pzNbf, i, j, ad) != 0)
                    AX_RAISE("ac_GetNbfCptOrd");
                const double d = zPlane.Distance(ad);
                bAbove = bAbove && d >= c;
                bBelow = bBelow && d <= -c;
                if (!bAbove && !bBelow)
                    return POS_CROSSING;
            }
        }
        // Both flags can survive when the tolerance is zero and each control point is exactly on
        // the plane. Crossing is the answer that sends the face through the full preparation.
        if (bAbove && bBelow) {
            ax_Warn("st_GetSurfacePositionAgainstPlain", 1, "classification failed!");
            return POS_CROSSING;
        }
        return bAbove ? POS_ABOVE : POS_BELOW;
    });
}

// Fetches the edge's curve and classifies it within dBand of the plane. The two results pass
// through locals, so the caller's values change only when the classification succeeded; a nonzero
// return means they must not be read.
int st_ClassifyEdgeOverPlane(const double adTol[3], double dBand, AX_ELEMENT* pzEdge, const double adOrigin[3],
                             const double adNormal[3], int* pbAbove, int* pbBelow)
{
    return KXU_GUARD_RC("st_ClassifyEdgeOverPlane", 99, [&] {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        int bAbove = 0, bBelow = 0;
        if (gm_ClassifyNbcOverPlane(adTol, dBand, pzCurve, adOrigin, adNormal, &bAbove, &bBelow) != 0)
            AX_RAISE("gm_ClassifyNbcOverPlane");
        *pbAbove = bAbove;
        *pbBelow = bBelow;
        return 0;
    });
}

// Sorts the edges of the face by the two flags of st_ClassifyEdgeOverPlane. The lists are appended
// to and not cleared, so the caller passes empty ones. An edge with neither flag set counts as
// lying in the plane.
void st_ClassifyFaceEdgeOverPlane(const PlaneCutPlaneData& zPlane, AX_ELEMENT* pzFace,
                                  std::vector<AX_ELEMENT*>& vpzAbove, std::vector<AX_ELEMENT*>& vpzOn,
                                  std::vector<AX_ELEMENT*>& vpzBelow)
{
    KXU_GUARD("st_ClassifyFaceEdgeOverPlane", [&] {
        const std::vector<AX_ELEMENT*> vpzEdge = st_Collect(
            "ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_CollectAllEdgeInFace(pzFace, pn, papz); });
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            int bAbove = 0, bBelow = 0;
            if (st_ClassifyEdgeOverPlane(zPlane.m_zTol, zPlane.m_dPlaneTol, pzEdge, zPlane.m_adOrigin,
                                         zPlane.m_adNormal, &bAbove, &bBelow) != 0) {
                // A failed edge is left out of the three lists and the remaining edges are still
                // sorted, so one bad curve does not stop the face.
                ax_Warn("st_ClassifyFaceEdgeOverPlane", 99, "st_ClassifyEdgeOverPlane");
                continue;
            }
            // An edge reported on both sides belongs to no list, and so has no say in the position
            // the face gets from its edges.
            if (bAbove && bBelow)
                continue;
            if (bAbove)
                vpzAbove.push_back(pzEdge);
            else if (bBelow)
                vpzBelow.push_back(pzEdge);
            else
                vpzOn.push_back(pzEdge);
        }
    });
}

// Compares the face normal with the plane normal, turning it first when iDir is -1. The limit of
// -0.75 corresponds to an angle of about 139 degrees. A dot product of 0.9 with iDir -1 becomes
// -0.9 and gives true; with iDir 1 it gives false. A failure also gives false.
bool st_IsFaceReversedPlane(const PlaneCutPlaneData& zPlane, const double adTol[3], AX_ELEMENT* pzFace, int iDir)
{
    bool bReversed = false;
    const bool bDone = KXU_GUARD_CLEAR("st_IsFaceReversedPlane", "unexpected exception", [&] {
        NF_SURFACE* pzNbf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzNbf) != 0 || pzNbf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gm_GetSurfParamRange(pzNbf, &u0, &u1, &v0, &v1) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        // One sample is taken at the middle of the surface's whole parameter range, not of the
        // trimmed region. That is enough for a face lying in the plane, whose normal hardly
        // changes.
        const double adUv[2] = {0.5 * (u0 + u1), 0.5 * (v0 + v1)};
        double adP[3], adSu[3], adSv[3], adN[3];
        if (gm_GetVectorsOnSrf(adTol, pzNbf, adUv, adP, adSu, adSv, adN) != 0)
            AX_RAISE("gm_GetVectorsOnSrf");
        double x = hxVecDot(zPlane.m_adNormal, adN);
        if (iDir == -1)
            x = -x;
        bReversed = x < REVERSED_COSINE;
    });
    return bDone && bReversed;
}

int st_IsEdgeTouchingPlane(double dBand, const PlaneCutPlaneData& zPlane, AX_ELEMENT* pzUvc, int* pbTouching)
{
    if (pbTouching == nullptr)
        return 1;
    return KXU_GUARD_RC("st_IsEdgeTouchingPlane", 99, [&] {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
        double dMin = 0, dMax = 0, dFirst = 0, dLast = 0;
        for (int i = 0; i < pzCurve->ncpnt; ++i) {
            double ad[3];
            if (ac_GetNbcCptOrd(zPlane.m_zTol[1], pzCurve, i, ad) != 0)
                AX_RAISE("ac_GetNbcCptOrd");
            const double d = zPlane.Distance(ad);
            // The first point seeds both extremes. Starting them from zero would make a curve
            // lying wholly at distance 5 seem to reach the plane.
            dMin = i == 0 ? d : std::min(dMin, d);
            dMax = i == 0 ? d : std::max(dMax, d);
            if (i == 0)
                dFirst = d;
            dLast = d;
        }
        *pbTouching = dMax >= -dBand && dMin <= dBand && dFirst * dLast >= 0 ? 1 : 0;
        return 0;
    });
}

// Walks the loops of the face and their uv curves and takes the largest edge to surface gap among
// those touching the plane. The caller raises its intersection tolerance to this value. The result
// is 0 when no edge touches, and is written only after the whole walk succeeded.
int st_CalcMaxEdgeSurfGapForEdgeTouchingPlane(const double adTol[3], double dBand, const PlaneCutPlaneData& zPlane,
                                              AX_ELEMENT* pzFace, double* pdGap)
{
    (void)adTol;
    if (pdGap == nullptr)
        return 1;
    return KXU_GUARD_RC("st_CalcMaxEdgeSurfGapForEdgeTouchingPlane", 99, [&] {
        double dGap = 0;
        const std::vector<AX_ELEMENT*> vpzLoop = st_Collect(
            "ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); });
        for (AX_ELEMENT* pzLoop : vpzLoop) {
            const std::vector<AX_ELEMENT*> vpzUvc = st_Collect(
                "ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllUVc(pzLoop, pn, papz); });
            for (AX_ELEMENT* pzUvc : vpzUvc) {
                int bTouching = 0;
                if (st_IsEdgeTouchingPlane(dBand, zPlane, pzUvc, &bTouching) != 0)
                    AX_RAISE("st_IsEdgeTouchingPlane");
                if (!bTouching)
                    continue;
                double d = 0;
                if (ax_GetUvcSurfGap(pzUvc, &d) != 0)
                    AX_RAISE("ax_GetUvcSurfGap");
                dGap = std::max(dGap, d);
            }
        }
        *pdGap = dGap;
        return 0;
    });
}

// Finds the candidate edges that together replace an intersection curve. Each must lie on the
// curve, and their chain must run from one end of it to the other. For a curve from x = 0 to x =
// 10, edges 0 to 4 and 4 to 10 are both appended; with the first edge alone the chain ends 6 short
// and nothing is appended. The return is 0 in both cases, so the caller looks at vpzOut.
int st_CollectEdgeGroupDuplicatedWithIntCrv(const double adTol[3], double dTol, const NW_CURVE* pzCurve,
                                            const std::vector<AX_ELEMENT*>& vpzCandidate,
                                            std::vector<AX_ELEMENT*>& vpzOut)
{
    return KXU_GUARD_RC("st_CollectEdgeGroupDuplicatedWithIntCrv", 99, [&] {
        // The same doubled tolerance serves the on-curve test, the chaining and the comparison of
        // the ends.
        const double x = 2 * dTol;
        std::vector<AX_ELEMENT*> vpzEdge;
        std::vector<NW_CURVE*> vpzEdgeCurve;
        for (AX_ELEMENT* pzEdge : vpzCandidate) {
            NW_CURVE* pzEdgeCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            int bOn = 0;
            if (gm_CheckOnNbs(adTol, x, pzEdgeCurve, pzCurve, &bOn) != 0)
                AX_RAISE("gm_CheckOnNbs");
            if (bOn) {
                vpzEdge.push_back(pzEdge);
                vpzEdgeCurve.push_back(pzEdgeCurve);
            }
        }
        // Without a matching edge there is no chain to build and no first or last curve to read
        // below.
        if (vpzEdge.empty())
            return 0;
        CurveArray zChain;
        zChain.n = static_cast<int>(vpzEdgeCurve.size());
        const int iRc = gm_ConnectNbcArray(adTol, x, zChain.n, vpzEdgeCurve.data(), &zChain.ap, nullptr, nullptr);
        // A positive code is an error. A negative code, or no array, means that the edges form no
        // chain, which is reported as no duplicate rather than as a failure.
        if (iRc > 0)
            AX_RAISE("gm_AlignNbcArray");
        if (iRc < 0 || zChain.ap == nullptr)
            return 0;
        double adS[3], adE[3], adS1[3], adE1[3], adDummy[3];
        NW_CURVE* pzInt = const_cast<NW_CURVE*>(pzCurve);
        // The chain's ends are the start of its first curve and the end of its last one, so this
        // relies on the connected curves being in order. The inner ends go to adDummy and are
        // ignored.
        if (gm_GetNbcTerminals(adTol, pzInt, 0, adS, adE, nullptr, nullptr) != 0 ||
            gm_GetNbcTerminals(adTol, zChain.ap[0], 0, adS1, adDummy, nullptr, nullptr) != 0 ||
            gm_GetNbcTerminals(adTol, zChain.ap[zChain.n - 1], 0, adDummy, adE1, nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        auto Dist = [](const double* a, const double* b) {
            return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                             (a[2] - b[2]) * (a[2] - b[2]));
        };
        // The chain may run with the intersection curve or against it, so the ends are compared
        // both ways round.
        if ((Dist(adS, adS1) <= x && Dist(adE, adE1) <= x) || (Dist(adS, adE1) <= x && Dist(adE, adS1) <= x))
            vpzOut.insert(vpzOut.end(), vpzEdge.begin(), vpzEdge.end());
        return 0;
    });
}

// Finds on which side of the plane the surface continues to the left of the uv curve, seen with
// the surface normal up. Five samples vote: 1 means that side goes below, -1 above, 0 a tie or no
// votes. On a failure piDir may stay unwritten, so the caller sets it first.
void st_CalcUvNbcEdgeDirectionForUnderPlaneFace(const PlaneCutPlaneData& zPlane, const NW_CURVE* pzUv,
                                                NF_SURFACE* pzNbf, int* piDir)
{
    KXU_GUARD("st_CalcUvNbcEdgeDirectionForUnderPlaneFace", [&] {
        // Shares of the curve's parameter range, with both ends left out. For a range from 2 to 4
        // the samples fall at 3, 2.2, 2.6, 3.4 and 3.8.
        static const double adShare[] = {0.5, 0.1, 0.3, 0.7, 0.9};
        const ZB_TOL zTol = ZbTol(zPlane.m_zTol);
        const double t1 = zPlane.m_zTol[1];
        double ts = 0, te = 1;
        if (ac_GetNbcStartParam(pzUv, &ts) != 0 || ac_GetNbcEndParam(pzUv, &te) != 0)
            AX_RAISE("ac_GetNbcStartParam");
        int nAbove = 0, nBelow = 0;
        for (double s : adShare) {
            double adUv[3] = {0, 0, 0}, adD[3] = {0, 0, 0};
            if (nwGtPtVc(&zTol, 1, ts + s * (te - ts), pzUv, adUv, adD, nullptr) != 0)
                AX_RAISE("nwGtPtVc");
            double adP[3], adSu[3], adSv[3], adN[3];
            if (gm_GetVectorsOnSrf(zPlane.m_zTol, pzNbf, adUv, adP, adSu, adSv, adN) != 0) {
                ax_Warn("st_CalcUvNbcEdgeDirectionForUnderPlaneFace", 99, "gm_GetVectorsOnSrf");
                continue;
            }
            // The chain rule lifts the uv tangent into space: the surface derivatives weighted by
            // the u and v parts of the curve derivative.
            const double adT[3] = {adSu[0] * adD[0] + adSv[0] * adD[1], adSu[1] * adD[0] + adSv[1] * adD[1],
                                   adSu[2] * adD[0] + adSv[2] * adD[1]};
            double adTu[3];
            // A tangent too short to normalise has no direction, so the sample casts no vote.
            if (hxVecUnt(t1, adT, adTu) != 0)
                continue;
            // Normal cross tangent points to the left of the curve within the surface. With normal
            // (0,-1,0) and tangent (1,0,0) it is (0,0,1), so a plane normal of (0,0,1) counts this
            // sample as above.
            const double adC[3] = {adN[1] * adTu[2] - adN[2] * adTu[1], adN[2] * adTu[0] - adN[0] * adTu[2],
                                   adN[0] * adTu[1] - adN[1] * adTu[0]};
            const double d = hxVecDot(adC, zPlane.m_adNormal);
            // Within the tolerance the side direction runs along the plane, as on a face lying in
            // it, and the sample is not counted.
            if (d < -t1)
                ++nBelow;
            else if (d > t1)
                ++nAbove;
        }
        *piDir = nAbove > nBelow ? -1 : (nBelow > nAbove ? 1 : 0);
    });
}

// Looks among the edge's uv curves for one on this face whose computed side equals its ax_getdir
// value, and derives the edge direction from it. With side 1 and face direction 1 the edge
// direction is -1; with face direction -1 it is 1. Either output pointer may be null.
void st_CalcEdgeDirectionForUnderPlaneFace(const PlaneCutPlaneData& zPlane, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace,
                                           int iFaceDir, int* piUvDir, int* piEdgeDir)
{
    // Zero means that no direction was found. Setting it first makes the early return and a search
    // without a match read the same to the caller.
    if (piUvDir != nullptr)
        *piUvDir = 0;
    if (piEdgeDir != nullptr)
        *piEdgeDir = 0;
    std::vector<AX_ELEMENT*> vpzUvc;
    if (!KXU_GUARD_CLEAR("st_CalcEdgeDirectionForUnderPlaneFace", "ax_GetEdgeAllUvc", [&] {
            vpzUvc = st_Collect("ax_GetEdgeAllUvc",
                                [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllUvc(pzEdge, pn, papz); });
        }))
        return;
    // A seam edge can have two uv curves on the same face, so the search goes on past one that
    // does not match and stops at the first that does. The guard is inside the loop so that a
    // failing curve does not end the search.
    for (AX_ELEMENT* pzUvc : vpzUvc) {
        bool bFound = false;
        KXU_GUARD_CLEAR("st_CalcEdgeDirectionForUnderPlaneFace", "uv curve", [&] {
            AX_ELEMENT* pzUvcFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzUvcFace) != 0)
                AX_RAISE("ax_GetUvcFace");
            // This leaves the lambda only; the loop then moves on to the next uv curve.
            if (pzUvcFace != pzFace)
                return;
            NW_CURVE* pzUv = nullptr;
            int iStatus = 0;
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzUv) != 0 || pzUv == nullptr)
                AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
            int iLoopDir = 0;
            if (ax_getdir(pzUvc, &iLoopDir) != 0)
                AX_RAISE("ax_getdir");
            NF_SURFACE* pzNbf = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzNbf) != 0 || pzNbf == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            // Stays 0 if the vote fails, and 0 is never accepted as a match.
            int iSide = 0;
            st_CalcUvNbcEdgeDirectionForUnderPlaneFace(zPlane, pzUv, pzNbf, &iSide);
            if (iSide != 0 && iSide == iLoopDir) {
                if (piUvDir != nullptr)
                    *piUvDir = iSide;
                if (piEdgeDir != nullptr)
                    *piEdgeDir = -(iFaceDir * iSide);
                bFound = true;
            }
        });
        if (bFound)
            return;
    }
}

// Fills the face's record in zWork and returns a pointer to it; zWork keeps the ownership.
// Intersection curves already covered by edges in the plane are replaced by registering those
// edges. Null is returned when the surface cannot be intersected with the plane. With bOneSided
// set, replaced edges are registered with a direction.
PlaneCutFaceData* st_PrepareFacePlaneCutData(const PlaneCutPlaneData& zPlane, AX_ELEMENT* pzFace, int bOneSided,
                                             PlaneCutWorkData& zWork)
{
    return KXU_GUARD("st_PrepareFacePlaneCutData", [&]() -> PlaneCutFaceData* {
        PlaneCutFaceData& zData = zWork.FaceData(pzFace);
        NF_SURFACE* pzNbf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzNbf) != 0 || pzNbf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        const int iPos = st_GetSurfacePositionAgainstPlain(zPlane, pzNbf);
        // A surface clear of the plane needs nothing but its position, so its record carries no
        // trimmed surface or curves from this call.
        if (iPos == POS_ABOVE || iPos == POS_BELOW) {
            zData.m_ePosition = iPos;
            return &zData;
        }
        // Missing uv curves are only warned about and the preparation continues. The second call
        // is made only when the first one succeeded.
        if (ax_CreateUVCurveOnFaceRetry(pzFace, 3, 1) != 0)
            ax_Warn("st_PrepareFacePlaneCutData", 0, "cannot create uv curve on face");
        else if (ax_cluvfc(pzFace) != 0)
            ax_Warn("st_PrepareFacePlaneCutData", 0, "cannot create uv curve on face");
        zData.m_iFaceDir = 1;
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
            AX_RAISE("ax_GetFaceFirstTFace");
        if (pzTFace != nullptr) {
            // Just -1 counts as reversed, and a face without a TFace keeps 1, so m_iFaceDir is
            // always one of the two and can be used as a factor.
            int iDir = 1;
            if (ax_GetTFaceDirection(pzTFace, &iDir) != 0)
                AX_RAISE("ax_GetTFaceDirection");
            zData.m_iFaceDir = iDir == -1 ? -1 : 1;
        }
        // The trimmed surface has to exist before itTsfPln, which cuts it with the plane.
        zData.CreateTrimSf(pzFace);

        double m = zPlane.m_dPlaneTol;
        const ZB_TOL zTol = ZbTol(zPlane.m_zTol);
        VM_OBB zBox;
        // The oriented box is a cheap test before the costly intersection. When it misses the
        // widened plane the curve count stays 0, but the edges are still classified below.
        if (vmOBBNbf(&zTol, zPlane.m_zTol[1], pzNbf, &zBox) != 0)
            AX_RAISE("vmOBBNbf");
        int bHit = 0;
        if (vmOBBPlaneInt(OBB_BAND_FACTOR * m, &zBox, zPlane.m_adOrigin, zPlane.m_adNormal, &bHit) != 0)
            AX_RAISE("vmOBBPlaneInt");
        int32_t nCurve = 0;
        IT_PLANE_INT_CURVE* pzCurve = nullptr;
        if (bHit) {
            double dGap = 0;
            if (st_CalcMaxEdgeSurfGapForEdgeTouchingPlane(zPlane.m_zTol, OBB_BAND_FACTOR * m, zPlane, pzFace,
                                                          &dGap) != 0)
                AX_RAISE("st_CalcMaxEdgeSurfGapForEdgeTouchingPlane");
            // Edges may lie off the surface by more than the plane tolerance, so the larger value
            // is used. With a tolerance of 0.001 and a gap of 0.004, m becomes 0.004 and the
            // duplicate test below works with 0.008. The band was computed from the unwidened
            // value.
            m = std::max(m, dGap);
            if (itTsfPln(&zTol, m, zPlane.m_pzPlane, zData.m_pzTrimSf, &nCurve, &pzCurve) != 0) {
                ax_ErrorPushHere("st_PrepareFacePlaneCutData", 99, "itTsfPln");
                int32_t iId = -1;
                ax_getidx(pzFace, &iId);
                ax_ErrorClearHere("st_PrepareFacePlaneCutData", iId, "Face index");
                // The record does not hold the curves yet, so whatever the failed call left behind
                // is released here.
                FreeIntCurves(nCurve, &pzCurve);
                return nullptr;
            }
        }
        // Held by the record from here on, so every way out frees them.
        zData.SetIntCurves(nCurve, pzCurve);

        // Classified with the plane tolerance and not with the widened m. The lists serve twice:
        // vpzOn supplies the duplicate candidates, and all three settle the position of the face.
        std::vector<AX_ELEMENT*> vpzAbove, vpzOn, vpzBelow;
        st_ClassifyFaceEdgeOverPlane(zPlane, pzFace, vpzAbove, vpzOn, vpzBelow);

        // A seam edge in the plane is met once at each side of the seam; it
        // stands in for the face once, or its second meeting would read as
        // a second face and take the edge out of the cap.
        st_ElementIdSet setRegistered;
        int nKept = 0;
        // Kept curves are swapped to the front, so entries below nKept are kept and each entry
        // stays in the array exactly once. With A, B, C and B dropped, C changes places with B and
        // the order becomes A, C, B.
        for (int k = 0; k < zData.m_nIntCrv; ++k) {
            IT_PLANE_INT_CURVE& z = zData.m_pzIntCrv[k];
            bool bKeep = z.pntflg == 0 && z.xyzcv != nullptr;
            if (bKeep) {
                std::vector<AX_ELEMENT*> vpzDup;
                // If the comparison fails the curve is dropped with a warning.
                if (st_CollectEdgeGroupDuplicatedWithIntCrv(zPlane.m_zTol, m, z.xyzcv, vpzOn, vpzDup) != 0) {
                    ax_Warn("st_PrepareFacePlaneCutData", 99, "st_CollectEdgeGroupDuplicatedWithIntCrv");
                    bKeep = false;
                } else if (!vpzDup.empty()) {
                    for (AX_ELEMENT* pzEdge : vpzDup) {
                        if (!setRegistered.insert(pzEdge).second)
                            continue;
                        // When one side is wanted, an edge for which no direction was found is not
                        // registered. Otherwise 0 is registered, which carries no direction.
                        if (bOneSided) {
                            int iDir = 0;
                            st_CalcEdgeDirectionForUnderPlaneFace(zPlane, pzEdge, pzFace, zData.m_iFaceDir, nullptr,
                                                                  &iDir);
                            if (iDir != 0)
                                zWork.RegisterEdgeDirection(pzEdge, iDir);
                        } else {
                            zWork.RegisterEdgeDirection(pzEdge, 0);
                        }
                    }
                    // The curve goes even when its edges had been registered by an earlier curve,
                    // since they already stand in for it.
                    bKeep = false;
                }
            }
            if (bKeep) {
                std::swap(zData.m_pzIntCrv[nKept], z);
                ++nKept;
            }
        }
        // The dropped entries are packed behind the kept ones: free them.
        for (int k = nKept; k < zData.m_nIntCrv; ++k) {
            // Done before the count is lowered, because afterwards the record no longer reaches
            // these entries.
            nwFreNbs(&zData.m_pzIntCrv[k].xyzcv);
            nwFreNbs(&zData.m_pzIntCrv[k].uvcv);
        }
        zData.m_nIntCrv = nKept;
        // One fresh entry for each kept curve, under the same index.
        zData.m_zCurveData.assign(static_cast<size_t>(nKept), PlaneCutCurveData());

        // The edges now decide, replacing the rougher answer from the control points. A face with
        // two edges above and one in the plane has nothing below and becomes POS_ABOVE. Without
        // edges on either side the normal decides.
        if (vpzAbove.empty() && vpzBelow.empty())
            zData.m_ePosition = st_IsFaceReversedPlane(zPlane, zPlane.m_zTol, pzFace, zData.m_iFaceDir)
                                    ? POS_IN_PLANE_REVERSED
                                    : POS_CROSSING;
        else if (vpzAbove.empty())
            zData.m_ePosition = POS_BELOW;
        else if (vpzBelow.empty())
            zData.m_ePosition = POS_ABOVE;
        else
            zData.m_ePosition = POS_CROSSING;
        // Edges in the plane are recorded whether or not they replaced a curve, and whatever
        // position the face received.
        for (AX_ELEMENT* pzEdge : vpzOn)
            zWork.AddEdgeOnPlane(pzEdge);
        return &zData;
    });
}

} // namespace plane_cut
