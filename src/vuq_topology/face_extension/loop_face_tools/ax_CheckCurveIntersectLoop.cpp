/*
 * Tests a 3D curve against the loops of a face in the surface's UV plane and reports whether a
 * crossing counts. The curve is turned into a UV curve and each loop is intersected with it; the
 * intersection routine hands its finds to st_OnFoundIntersection, which drops the harmless ones
 * and counts the rest in a StCrossingRecord. That record must be complete before the first loop is
 * searched, since the callback takes its tolerances and edge lists from it. Closeness is judged
 * between 3D points on the surface, not in UV. Failures are raised and come back from the guards
 * as 99.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_CheckCurveIntersectLoop.h"

#include "vuq_access/element_access/body_model/ax_GetBdyGrpData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_topology/offset_intersection/ax_CollectEdgesInFaceDuplicatedWithExtCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CalculateUVIntersectionInLoop.h"
#include "vuq_uv/query/ax_GetUvTolForFace.h"
#include "vuq_uv/uv_curve/ax_CalculateUvcForNbc.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

// nwFreNbs wants the address of a handle, so the deleter passes that of its own copy. unique_ptr
// does not call it for null.
struct StCurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using StCurvePtr = std::unique_ptr<NW_CURVE, StCurveFree>;

// Owns an array that a callee allocates through &p, so a raise halfway still frees it. Do not copy
// it, as both copies would free the same array, and fill it only once.
template <class T>
struct StAxArray {
    T* p = nullptr;
    ~StAxArray()
    {
        // ax_free takes the address of a void pointer, and a T** does not convert to void**, hence
        // the copy.
        void* pv = p;
        ax_free(&pv);
    }
};

const ZB_TOL* st_Zb(const double adTol[3])
{
    // A view, not a copy: the array has to outlive every use of the returned pointer.
    return reinterpret_cast<const ZB_TOL*>(adTol);
}

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// What the crossing callback counts with.
struct StCrossingRecord {
    double adTol[3] = {0, 0, 0};
    double dTol = 0;
    // Only grows during the search; any value above 0 ends it after the current loop.
    int32_t nCrossing = 0;
    // Edges of the caller's group, compared by handle; empty when no group was given.
    std::set<AX_ELEMENT*> setIgnored;
    // Edges lying along the curve. They serve twice: the intersection routine gets them as edges
    // to skip, and the callback drops crossings near their ends.
    std::vector<AX_ELEMENT*> vpzDuplicated;
};

int st_GetEdgeGroupEdges(AX_ELEMENT* pzEdgeGroup, std::vector<AX_ELEMENT*>* pvpzEdge)
{
    return KXU_GUARD_RC("GetEdgeGroupEdges", 99, [&] {
        AX_CHECK(pvpzEdge != 0);
        int nMember = 0;
        StAxArray<AX_ELEMENT*> zMember;
        if (ax_GetBodyGroupData(pzEdgeGroup, nullptr, &nMember, nullptr, &zMember.p) != 0)
            AX_RAISE("ax_GetBodyGroupData");
        // A null array gives an empty list whatever the count says.
        pvpzEdge->assign(zMember.p, zMember.p + (zMember.p != nullptr ? nMember : 0));
        return 0;
    });
}

// The 3D point of the surface at the UV point of a 2D curve's parameter.
void st_SurfacePointOf2D(const double adTol[3], NW_CURVE* pz2D, double t, NF_SURFACE* pzSurface, double adXyz[3])
{
    double adUv[3] = {0, 0, 0};
    if (nwGtPtVc(st_Zb(adTol), 0, t, pz2D, adUv, nullptr, nullptr) != 0)
        AX_RAISE("nwGtPtVc");
    if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adXyz, nullptr, nullptr) != 0)
        AX_RAISE("ax_sfvect");
}

// Whether the piece [t0, t1] of U (reversed with bReverse, so that it
// starts at the crossing) is short and runs beside the edge curve all the
// way: then the curve only runs along that edge near its end.
bool st_PieceRunsAlongEdge(const double adTol[3], double dTol, NW_CURVE* pzU, double t0, double t1, bool bReverse,
                           NF_SURFACE* pzSurface, NW_CURVE* pzEdgeCurve, double dStart)
{
    // When the crossing sits at an end of U, one of the two pieces has practically no length. It
    // proves nothing about running along the edge, so it must not discard the crossing.
    if (t1 - t0 < adTol[1])
        return false;
    int bShort = 0;
    // Short means up to ten times the tolerance, 0.1 for a dTol of 0.01. If the test itself fails,
    // the piece is treated as not short and the crossing stays in the count.
    if (gm_IsShortCurve(adTol, 10.0 * dTol, pzU, 0, t0, t1, &bShort, nullptr, nullptr) != 0 || bShort == 0)
        return false;
    NW_CURVE* pzPiece = nullptr;
    if (nwTrmNbs(st_Zb(adTol), t0, t1, pzU, &pzPiece) != 0 || pzPiece == nullptr)
        AX_RAISE("nwTrmNbs");
    StCurvePtr zPiece(pzPiece);
    if (bReverse) {
        NW_CURVE* pzReversed = nullptr;
        if (nwRevNbs(zPiece.get(), &pzReversed) != 0 || pzReversed == nullptr)
            AX_RAISE("nwRevNbs");
        zPiece.reset(pzReversed);
    }
    int nSample = 0;
    StAxArray<double> zParam;
    if (gm_SamplePointsOnCurve(adTol[1], zPiece.get(), 2, &nSample, &zParam.p) != 0)
        AX_RAISE("gm_SamplePointsOnCurve");
    // Each projection starts from the foot of the previous one, so the search follows the edge
    // step by step. This is why the piece has to begin at the crossing, whose edge parameter is
    // the first start value.
    double dLast = dStart;
    // Sample 0 is the crossing itself and lies on the edge anyway.
    for (int i = 1; i < nSample; ++i) {
        double adXyz[3];
        st_SurfacePointOf2D(adTol, zPiece.get(), zParam.p[i], pzSurface, adXyz);
        double adFoot[3], dParam = 0, dDist = 0;
        const int iRc = nwCvPrp1(pzEdgeCurve, adXyz, dLast, adFoot, &dParam, &dDist, nullptr);
        if (iRc > 0)
            ax_Warn("st_OnFoundIntersection", iRc, "nwCvPrp1");
        // No foot, or one too far away, means the curve leaves the edge. The negated comparison
        // also rejects a distance that is not a number.
        if (iRc != 0 || !(dDist < dTol))
            return false;
        dLast = dParam;
    }
    return true;
}

// Called for each intersection found: a is the parameter on U, b the one on the loop's UV curve.
// The filters run one after another, and a dropped crossing returns 0 just like a counted one; the
// difference shows only in nCrossing.
int st_OnFoundIntersection(NW_CURVE* pzU, double a, AX_ELEMENT* pzUvc, double b, void* pUser)
{
    return KXU_GUARD_RC("st_OnFoundIntersection", 99, [&] {
        StCrossingRecord* pzRec = static_cast<StCrossingRecord*>(pUser);
        const double dTol = pzRec->dTol;
        const double* adTol = pzRec->adTol;
        NW_CURVE* pzK2D = nullptr;
        int iStatus = 0;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzK2D) != 0 || pzK2D == nullptr)
            AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
        double adX[3];
        st_SurfacePointOf2D(adTol, pzK2D, b, pzSurface, adX);
        // The ends of U are UV points, so they are lifted onto the surface before being compared
        // with the crossing in 3D.
        double adUvS[3] = {0, 0, 0}, adUvT[3] = {0, 0, 0};
        if (gm_GetNbcTerminals(adTol, pzU, 0, adUvS, adUvT, nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        double adS[3], adT[3];
        if (ax_sfvect(adTol, 0, adUvS[0], adUvS[1], pzSurface, adS, nullptr, nullptr) != 0 ||
            ax_sfvect(adTol, 0, adUvT[0], adUvT[1], pzSurface, adT, nullptr, nullptr) != 0)
            AX_RAISE("ax_sfvect");
        // A touch at one of the curve's own ends.
        if (st_Distance(adX, adS) < dTol || st_Distance(adX, adT) < dTol)
            return 0;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        if (pzRec->setIgnored.count(pzEdge) != 0)
            return 0;
        // Near an end of an edge that lies along the curve.
        for (AX_ELEMENT* pzDup : pzRec->vpzDuplicated) {
            NW_CURVE* pzDupCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzDup, &pzDupCurve) != 0 || pzDupCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double adA[3], adB[3];
            if (gm_GetNbcTerminals(adTol, pzDupCurve, 0, adA, adB, nullptr, nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminals");
            // With dTol 0.01, a crossing 0.005 from an end of such an edge is dropped, one 0.02
            // away goes on to the next test.
            if (st_Distance(adX, adA) < dTol || st_Distance(adX, adB) < dTol)
                return 0;
        }
        NW_CURVE* pzEdgeCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double t0 = 0, t1 = 0;
        if (gm_GetCurveParamRange(pzU, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        // The crossing cuts U in two, and one piece running along the edge is enough to drop it.
        // With dTol 0.01, a curve that reaches the edge y = 0 at (0.5, 0) and ends at (0.55, 0)
        // stays on it and is dropped; one ending at (0.5, -0.05) gets 0.05 away and counts.
        if (st_PieceRunsAlongEdge(adTol, dTol, pzU, t0, a, true, pzSurface, pzEdgeCurve, b) ||
            st_PieceRunsAlongEdge(adTol, dTol, pzU, a, t1, false, pzSurface, pzEdgeCurve, b))
            return 0;
        ++pzRec->nCrossing;
        return 0;
    });
}

// Records the callee's code before the failure is raised.
[[noreturn]] void st_FailWithCode(const char* acCallee, int iCode)
{
    // AX_RAISE is given only the callee's name, so without this entry the code would be lost.
    KxuErrorLog::ErrorPush("ax_CheckCurveIntersectLoop", iCode, acCallee, __FILE__, __LINE__);
    AX_RAISE(acCallee);
}

} // namespace

int ax_CheckCurveIntersectLoop(double dTol, NW_CURVE* pzCurve, AX_ELEMENT* pzFace, AX_ELEMENT* pzEdgeGroup,
                               bool bCollectDupEdges, bool* pbIntersect)
{
    return KXU_GUARD_RC("ax_CheckCurveIntersectLoop", 99, [&] {
        // Must come first: the flag is cleared right after it and set only for a counted crossing,
        // so any later failure leaves it false.
        AX_CHECK(pbIntersect);
        *pbIntersect = false;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double adUvTol[2] = {0, 0};
        for (int i = 0; i < 2; ++i)
            if (ax_GetModelUVTolerance(ax_GetModel(), i, &adUvTol[i]) != 0)
                AX_RAISE("ax_GetModelUVTolerance");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        int bPrecise = 0;
        if (int iRc = ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise))
            st_FailWithCode("ax_CheckPreciseUVCurveIsSet", iRc);
        // The search works on the UV curves of the loops, so unless the face already has precise
        // ones they are prepared here, before anything is intersected.
        if (bPrecise == 0) {
            if (int iRc = ax_stfcpu(pzFace))
                st_FailWithCode("ax_stfcpu", iRc);
            if (int iRc = ax_cluvfc(pzFace))
                st_FailWithCode("ax_cluvfc", iRc);
        }
        NW_CURVE* pzU = nullptr;
        if (ax_CalculateUvcForNbc(adTol, pzCurve, pzSurface, &pzU) != 0 || pzU == nullptr)
            AX_RAISE("ax_CalculateUvcForNbc");
        // Declared before the tree that is built on this curve, so the tree is destroyed first.
        const StCurvePtr zU(pzU);
        int nLoop = 0;
        StAxArray<AX_ELEMENT*> zLoop;
        if (ax_GetFaceAllLoop(pzFace, &nLoop, &zLoop.p) != 0)
            AX_RAISE("ax_GetFaceAllLoop");

        StCrossingRecord zRec;
        zRec.dTol = dTol;
        std::copy(adTol, adTol + 3, zRec.adTol);
        // Without a group the set stays empty and that filter drops nothing.
        if (pzEdgeGroup != nullptr) {
            std::vector<AX_ELEMENT*> vpzGroup;
            if (st_GetEdgeGroupEdges(pzEdgeGroup, &vpzGroup) != 0)
                AX_RAISE("st_GetEdgeGroupEdges");
            zRec.setIgnored.insert(vpzGroup.begin(), vpzGroup.end());
        }
        if (bCollectDupEdges) {
            int nDup = 0;
            StAxArray<AX_ELEMENT*> zDup;
            if (ax_CollectEdgesInFaceDuplicatedWithExtCurve(adTol, dTol, adUvTol, pzFace, pzCurve, pzU, pzSurface,
                                                            &nDup, &zDup.p) != 0)
                AX_RAISE("ax_CollectEdgesInFaceDuplicatedWithExtCurve");
            // Copied because zDup frees its array at the end of this block, while the list is
            // needed throughout the search.
            zRec.vpzDuplicated.assign(zDup.p, zDup.p + (zDup.p != nullptr ? nDup : 0));
        }

        double adTolCoincUv[2] = {0, 0};
        ax_GetSurfTolCoincUv(adTol, pzSurface, adTolCoincUv);
        // The tolerance dTol expressed as a length in the surface's parameters, for the search in
        // UV.
        double dUvLen = 0;
        ax_CalcUVPrmLenFor3DLength(pzSurface, dTol, &dUvLen);
        double adMin[3] = {0, 0, 0}, adMax[3] = {0, 0, 0};
        if (int iRc = nwBoxNbs2(st_Zb(adTol), pzU, 2, adMin, adMax))
            st_FailWithCode("nwBoxNbs2", iRc);
        // Ordered as lowest u, lowest v, highest u, highest v. Widening keeps loop curves that
        // miss the box by less than the tolerance, and gives a curve of constant u a box with some
        // width: 0.5 to 0.5 becomes 0.499 to 0.501 for a tolerance of 0.001.
        const double adBox[4] = {adMin[0] - adTolCoincUv[0], adMin[1] - adTolCoincUv[1],
                                 adMax[0] + adTolCoincUv[0], adMax[1] + adTolCoincUv[1]};
        // Built once and shared by the searches of all loops.
        KxmAutoItUVCrvBTreePtr zTree(adTol, pzU);
        for (int i = 0; i < nLoop; ++i) {
            if (ax_CalculateUVIntersectionInLoopWithSkipEdge(
                    adTol, adUvTol, adTolCoincUv, dUvLen, pzU, adBox, zTree.Get(), zLoop.p[i], nullptr, nullptr,
                    static_cast<int>(zRec.vpzDuplicated.size()), zRec.vpzDuplicated.data(), 0,
                    st_OnFoundIntersection, &zRec) != 0)
                AX_RAISE("ax_CalculateUVIntersectionInLoop");
            // One counted crossing settles the answer, so the remaining loops are not searched.
            if (zRec.nCrossing > 0) {
                *pbIntersect = true;
                return 0;
            }
        }
        return 0;
    });
}
