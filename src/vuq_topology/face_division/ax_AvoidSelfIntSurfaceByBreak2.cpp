/*
 * Rids a face of a self-intersecting surface by breaking it at constant u or v lines, in rounds.
 * For one face it takes the two UV points of the self-intersection, tests whether their box lies
 * outside the face's loop, makes a break plan from the loop crossings or boundary contacts, and
 * breaks there. When an end strip would be too narrow, the surface is trimmed and regrown instead.
 * The new faces are trimmed and checked again, and those still flagged enter the next round with
 * their points. The unsorted points and the sorted box are both four doubles and must not be mixed
 * up.
 */
#include "vuq_topology/face_division/ax_AvoidSelfIntSurfaceByBreak2.h"

#include "vuq_topology/face_shell_check/ax_CheckEdgesAcuteConnection.h"
#include "vuq_topology/face_shell_check/ax_CheckLoopSelfIntersect.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_topology/seam_pole/ax_DivideFaceAsClosedSurface.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_geometry/interface/fitting/KgmAutoRestoreFittingLimits.h"
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToCurves4.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfContinuity.h"
#include "vuq_heal/primitives/surface_fit/hl_CalcSurfaceFitToCurves.h"
#include "vuq_simplify/extension_bridge/sp_CheckAllEdgesAreOnSurface.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfUvParallel.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/plane_box/gm_CalcWidthOfSurfaceRange.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_IsSmallSurface.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/ax_trmsrf.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/it/itIscvUv.h"
#include "nurbs/nf/nf_break.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Owners of what the steps below make, freed on every exit.
struct SurfHolder {
    // The routines below fill this through &p, which bypasses Reset. A holder that already owns a
    // surface has to be Reset before it is filled again, or the old surface is lost; the refit
    // loop does this with zFitted.
    NF_SURFACE* p = nullptr;
    SurfHolder() = default;
    SurfHolder(const SurfHolder&) = delete;
    SurfHolder& operator=(const SurfHolder&) = delete;
    ~SurfHolder() { Reset(); }
    void Reset()
    {
        // Code after a Reset tests p again, as with zSmooth, and the destructor runs Reset once
        // more. Both count on nfFreNbf clearing the pointer it gets by address.
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

template <class T>
struct CallocHolder {
    T* p = nullptr;
    CallocHolder() = default;
    CallocHolder(const CallocHolder&) = delete;
    CallocHolder& operator=(const CallocHolder&) = delete;
    ~CallocHolder()
    {
        if (p != nullptr) {
            // ax_free wants a void**, and the address of a T* does not convert to that, so a void*
            // copy is passed. Only the copy can be cleared; p keeps its old value, which does no
            // harm in a destructor.
            void* pv = p;
            ax_free(&pv);
        }
    }
};

// The loop as polylines, made by the first inclusion test and kept for the
// crossings with the iso-lines.
struct PolylineCache {
    int n = 0;
    NW_CURVE** apz = nullptr;
    PolylineCache() = default;
    PolylineCache(const PolylineCache&) = delete;
    PolylineCache& operator=(const PolylineCache&) = delete;
    ~PolylineCache()
    {
        if (apz == nullptr)
            return;
        // The curves go before the array that holds their pointers. Null entries are skipped, as
        // the crossing search does too.
        for (int i = 0; i < n; ++i)
            if (apz[i] != nullptr)
                nwFreNbs(&apz[i]);
        void* pv = apz;
        ax_free(&pv);
    }
};

// The fitting limits while an extended surface is refitted to a face.
constexpr int ST_FIT_MAX_CNTRL = 5000;
constexpr int ST_FIT_TIME_LIMIT = 60;

ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// Where and in which direction to break. Parameters lower side first; each
// may carry a second candidate further from the self-intersection.
struct BreakPlan {
    // iDir 0 breaks at constant u, 1 at constant v, and n is how many parameters count, 0 meaning
    // no break. Slots are filled from 0 without gaps, so with n 1 slot 0 may hold an upper-side
    // parameter. An adAlt entry counts only where abAlt is set; the -1.0 values are fillers, not
    // markers to test for.
    int iDir = -1;
    int n = 0;
    double adParam[2] = {-1.0, -1.0};
    int abAlt[2] = {0, 0};
    double adAlt[2] = {-1.0, -1.0};
};

// umin, vmin, umax, vmax of the two UV points (u1, v1, u2, v2).
void st_SortBox(const double adPts[4], double adBox[4])
{
    // The sorted box no longer tells which corners were the points: (1, 6) and (4, 2) give 1, 2,
    // 4, 6, and the corner (1, 2) is neither of them. The steps that need the true points
    // therefore take the unsorted array.
    adBox[0] = std::min(adPts[0], adPts[2]);
    adBox[1] = std::min(adPts[1], adPts[3]);
    adBox[2] = std::max(adPts[0], adPts[2]);
    adBox[3] = std::max(adPts[1], adPts[3]);
}

// Self-intersection of a surface; the optimised check without refinement
// stands in when the first one fails. 0; 11 both failed; 99.
int st_CheckSelfIntSurf(const double adTol[3], double dDist, NF_SURFACE* pzSurface, int* pbSelfInt, double adUV[4])
{
    static const char* const acName = "st_CheckSelfIntSurf";
    return KXU_GUARD_RC(acName, 99, [&] {
        double ad[4] = {0, 0, 0, 0};
        int bFound = 0;
        if (gm_CheckSelfIntSurf2(adTol, dDist, pzSurface, &bFound, ad) != 0) {
            ax_Warn(acName, 0, "gm_CheckSelfIntSurf2");
            // The failed first check may already have set the flag, so it is cleared before the
            // second check writes to it.
            bFound = 0;
            if (gm_CheckSelfIntSurf2_opt(adTol, dDist, pzSurface, 0, 0, 0, &bFound, ad) != 0)
                return ax_Fail(acName, 11, "gm_CheckSelfIntSurf2_opt");
        }
        *pbSelfInt = bFound != 0 ? 1 : 0;
        // The points are copied out even when nothing was found, so they mean something only with
        // *pbSelfInt at 1. On failure neither output is touched. Callers that preset their flag to
        // 1 thereby count a failed check as a self-intersection.
        if (adUV != nullptr)
            std::copy(ad, ad + 4, adUV);
        return 0;
    });
}

// aiNear: near u start, u end, v start, v end within the model's UV
// tolerance. 0; 1 range; 2 UV tolerance.
int st_IsUvPntOnBnd(const NF_SURFACE* pzSurface, const double adUV[2], int aiNear[4])
{
    static const char* const acName = "st_IsUvPntOnBnd";
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 1, "gm_GetSurfParamRange");
    double t = 0;
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &t) != 0)
        return ax_Fail(acName, 2, "ax_GetModelUVTolerance");
    // Several flags can be set at once. With a range of 0 to 1 in u and v and a tolerance of 0.01,
    // the point (0.005, 0.995) gives 1, 0, 0, 1, the corner of u start and v end. A value exactly
    // at the tolerance is not near.
    aiNear[0] = adUV[0] < u0 + t ? 1 : 0;
    aiNear[1] = adUV[0] > u1 - t ? 1 : 0;
    aiNear[2] = adUV[1] < v0 + t ? 1 : 0;
    aiNear[3] = adUV[1] > v1 - t ? 1 : 0;
    return 0;
}

// *pbNear 1 when some edge curve of the face passes closer than dDist to
// the point. 0; 5 edges; 11 a curve; 12 a projection.
int st_CheckDistFromPointToEdgesInFace(const double adTol[3], double dDist, int bStopAtFirst, const double adPnt[3],
                                       AX_ELEMENT* pzFace, int* pbNear)
{
    static const char* const acName = "st_CheckDistFromPointToEdgesInFace";
    (void)adTol;
    *pbNear = 0;
    int nEdge = 0;
    CallocHolder<AX_ELEMENT*> zEdges;
    if (ax_CollectAllEdgeInFace(pzFace, &nEdge, &zEdges.p) != 0)
        return ax_Fail(acName, 5, "ax_CollectAllEdgeInFace");
    // The limit shrinks with each closer curve, but the flag depends only on the first one below
    // dDist. Stopping early therefore gives the same answer as going through every edge. A face
    // without edges reports not near.
    double dBest = dDist;
    for (int i = 0; i < nEdge && zEdges.p != nullptr; ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(zEdges.p[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
        double adFoot[3], t = 0, d = 0;
        int iEnd = 0;
        if (nwCvPrp0(pzCurve, adPnt, adFoot, &t, &d, &iEnd) != 0)
            return ax_Fail(acName, 12, "nwCvPrp0");
        if (d < dBest) {
            dBest = d;
            *pbNear = 1;
            if (bStopAtFirst)
                break;
        }
    }
    return 0;
}

// *pbOutside 1 when all four corners of the sorted box lie outside the
// face's first loop and away from its edges. 0; 10 surface; 11 loop; 12
// "No Outer Loop"; 99.
int st_IsSelfIntPortionOutsideOfFace(const double adTol[3], AX_ELEMENT* pzFace, const double adBox[4],
                                     int* pbOutside, PolylineCache* pzPoly)
{
    static const char* const acName = "st_IsSelfIntPortionOutsideOfFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        *pbOutside = 0;
        // Without usable UV curves nothing can be said about the loop, so the answer stays "not
        // outside". The caller then tries only the two optional boundary steps, never the break
        // beside the box.
        if (ax_stfcpu(pzFace) != 0) {
            ax_Warn(acName, 1, "ax_stfcpu");
            return 0;
        }
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 10, "ax_GetFaceSurfGeometryPtr");
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
            return ax_Fail(acName, 11, "ax_GetFaceFirstLoop");
        if (pzLoop == nullptr)
            return ax_Fail(acName, 12, "No Outer Loop");
        for (int iu = 0; iu < 2; ++iu) {
            for (int iv = 0; iv < 2; ++iv) {
                // The box is umin, vmin, umax, vmax, so u comes from entry 0 or 2 and v from entry
                // 1 or 3. The box 1, 2, 4, 6 is tested at (1, 2), (1, 6), (4, 2) and (4, 6).
                const double adUV[2] = {adBox[iu == 0 ? 0 : 2], adBox[iv == 0 ? 1 : 3]};
                int iIn = 0;
                // The cache goes in by address for each corner. The polylines left in it are what
                // st_CalcIntParamOfLoop later crosses with the box lines, so the caller must keep
                // the cache alive until then.
                if (ax_CheckLoopIncludeUVPnt2(adUV, pzLoop, &iIn, &pzPoly->n, &pzPoly->apz) != 0) {
                    ax_Warn(acName, 13, "ax_CheckLoopIncludeUVPnt2");
                    continue;
                }
                // Only the result 1 lets the corner count as outside. A single corner with another
                // result settles the whole test, since the box then reaches the face or its
                // boundary.
                if (iIn != 1)
                    return 0;
                double adPnt[3];
                if (ax_sfvect(adTol, 0, adUV[0], adUV[1], pzSurface, adPnt, nullptr, nullptr) != 0) {
                    ax_Warn(acName, 14, "ax_sfvect");
                    continue;
                }
                // The UV test alone does not show how close a corner comes to the face in space.
                // The corner is therefore evaluated on the surface, and a distance below adTol[0]
                // to an edge curve makes the box count as touching the face.
                int bNear = 0;
                if (st_CheckDistFromPointToEdgesInFace(adTol, adTol[0], 1, adPnt, pzFace, &bNear) != 0) {
                    ax_Warn(acName, 15, "st_CheckDistFromPointToEdgesInFace");
                    continue;
                }
                if (bNear)
                    return 0;
            }
        }
        *pbOutside = 1;
        return 0;
    });
}

// Overlapped: open in both directions yet folding onto itself for the
// division check. 0; 11, 12 the checks.
int st_IsSurfOverlapped(const double adTol[3], double dDist, NF_SURFACE* pzSurface, int* pbOverlapped)
{
    static const char* const acName = "st_IsSurfOverlapped";
    *pbOverlapped = 0;
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, dDist, pzSurface, &iU, &iV) != 0)
        return ax_Fail(acName, 11, "gm_CheckNbfOpnCls");
    // A code of 1 or 2 in either direction rules out an overlap at once, so the division check
    // runs only on surfaces that this first check does not report that way.
    if (iU == 1 || iU == 2 || iV == 1 || iV == 2)
        return 0;
    // The second check reports through the same two variables, with a different meaning: here a
    // nonzero value in either direction counts as overlapped.
    iU = iV = 0;
    if (gm_CheckNbfOpnClsForDiv(adTol, pzSurface, &iU, &iV) != 0)
        return ax_Fail(acName, 12, "gm_CheckNbfOpnClsForDiv");
    *pbOverlapped = (iU != 0 || iV != 0) ? 1 : 0;
    return 0;
}

// The v values (iDir 0, line u = x) or u values (iDir 1, line v = x) where
// the polylines cross the iso-line. 0; 11 control points; 13 crossings; 14
// evaluation; 99.
int st_CalcIntParamOfLoopAndIsoparamLine(const double adTol[3], int nCurve, NW_CURVE* const* apzCurve, int iDir,
                                         double x, std::vector<double>* pzValues)
{
    static const char* const acName = "st_CalcIntParamOfLoopAndIsoparamLine";
    return KXU_GUARD_RC(acName, 99, [&] {
        for (int i = 0; i < nCurve; ++i) {
            NW_CURVE* pzCurve = apzCurve[i];
            if (pzCurve == nullptr)
                continue;
            int nCpt = 0;
            if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0)
                return ax_Fail(acName, 11, "ac_GetNbcNumCpt");
            // A span of order k crosses a line at most k - 1 times; the
            // control-point count bounds the whole curve.
            std::vector<double> adT(static_cast<size_t>(std::max(nCpt, 1)));
            // nFound goes in as the room in adT and comes back as the number of crossings. It is
            // cut down to the room again below, so the loop cannot read past the end of adT
            // whatever count comes back.
            int32_t nFound = static_cast<int32_t>(adT.size());
            if (itIscvUv(adTol, iDir, x, pzCurve, &nFound, adT.data()) != 0)
                return ax_Fail(acName, 13, "itIscvUv");
            nFound = std::min<int32_t>(nFound, static_cast<int32_t>(adT.size()));
            for (int32_t k = 0; k < nFound; ++k) {
                double adPnt[3] = {0, 0, 0};
                if (ax_gtptvc(adTol, 0, adT[static_cast<size_t>(k)], pzCurve, adPnt, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 14, "ax_gtptvc");
                // The polylines live in the UV plane, so a point's first coordinate is u and its
                // second v. On a line of constant u the crossing is told by its v, and the other
                // way round.
                pzValues->push_back(iDir == 0 ? adPnt[1] : adPnt[0]);
            }
        }
        return 0;
    });
}

// The loop's nearest crossings of the box's iso-lines outside the box, per
// side (0 u below, 1 v below, 2 u above, 3 v above). 0; 1 UV curves; 21 a
// line; 99.
int st_CalcIntParamOfLoop(const double adTol[3], AX_ELEMENT* pzFace, const double adBox[4], int nCurve,
                          NW_CURVE* const* apzCurve, int abFound[4], double adParam[4])
{
    static const char* const acName = "st_CalcIntParamOfLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        for (int i = 0; i < 4; ++i) {
            abFound[i] = 0;
            adParam[i] = 0.0;
        }
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(acName, 1, "ax_stfcpu");
        // Lines at both umin and umax feed adOnU, and lines at both vmin and vmax feed adOnV.
        // Which of the two lines a crossing came from is not kept, as only its distance from the
        // box matters.
        std::vector<double> adOnU, adOnV;
        for (int k = 0; k < 2; ++k)
            if (st_CalcIntParamOfLoopAndIsoparamLine(adTol, nCurve, apzCurve, 0, adBox[k == 0 ? 0 : 2], &adOnU))
                return ax_Fail(acName, 21, "st_CalcIntParamOfLoopAndIsoparamLine");
        for (int k = 0; k < 2; ++k)
            if (st_CalcIntParamOfLoopAndIsoparamLine(adTol, nCurve, apzCurve, 1, adBox[k == 0 ? 1 : 3], &adOnV))
                return ax_Fail(acName, 21, "st_CalcIntParamOfLoopAndIsoparamLine");
        // v values on the u-lines: entries 1 (below vmin) and 3 (above vmax).
        for (const double v : adOnU) {
            // Below the box the largest value wins, above it the smallest, so the crossing nearest
            // the box is kept. For vmin 3, vmax 5 and crossings at 1, 2.5, 4, 6 and 8, entry 1
            // becomes 2.5 and entry 3 becomes 6; 4 lies within the box and is ignored.
            if (v < adBox[1] && (!abFound[1] || v > adParam[1])) {
                abFound[1] = 1;
                adParam[1] = v;
            }
            if (v > adBox[3] && (!abFound[3] || v < adParam[3])) {
                abFound[3] = 1;
                adParam[3] = v;
            }
        }
        for (const double u : adOnV) {
            if (u < adBox[0] && (!abFound[0] || u > adParam[0])) {
                abFound[0] = 1;
                adParam[0] = u;
            }
            if (u > adBox[2] && (!abFound[2] || u < adParam[2])) {
                abFound[2] = 1;
                adParam[2] = u;
            }
        }
        return 0;
    });
}

// Width of the strip [s0, s1] of direction iDir (0 u, 1 v) across the other
// direction's range [t0, t1]: the iso-curves run across the strip.
int st_StripWidth(const double adTol[3], const NF_SURFACE* pzSurface, int iDir, double t0, double t1, double s0,
                  double s1, double* pdWidth)
{
    return gm_CalcWidthOfSurfaceRange(adTol, pzSurface, iDir == 0 ? 0 : 1, t0, t1, s0, s1, pdWidth);
}

// A self-intersection touching one boundary twice, with a loop crossing
// near it: break midway between its points. adPts unsorted. 0 (plan count
// 0 or 1); 1 surface; 2 boundary test; 4 evaluation; 11 loop; 12 loop
// crossings; 21 the trial break.
int st_CalcParamToBreakSelfIntLoopOnSelfIntSurface(const double adTol[3], double dDist, const double adPts[4],
                                                   AX_ELEMENT* pzFace, BreakPlan* pzPlan)
{
    static const char* const acName = "st_CalcParamToBreakSelfIntLoopOnSelfIntSurface";
    *pzPlan = BreakPlan();
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 1, "ax_GetFaceSurfGeometryPtr");
    int aiA[4], aiB[4];
    if (st_IsUvPntOnBnd(pzSurface, adPts, aiA) != 0 || st_IsUvPntOnBnd(pzSurface, adPts + 2, aiB) != 0)
        return ax_Fail(acName, 2, "st_IsUvPntOnBnd");
    // Both points must be near the same boundary. The first match wins, so two points near one
    // corner that touch both a u and a v boundary are taken as a u case. Without a shared boundary
    // the plan stays empty.
    int iCase = 0;
    if (aiA[0] && aiB[0])
        iCase = 3;
    else if (aiA[1] && aiB[1])
        iCase = 4;
    else if (aiA[2] && aiB[2])
        iCase = 1;
    else if (aiA[3] && aiB[3])
        iCase = 2;
    else
        return 0;
    double adA[3], adB[3];
    if (ax_sfvect(adTol, 0, adPts[0], adPts[1], pzSurface, adA, nullptr, nullptr) != 0 ||
        ax_sfvect(adTol, 0, adPts[2], adPts[3], pzSurface, adB, nullptr, nullptr) != 0)
        return ax_Fail(acName, 4, "ax_sfvect");
    // The loop crossings come as points in space, so the self-intersection's two points are
    // evaluated and their midpoint in space is compared, not a UV midpoint.
    const double adMid[3] = {(adA[0] + adB[0]) / 2, (adA[1] + adB[1]) / 2, (adA[2] + adB[2]) / 2};
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceFirstLoop");
    int nInt = 0;
    CallocHolder<double> zInt;
    if (ax_GetLoopSelfIntersectPoint(0, 0, 0, pzLoop, dDist, dDist, &nInt, &zInt.p) != 0)
        return ax_Fail(acName, 12, "ax_GetLoopSelfIntersectPoint");
    bool bNear = false;
    for (int i = 0; i < nInt && zInt.p != nullptr && !bNear; ++i) {
        // Each crossing takes six doubles, two points in space, whose mean stands for it. With
        // dDist 0.01 that mean must lie within 0.02 of adMid; if no crossing does, the loop is not
        // involved and no break is planned.
        const double* ad = zInt.p + 6 * i;
        double d2 = 0;
        for (int k = 0; k < 3; ++k) {
            const double c = (ad[k] + ad[3 + k]) / 2 - adMid[k];
            d2 += c * c;
        }
        bNear = std::sqrt(d2) < 2 * dDist;
    }
    if (!bNear)
        return 0;
    // The break runs across the shared boundary, between the two points. If both touch u start, at
    // v 2 and v 6, the direction is 1 and the parameter 4, which leaves one point on each half.
    const int iDir = (iCase == 3 || iCase == 4) ? 1 : 0;
    const double t = iDir == 1 ? (adPts[1] + adPts[3]) / 2 : (adPts[0] + adPts[2]) / 2;
    const ZB_TOL zTol = st_ZbTol(adTol);
    SurfHolder zLow, zHigh;
    int iStatus = 0;
    if (nfBrkNb4(&zTol, iDir, t, pzSurface, &iStatus, &zLow.p, &zHigh.p) != 0)
        return ax_Fail(acName, 21, "nfBrkNb4");
    // A nonzero status or a missing half means this parameter gives no two pieces. That is no
    // error: the plan stays empty and the caller may try the opposite-boundary step.
    if (iStatus != 0 || zLow.p == nullptr || zHigh.p == nullptr)
        return 0;
    // This is only a trial. Both halves must be free of self-intersections or the plan is dropped.
    // The pieces are freed on return, and the real break is made on the face later from the
    // parameter alone.
    for (NF_SURFACE* pz : {zLow.p, zHigh.p}) {
        if (ax_NormalizeSurface(pz) != 0)
            return ax_Fail(acName, 21, "ax_NormalizeSurface");
        int bSelf = 1;
        if (st_CheckSelfIntSurf(adTol, dDist, pz, &bSelf, nullptr) != 0) {
            ax_Warn(acName, 22, "st_CheckSelfIntSurf");
            bSelf = 1;
        }
        if (bSelf)
            return 0;
    }
    pzPlan->iDir = iDir;
    pzPlan->n = 1;
    pzPlan->adParam[0] = t;
    return 0;
}

// A self-intersection between opposite boundaries that is only a meeting of
// neighbours: break midway. adPts unsorted. 0; 1 surface; 2 boundary test;
// 21 the point test; 31 model tolerance 6; 32 the trial break; 33 size.
int st_CalcParamToCleanIntOfOppositeBoundaryCurves(const double adTol[3], double dDist, const double adPts[4],
                                                   AX_ELEMENT* pzFace, BreakPlan* pzPlan)
{
    static const char* const acName = "st_CalcParamToCleanIntOfOppositeBoundaryCurves";
    *pzPlan = BreakPlan();
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 1, "ax_GetFaceSurfGeometryPtr");
    int aiA[4], aiB[4];
    if (st_IsUvPntOnBnd(pzSurface, adPts, aiA) != 0 || st_IsUvPntOnBnd(pzSurface, adPts + 2, aiB) != 0)
        return ax_Fail(acName, 2, "st_IsUvPntOnBnd");
    int iDir = -1;
    // One point must be near the start and the other near the end of the same direction, in either
    // order. The u pair is tested first, so it decides when both pairs match.
    if ((aiA[0] && aiB[1]) || (aiA[1] && aiB[0]))
        iDir = 1;
    else if ((aiA[2] && aiB[3]) || (aiA[3] && aiB[2]))
        iDir = 0;
    else
        return 0;
    int bTrue = 0;
    // True here means the two points are a real self-intersection. A break midway is meant only
    // for boundaries that merely meet, so no plan is made in that case.
    if (gm_ArePoints4SelfIntersection(adTol, dDist, pzSurface, adPts, &bTrue) != 0)
        return ax_Fail(acName, 21, "gm_ArePoints4SelfIntersection");
    if (bTrue)
        return 0;
    // For one point at u start with v 2 and the other at u end with v 6, the direction is 1 and
    // the parameter 4, so the two points fall on different pieces.
    const double t = iDir == 1 ? (adPts[1] + adPts[3]) / 2 : (adPts[0] + adPts[2]) / 2;
    double dTol6 = 0;
    if (ax_GetTolByIndex(6, &dTol6) != 0)
        return ax_Fail(acName, 31, "ax_GetTolByIndex");
    const ZB_TOL zTol = st_ZbTol(adTol);
    SurfHolder zLow, zHigh;
    int iStatus = 0;
    if (nfBrkNb4(&zTol, iDir, t, pzSurface, &iStatus, &zLow.p, &zHigh.p) != 0)
        return ax_Fail(acName, 32, "nfBrkNb4");
    if (iStatus != 0 || zLow.p == nullptr || zHigh.p == nullptr)
        return 0;
    // Both trial pieces must be larger than twice model tolerance 6 in both directions. A single
    // small piece drops the plan, as the break would leave a sliver.
    for (NF_SURFACE* pz : {zLow.p, zHigh.p}) {
        int bU = 0, bV = 0;
        if (gm_IsSmallSurface(adTol, 2 * dTol6, pz, &bU, &bV) != 0)
            return ax_Fail(acName, 33, "gm_IsSmallSurface");
        if (bU || bV)
            return 0;
    }
    pzPlan->iDir = iDir;
    pzPlan->n = 1;
    pzPlan->adParam[0] = t;
    return 0;
}

// *pbWorse 1 when the piece has more UV-parallel spots than the whole
// surface. 0; 11, 21 the counts; 99.
int st_CheckNbfUvParallel(double dTol, NF_SURFACE* pzWhole, NF_SURFACE* pzPiece, int* pbWorse)
{
    static const char* const acName = "st_CheckNbfUvParallel";
    return KXU_GUARD_RC(acName, 99, [&] {
        *pbWorse = 0;
        // The piece is counted first, because a piece without such spots cannot be worse and the
        // whole surface need not be examined. Equal counts are not worse: 2 on the whole and 2 on
        // the piece pass, 2 and 3 do not.
        int nPiece = 0;
        double adPar[8], adAng[4];
        if (gm_CheckNbfUvParallel(dTol, pzPiece, 0, &nPiece, adPar, adAng) != 0)
            return ax_Fail(acName, 11, "gm_CheckNbfUvParallel");
        if (nPiece == 0)
            return 0;
        int nWhole = 0;
        if (gm_CheckNbfUvParallel(dTol, pzWhole, 0, &nWhole, adPar, adAng) != 0)
            return ax_Fail(acName, 21, "gm_CheckNbfUvParallel");
        *pbWorse = nWhole < nPiece ? 1 : 0;
        return 0;
    });
}

// A self-intersection outside the face: break between it and the face's
// nearest loop crossings. 0 with a plan; -1 nothing to break; 11 face box;
// 12, 13 widths; 99.
int st_DetermineParameter4Break(const double adTol[3], double dDist, AX_ELEMENT* pzFace, NF_SURFACE* pzSurface,
                                const double adBox[4], const int abFound[4], const double adCross[4],
                                BreakPlan* pzPlan)
{
    static const char* const acName = "st_DetermineParameter4Break";
    return KXU_GUARD_RC(acName, 99, [&] {
        *pzPlan = BreakPlan();
        const bool bU = abFound[0] || abFound[2];
        const bool bV = abFound[1] || abFound[3];
        // No crossing on any side leaves no loop boundary to break towards. The caller takes -1 as
        // a normal end and leaves the face as it is. Empty polylines end here too.
        if (!bU && !bV)
            return -1;
        int iDir = bU ? 0 : 1;
        if (bU && bV) {
            double adF[4] = {0, 0, 0, 0}; // umin, umax, vmin, vmax of the face
            if (ax_CalculateUVMinMaxOfFace2(adTol, pzFace, 0, &adF[0], &adF[1], &adF[2], &adF[3]) != 0)
                return ax_Fail(acName, 11, "ax_CalculateUVMinMaxOfFace2");
            // For each direction this keeps the narrowest strip that breaking at its crossings
            // would leave within the face's box. The value -1.0 means no usable crossing yet, so
            // such a direction loses against one with a measured width.
            double adMin[2] = {-1.0, -1.0};
            for (int d = 0; d < 2; ++d) {
                // adF holds both u limits and then both v limits, unlike adBox, which alternates u
                // and v. For direction 1 the range comes from entries 2 and 3, and the other
                // direction's from 0 and 1.
                const double f0 = adF[2 * d], f1 = adF[2 * d + 1];
                const double o0 = adF[2 * (1 - d)], o1 = adF[2 * (1 - d) + 1];
                for (const int iSide : {d, d + 2}) {
                    if (!abFound[iSide])
                        continue;
                    const double c = adCross[iSide];
                    // A crossing at or beyond the face's own limits would give an empty or
                    // reversed strip, so it takes no part in the comparison. It can still be used
                    // for the break itself further down.
                    if (!(c > f0 && c < f1))
                        continue;
                    double w0 = 0, w1 = 0;
                    if (st_StripWidth(adTol, pzSurface, d, o0, o1, f0, c, &w0) != 0)
                        return ax_Fail(acName, 12, "gm_CalcWidthOfSurfaceRange");
                    if (st_StripWidth(adTol, pzSurface, d, o0, o1, c, f1, &w1) != 0)
                        return ax_Fail(acName, 13, "gm_CalcWidthOfSurfaceRange");
                    for (const double w : {w0, w1})
                        if (adMin[d] < 0 || w < adMin[d])
                            adMin[d] = w;
                }
            }
            // The direction whose narrowest strip is wider wins: minima of 0.8 in u and 2.5 in v
            // choose v. On a tie, or when neither direction has a usable crossing, u is taken.
            iDir = adMin[1] > adMin[0] ? 1 : 0;
        }
        int iSwitch = 0;
        ax_GetSwitch(AX_SW_EXTEND_SURF_UV_PARALLEL, &iSwitch);
        double dParTol = 0;
        // The angle for the parallel test is needed only with this switch on. A positive value set
        // in the model replaces tolerance 3; if neither can be read, dParTol stays 0 and the work
        // goes on.
        if (iSwitch != 0) {
            if (ax_GetTolByIndex(3, &dParTol) != 0)
                ax_Warn(acName, 14, "ax_GetTolByIndex");
            double dSpecial = -1.0;
            if (ax_GetTol4ExtendUvParallelSurf(ax_GetModel(), &dSpecial) == 0 && dSpecial > 0.0)
                dParTol = dSpecial;
        }
        const ZB_TOL zTol = st_ZbTol(adTol);
        static const double s_adShare[5] = {0.0, 0.25, 0.5, 0.75, 0.9};
        pzPlan->iDir = iDir;
        for (int k = 0; k < 2; ++k) {
            // Sides are numbered as in abFound: direction 0 uses 0 and then 2, direction 1 uses 1
            // and then 3. Taking the lower side first is what keeps the parameters of the plan in
            // rising order.
            const int iSide = iDir + 2 * k; // lower side, then upper side
            if (!abFound[iSide])
                continue;
            const double m = adBox[iSide];
            const double c = adCross[iSide];
            double adCand[5];
            // The candidates run from the edge of the box towards the loop crossing and stop short
            // of it. With the box side at 4 and the crossing at 8 they are 4, 5, 6, 7 and 7.6.
            for (int j = 0; j < 5; ++j)
                adCand[j] = j == 0 ? m : s_adShare[j] * c + (1 - s_adShare[j]) * m;
            int iAccepted = -1;
            // The first candidate that passes wins, so the break stays as close to the
            // self-intersection as the tests allow. The holders sit inside the loop, so each
            // trial's surfaces are freed before the next one.
            for (int j = 0; j < 5 && iAccepted < 0; ++j) {
                SurfHolder zLow, zHigh;
                if (nfBrkNb2(&zTol, iDir, adCand[j], pzSurface, &zLow.p, &zHigh.p) != 0) {
                    ax_Warn(acName, 21, "nfBrkNb2");
                    continue;
                }
                // Only the part beyond the box is tested: the low piece for the lower side, the
                // high piece for the upper side. The other piece still holds the self-intersection
                // and would always fail.
                NF_SURFACE* pzSide = k == 0 ? zLow.p : zHigh.p;
                if (pzSide == nullptr)
                    continue;
                int bSelf = 1;
                if (st_CheckSelfIntSurf(adTol, dDist, pzSide, &bSelf, nullptr) != 0) {
                    ax_Warn(acName, 22, "st_CheckSelfIntSurf");
                    // A check that fails leaves the candidate rejected, just like a
                    // self-intersection that was found. The parallel test below treats its own
                    // failure the same way.
                    bSelf = 1;
                }
                if (bSelf)
                    continue;
                if (iSwitch != 0) {
                    int bWorse = 1;
                    if (st_CheckNbfUvParallel(dParTol, pzSurface, pzSide, &bWorse) != 0) {
                        ax_Warn(acName, 23, "st_CheckNbfUvParallel");
                        bWorse = 1;
                    }
                    if (bWorse)
                        continue;
                }
                iAccepted = j;
            }
            const int n = pzPlan->n;
            if (iAccepted < 0) {
                // When no candidate passes, the one halfway between box and crossing is used
                // untested, 6 in the example of 4 and 8, and it gets no second candidate. The new
                // faces are checked after the break in any case.
                pzPlan->adParam[n] = adCand[2];
            } else {
                pzPlan->adParam[n] = adCand[iAccepted];
                // The next candidate, one step nearer the crossing, is kept for st_BreakFace in
                // case a strip turns out too narrow. It has not been tested. The last candidate,
                // index 4, has no successor and so no alternative.
                if (iAccepted < 4) {
                    pzPlan->abAlt[n] = 1;
                    pzPlan->adAlt[n] = adCand[iAccepted + 1];
                }
            }
            pzPlan->n = n + 1;
        }
        return 0;
    });
}

// A face whose edge pair meets acutely somewhere along its loops risks a
// self-intersecting loop when broken. 0; 99 (with the failing step logged).
int st_IsRiskyFaceForLoopSelfInt(const double adTol[3], AX_ELEMENT* pzFace, int* pbRisky)
{
    static const char* const acName = "st_IsRiskyFaceForLoopSelfInt";
    (void)adTol;
    return KXU_GUARD_RC(acName, 99, [&] {
        // Errors in this function are thrown, and the guard turns them into 99. The caller only
        // warns about that and goes on without the wider minimum width.
        if (pbRisky == nullptr)
            throw KxuRuntimeError("pbRisky", __FILE__, __LINE__);
        *pbRisky = 0;
        double dAngleTol = 0;
        if (ax_GetModelTolerance(ax_GetModel(), 3, &dAngleTol) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetModelTolerance", __FILE__, __LINE__);
        int nLoop = 0;
        CallocHolder<AX_ELEMENT*> zLoops;
        if (ax_GetFaceAllLoop(pzFace, &nLoop, &zLoops.p) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetFaceAllLoop", __FILE__, __LINE__);
        for (int i = 0; i < nLoop && zLoops.p != nullptr; ++i) {
            int nUvc = 0;
            CallocHolder<AX_ELEMENT*> zUvcs;
            if (ax_GetAllNonDegenUvcInLoop(zLoops.p[i], &nUvc, &zUvcs.p) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetAllNonDegenUvcInLoop", __FILE__, __LINE__);
            for (int j = 0; j < nUvc && zUvcs.p != nullptr; ++j) {
                AX_ELEMENT* pzPartner = nullptr;
                if (ax_GetUvcNextInEdge(zUvcs.p[j], &pzPartner) != 0)
                    throw KxuRuntimeErrorWithMsg("ax_GetUvcNextInEdge", __FILE__, __LINE__);
                // A curve that is alone on its edge has no partner to form an angle with. Stepping
                // on from the partner must lead straight back, so edges shared by more than two
                // curves are left out as well.
                if (pzPartner == nullptr || pzPartner == zUvcs.p[j])
                    continue;
                AX_ELEMENT* pzBack = nullptr;
                if (ax_GetUvcNextInEdge(pzPartner, &pzBack) != 0)
                    throw KxuRuntimeErrorWithMsg("ax_GetUvcNextInEdge", __FILE__, __LINE__);
                if (pzBack != zUvcs.p[j])
                    continue;
                // Both ends of the curve are tried, and the first acute one settles the answer for
                // the whole face. A test that fails at one end is only warned about, and the
                // search goes on.
                for (const int iEnd : {1, 2}) {
                    const int aiUse[2] = {0, 0};
                    double dAngle = 90.0;
                    int bAcute = 0;
                    if (ax_CheckEdgesAcuteConnection(aiUse, pzPartner, iEnd, dAngleTol, &dAngle, &bAcute) != 0) {
                        ax_Warn(acName, 0, "ax_CheckEdgesAcuteConnection");
                        continue;
                    }
                    if (bAcute) {
                        *pbRisky = 1;
                        return 0;
                    }
                }
            }
        }
        return 0;
    });
}

// The new faces of a round: handles, still-self-intersecting flags and,
// where the flag is set, the two UV points of the self-intersection.
struct NewFaces {
    // The members point at the caller's own variables, so results stored through them reach the
    // caller even when a later step fails. The three arrays run in parallel, with face i's points
    // at 4 * i. The caller frees the arrays, not the faces in them.
    int* pn;
    AX_ELEMENT*** pppzFace;
    int** ppbFlag;
    double** ppdBox;
};

// 0; 1 "NULL pointer"; 11, 14 surface; 12, 15 the checks; 13 trimming; 99.
int st_TrimAndCheckSelfIntSrf(const double adTol[3], double dDist, AX_ELEMENT* pzFace, int* pbTrimmed,
                              int* pbSelfInt, double adBox[4])
{
    static const char* const acName = "st_TrimAndCheckSelfIntSrf";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbTrimmed == nullptr || pbSelfInt == nullptr || adBox == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbTrimmed = 0;
        *pbSelfInt = 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
        int bSelf = 0;
        if (st_CheckSelfIntSurf(adTol, dDist, pzSurface, &bSelf, adBox) != 0)
            return ax_Fail(acName, 12, "st_CheckSelfIntSurf");
        if (!bSelf)
            return 0;
        // Trimming is done only when the surface intersects itself, because cutting it back to the
        // face may already remove the part at fault. A face whose surface passes the first check
        // keeps it unchanged.
        if (ax_trmsrf2(pzFace, 0) != 0)
            return ax_Fail(acName, 13, "ax_trmsrf2");
        *pbTrimmed = 1;
        // The surface is fetched again, since the pointer from before the trimming need not be the
        // face's surface any more.
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 14, "ax_GetFaceSurfGeometryPtr");
        // This second check overwrites the points from the first, so adBox refers to the trimmed
        // surface. That is the surface the next round works on when it takes these points without
        // checking again.
        if (st_CheckSelfIntSurf(adTol, dDist, pzSurface, &bSelf, adBox) != 0)
            return ax_Fail(acName, 15, "st_CheckSelfIntSurf");
        *pbSelfInt = bSelf;
        return 0;
    });
}

// Hands out the faces with their flags and boxes after the trim-and-check
// of each. iCodeBase + 0, 1, 2 the three allocations.
int st_CollectNewFaces(const char* acName, const double adTol[3], double dDist, int nFace,
                       AX_ELEMENT* const* apzFace, int iCodeBase, const NewFaces& zOut)
{
    // Each array is handed out as soon as it exists. If a later allocation fails, the caller can
    // still free the earlier ones, while the count stays at the 0 set before.
    void* pvFlag = nullptr;
    void* pvBox = nullptr;
    void* pvFace = nullptr;
    if (ax_calloc(static_cast<size_t>(nFace), sizeof(int), &pvFlag) != 0 || pvFlag == nullptr)
        return ax_Fail(acName, iCodeBase, "ax_calloc");
    *zOut.ppbFlag = static_cast<int*>(pvFlag);
    if (ax_calloc(static_cast<size_t>(nFace) * 4, sizeof(double), &pvBox) != 0 || pvBox == nullptr)
        return ax_Fail(acName, iCodeBase + 1, "ax_calloc");
    *zOut.ppdBox = static_cast<double*>(pvBox);
    if (ax_calloc(static_cast<size_t>(nFace), sizeof(AX_ELEMENT*), &pvFace) != 0 || pvFace == nullptr)
        return ax_Fail(acName, iCodeBase + 2, "ax_calloc");
    *zOut.pppzFace = static_cast<AX_ELEMENT**>(pvFace);
    int n = 0;
    for (int i = 0; i < nFace; ++i) {
        // Null handles are left out and the rest moved up, so the count can be smaller than nFace.
        // Flags and points are stored at n, not at i, to stay in step with the faces.
        if (apzFace[i] == nullptr)
            continue;
        int bTrimmed = 0, bSelf = 0;
        double adBox[4] = {0, 0, 0, 0};
        if (st_TrimAndCheckSelfIntSrf(adTol, dDist, apzFace[i], &bTrimmed, &bSelf, adBox) != 0) {
            ax_Warn(acName, 0, "st_TrimAndCheckSelfIntSrf");
            // A failed check does not lose the face: it is listed without a flag, so it ends up
            // among the results instead of going into another round.
            bSelf = 0;
        }
        (*zOut.pppzFace)[n] = apzFace[i];
        (*zOut.ppbFlag)[n] = bSelf;
        if (bSelf)
            std::copy(adBox, adBox + 4, *zOut.ppdBox + 4 * n);
        ++n;
    }
    *zOut.pn = n;
    return 0;
}

// 0; 11 the division; 21 to 23 allocations.
int st_DivideOverlappedFace(const double adTol[3], double dDist, AX_ELEMENT* pzFace, int* pbBroken,
                            const NewFaces& zOut)
{
    static const char* const acName = "st_DivideOverlappedFace";
    int iDivided = 0;
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    if (ax_devfac(pzFace, &iDivided, apzFace) != 0)
        return ax_Fail(acName, 11, "ax_devfac");
    // A face that could not be divided is no error. With *pbBroken still 0, the caller goes on to
    // the break beside the box.
    if (iDivided == 0)
        return 0;
    *pbBroken = 1;
    return st_CollectNewFaces(acName, adTol, dDist, 2, apzFace, 21, zOut);
}

// Widths of the first and last strip of a break. 0; 4 to 7 the widths; 99.
int st_CalcWidthOfSurfaceRange(const double adTol[3], const NF_SURFACE* pzSurface, int iDir, double umin,
                               double umax, double vmin, double vmax, int nParam, const double* adParam,
                               double* pdFirst, double* pdLast)
{
    static const char* const acName = "st_CalcWidthOfSurfaceRange";
    return KXU_GUARD_RC(acName, 99, [&] {
        // With one parameter both names mean the same line, and the two strips cover the whole
        // range. With 3 and 7 on a range of 0 to 10, the strips 0 to 3 and 7 to 10 are measured,
        // and the middle one is not.
        const double p0 = adParam[0], p1 = adParam[nParam - 1];
        if (iDir == 0) {
            if (st_StripWidth(adTol, pzSurface, 0, vmin, vmax, umin, p0, pdFirst) != 0)
                return ax_Fail(acName, 4, "gm_CalcWidthOfSurfaceRange");
            if (st_StripWidth(adTol, pzSurface, 0, vmin, vmax, p1, umax, pdLast) != 0)
                return ax_Fail(acName, 5, "gm_CalcWidthOfSurfaceRange");
        } else {
            if (st_StripWidth(adTol, pzSurface, 1, umin, umax, vmin, p0, pdFirst) != 0)
                return ax_Fail(acName, 6, "gm_CalcWidthOfSurfaceRange");
            if (st_StripWidth(adTol, pzSurface, 1, umin, umax, p1, vmax, pdLast) != 0)
                return ax_Fail(acName, 7, "gm_CalcWidthOfSurfaceRange");
        }
        return 0;
    });
}

// A surface fitted to the face's edge curves from a start surface, under
// the fitting limits of this repair (5000 control points, 60 seconds); the
// caller's limits are back afterwards. *pbGood 1 when the fit lies within
// the fitting tolerance; *ppzFitted the caller's (nfFreNbf). 0; 1 "NULL
// pointer"; 2, 3 the limits could not be read; 4, 5 set; 11 the curves;
// 12 continuity; 13 the fitting; -99 interrupted; 99.
int st_FitExtendedSurface2Loop(const double adTol[3], AX_ELEMENT* pzFace, const NF_SURFACE* pzStart, int* pbGood,
                               NF_SURFACE** ppzFitted)
{
    static const char* const acName = "st_FitExtendedSurface2Loop";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbGood == nullptr || ppzFitted == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbGood = 0;
        *ppzFitted = nullptr;
        // This object has to come before the two setters, because it holds the limits to bring
        // back on every way out. If either could not be read, nothing is changed.
        KgmAutoRestoreFittingLimits zLimits;
        if (!zLimits.SavedCntrl())
            return ax_Fail(acName, 2, "gm_GetMaxNumCntrl4FittingSurface");
        if (!zLimits.SavedTime())
            return ax_Fail(acName, 3, "gm_GetLimitTime4FittingSurface");
        if (gm_SetMaxNumCntrl4FittingSurface(ST_FIT_MAX_CNTRL) != 0)
            return ax_Fail(acName, 4, "gm_SetMaxNumCntrl4FittingSurface");
        if (gm_SetLimitTime4FittingSurface(ST_FIT_TIME_LIMIT) != 0)
            return ax_Fail(acName, 5, "gm_SetLimitTime4FittingSurface");
        int nCurve = 0;
        CallocHolder<NW_CURVE*> zCurves;
        if (ax_CollectAllNbcInFace(pzFace, &nCurve, &zCurves.p) != 0)
            return ax_Fail(acName, 11, "ax_CollectAllNbcInFace");
        int aiCont[2] = {-1, -1};
        if (gm_GetNbfContinuity(adTol, pzStart, aiCont) != 0)
            return ax_Fail(acName, 12, "gm_GetNbfContinuity");
        // The fitter bends the surface: a start that is not smooth enough
        // is approximated into one that is.
        SurfHolder zSmooth;
        // Both continuity values must exceed 1 for the start surface to be used as it is. Values
        // of 2 and 1 already call for the approximation. If that fails, the fit still starts from
        // pzStart, after a warning.
        if (!(aiCont[0] > 1 && aiCont[1] > 1) && (mkApNb38(adTol, pzStart, &zSmooth.p) != 0 || zSmooth.p == nullptr)) {
            ax_Warn(acName, 0, "mkApNb38");
            zSmooth.Reset();
        }
        double dDev = 0;
        SurfHolder zFitted;
        const int iRc = hl_CalcSurfaceFitToCurves(adTol, adTol[2], zSmooth.p != nullptr ? zSmooth.p : pzStart, nCurve,
                                                  zCurves.p, 0, &zFitted.p, &dDev);
        // The sign decides: a positive code is an error, an interruption is passed up unchanged,
        // and any other negative code only has its error records cleared. In that last case a
        // surface that was still delivered is judged by its deviation.
        if (iRc > 0)
            return ax_Fail(acName, 13, "hl_CalcSurfaceFitToCurves");
        if (iRc == GM_FIT_INTERRUPTED)
            return iRc;
        if (iRc < 0)
            erClear();
        if (zFitted.p == nullptr)
            return 0;
        *pbGood = adTol[2] > dDev ? 1 : 0;
        // The swap moves ownership to the caller. *ppzFitted was set to null above, so the holder
        // is left with nothing to free. The surface is handed over even when *pbGood is 0, so the
        // caller must free it either way.
        std::swap(*ppzFitted, zFitted.p);
        return 0;
    });
}

// One end strip too narrow to become a face: cut it off the surface and
// grow the rest back over it by 1.5 times the strip's width. The grown
// surface (or, with switch 19 at 3, one fitted to the face's edges from
// the cut or the grown surface) goes under the face when the face's edges
// lie on it and it does not intersect itself. 0 (*pbChanged 1 when the
// surface was replaced); 11 the cut; 12 normalising; 13 the extension; 14
// model tolerance 3; 15 the approximation; 21, 22 the edge and
// self-intersection tests; 23 model tolerance 0; 31 to 33 the
// replacement; 99.
int st_FixSelfIntersectionByTrimAndExtendBaseSurface(const double adTol[3], double dDist, AX_ELEMENT* pzFace,
                                                     NF_SURFACE* pzSurface, int iDir, int nParam,
                                                     const double* adParam, int bFirstNarrow, double dWidth,
                                                     int* pbChanged)
{
    static const char* const acName = "st_FixSelfIntersectionByTrimAndExtendBaseSurface";
    return KXU_GUARD_RC(acName, 99, [&] {
        *pbChanged = 0;
        const ZB_TOL zTol = st_ZbTol(adTol);
        SurfHolder zLow, zHigh;
        const double t = bFirstNarrow ? adParam[0] : adParam[nParam - 1];
        if (nfBrkNb3(&zTol, iDir, t, pzSurface, &zLow.p, &zHigh.p) != 0)
            return ax_Fail(acName, 11, "nfBrkNb3");
        // The piece on the far side of the cut from the narrow strip is kept. If the first strip
        // is narrow, that is the high piece above the first parameter; if the last one is, the low
        // piece below the last parameter.
        NF_SURFACE* pzKept = bFirstNarrow ? zHigh.p : zLow.p;
        if (pzKept == nullptr)
            return ax_Fail(acName, 11, "nfBrkNb3");
        if (ax_NormalizeSurface(pzKept) != 0)
            return ax_Fail(acName, 12, "ax_NormalizeSurface");
        // The sides are 1 and 2 for the start and end of u, 3 and 4 for those of v. A narrow last
        // strip in v gives 3 + 1 = 4, the end at which the strip was cut off.
        const int iSide = (iDir == 0 ? 1 : 3) + (bFirstNarrow ? 0 : 1);
        SurfHolder zExt, zApx;
        int iFlag1 = 0, iFlag2 = 0;
        // The extension is longer than the strip it replaces, so that the face's edges there still
        // have surface beneath them. A strip 0.2 wide is replaced by 0.3.
        if (gm_ExtendSurface3(adTol, pzKept, iSide, 1.5 * dWidth, -1.0, 1, 1, 1, &zExt.p, &iFlag1, &iFlag2, nullptr,
                              nullptr) != 0 ||
            zExt.p == nullptr)
            return ax_Fail(acName, 13, "gm_ExtendSurface3");
        if (iFlag2 != 0) {
            double dAngle = 0;
            if (ax_GetTolByIndex(3, &dAngle) != 0)
                return ax_Fail(acName, 14, "ax_GetTolByIndex");
            // The tolerance is taken as degrees and converted to radians before it is compared
            // with adTol[1]. A smaller angle is replaced by -1.0 in the call.
            dAngle *= M_PI / 180.0;
            if (dAngle < adTol[1])
                dAngle = -1.0;
            const int iRc = mkApNb40(adTol, dAngle, 1, zExt.p, &zApx.p);
            // A negative code ends the repair quietly with the face unchanged, while a positive
            // code or a missing surface is reported as an error.
            if (iRc < 0)
                return 0;
            if (iRc > 0 || zApx.p == nullptr)
                return ax_Fail(acName, 15, "mkApNb40");
        }
        NF_SURFACE* pzGrown = zApx.p != nullptr ? zApx.p : zExt.p;

        int bOn = 0;
        if (sp_CheckAllEdgesAreOnSurface(adTol, adTol[2], pzFace, pzGrown, &bOn) != 0)
            return ax_Fail(acName, 21, "sp_CheckAllEdgesAreOnSurface");
        NF_SURFACE* pzCandidate = bOn ? pzGrown : nullptr;
        SurfHolder zFitted;
        if (pzCandidate == nullptr) {
            // The edges do not all lie on the grown surface within adTol[2]. Fitting a surface to
            // them is allowed only with the switch at exactly 3; otherwise the face stays as it
            // was.
            int iSwitch = 0;
            ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, &iSwitch);
            if (iSwitch != 3)
                return 0;
            double dTol0 = 0;
            if (ax_GetTolByIndex(0, &dTol0) != 0)
                return ax_Fail(acName, 23, "ax_GetTolByIndex");
            // Refit from the cut piece first, then from the grown one.
            for (NF_SURFACE* pzStart : {pzKept, pzGrown}) {
                // This test uses model tolerance 0 in place of adTol[2]. It decides whether a
                // start surface is near enough to the edges for a fit to be worth trying, and a
                // start that is not is passed over.
                if (sp_CheckAllEdgesAreOnSurface(adTol, dTol0, pzFace, pzStart, &bOn) != 0)
                    return ax_Fail(acName, 22, "sp_CheckAllEdgesAreOnSurface");
                if (!bOn)
                    continue;
                int bGood = 0;
                // st_FitExtendedSurface2Loop sets its output to null at the start, so a surface
                // left from the first try has to be freed here, or it would be lost.
                zFitted.Reset();
                if (st_FitExtendedSurface2Loop(adTol, pzFace, pzStart, &bGood, &zFitted.p) != 0) {
                    ax_Warn(acName, 0, "st_FitExtendedSurface2Loop");
                    continue;
                }
                if (!bGood || zFitted.p == nullptr)
                    continue;
                // A fit from the cut piece is checked inside the loop so that a bad one still
                // leaves the grown surface to try. The last start needs no check here, because the
                // common check after the loop covers it.
                if (pzStart == pzKept) {
                    int bSelf = 1;
                    if (st_CheckSelfIntSurf(adTol, dDist, zFitted.p, &bSelf, nullptr) != 0)
                        ax_Warn(acName, 0, "st_CheckSelfIntSurf");
                    if (bSelf)
                        continue;
                }
                pzCandidate = zFitted.p;
                break;
            }
            if (pzCandidate == nullptr)
                return 0;
        }
        // Nothing on the face has been changed up to here. A candidate that still intersects
        // itself is dropped, and the face keeps its old surface.
        int bSelf = 1;
        if (st_CheckSelfIntSurf(adTol, dDist, pzCandidate, &bSelf, nullptr) != 0)
            return ax_Fail(acName, 22, "st_CheckSelfIntSurf");
        if (bSelf)
            return 0;
        AX_ELEMENT* pzTSur = nullptr;
        AX_ELEMENT* pzSurfElem = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 31, "ax_GetFaceTSur");
        if (ax_GetTSurSurface(pzTSur, &pzSurfElem) != 0 || pzSurfElem == nullptr)
            return ax_Fail(acName, 32, "ax_GetTSurSurface");
        // The candidate stays owned by one of the holders above and is freed on return. From here
        // on pzSurface, which the caller passed in, may no longer be the face's surface.
        if (ax_ReplaceSurfaceGeometry(pzSurfElem, pzCandidate) != 0)
            return ax_Fail(acName, 33, "ax_ReplaceSurfaceGeometry");
        *pbChanged = 1;
        return 0;
    });
}

// 0 broken; -1 not broken; 1 "NULL pointer"; 2 surface; 3 range; 4
// "invalid input (iNumParam4Break)"; 5 widths; 11 the break; 12 to 14
// allocations; 99.
int st_BreakFace(const double adTol[3], double dDist, AX_ELEMENT* pzFace, const BreakPlan& zPlan, double dRisk,
                 const NewFaces& zOut)
{
    static const char* const acName = "st_BreakFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (zOut.pn == nullptr || zOut.pppzFace == nullptr || zOut.ppbFlag == nullptr || zOut.ppdBox == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *zOut.pn = 0;
        *zOut.pppzFace = nullptr;
        *zOut.ppbFlag = nullptr;
        *zOut.ppdBox = nullptr;
        const int nParam = zPlan.n;
        // Exactly one or two parameters are accepted. The width measurement reads entries 0 and n
        // - 1, so a count of 0 would read before the array.
        if (nParam != 1 && nParam != 2)
            return ax_Fail(acName, 4, "invalid input (iNumParam4Break)");
        double adParam[2] = {zPlan.adParam[0], zPlan.adParam[1]};
        double dMinWidth = 0;
        if (ax_GetTolByIndex(6, &dMinWidth) != 0)
            return ax_Fail(acName, 1, "ax_GetTolByIndex");
        // The larger of tolerance 6 and the model's small-face tolerance applies, so the break
        // does not create faces that count as small. Values of 0.01 and 0.05 give 0.05, and a risk
        // factor of 4 raises that to 0.2.
        double dSmall = -1.0;
        if (ax_GetTol4MergingSmallFace(ax_GetModel(), &dSmall) == 0 && dSmall > dMinWidth)
            dMinWidth = dSmall;
        if (dRisk > 1.0)
            dMinWidth *= dRisk;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 2, "ax_GetFaceSurfGeometryPtr");
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(acName, 3, "gm_GetSurfParamRange");
        double dFirst = 0, dLast = 0;
        // The lambda captures by reference, so a second call measures with whatever adParam holds
        // by then. The widths are those of the surface's full range, not of the face's box.
        auto measure = [&] {
            return st_CalcWidthOfSurfaceRange(adTol, pzSurface, zPlan.iDir, u0, u1, v0, v1, nParam, adParam,
                                              &dFirst, &dLast);
        };
        if (measure() != 0)
            return ax_Fail(acName, 5, "st_CalcWidthOfSurfaceRange");
        if (dFirst < dMinWidth || dLast < dMinWidth) {
            bool bAlt = false;
            if (nParam == 1) {
                // The second candidate moves a single cut away from the self-intersection and
                // widens the strip that holds it. On a range of 0 to 10, moving an upper-side cut
                // from 4 to 5 turns the strip 0 to 4 into 0 to 5.
                if (zPlan.abAlt[0]) {
                    adParam[0] = zPlan.adAlt[0];
                    bAlt = true;
                }
            } else {
                if (dFirst < dMinWidth && zPlan.abAlt[0]) {
                    adParam[0] = zPlan.adAlt[0];
                    bAlt = true;
                }
                if (dLast < dMinWidth && zPlan.abAlt[1]) {
                    adParam[1] = zPlan.adAlt[1];
                    bAlt = true;
                }
                // The plan gives the parameters in rising order, and the break and the strip
                // widths rely on it. A reversed pair is refused and the face is left whole.
                if (adParam[1] < adParam[0])
                    return -1;
            }
            // A replaced parameter changes the strips, so the widths are measured again before the
            // decision below. Without a replacement the first widths still hold.
            if (bAlt && measure() != 0)
                return ax_Fail(acName, 5, "st_CalcWidthOfSurfaceRange");
            const bool bFirstNarrow = dFirst < dMinWidth, bLastNarrow = dLast < dMinWidth;
            // The repair can cut away and regrow only one end. With both strips too narrow there
            // is nothing left to try, and the face stays unbroken.
            if (bFirstNarrow && bLastNarrow)
                return -1;
            if (bFirstNarrow || bLastNarrow) {
                int bChanged = 0;
                // The narrow strip's own width goes along, as the length of the extension is
                // derived from it. A failed repair is only warned about.
                if (st_FixSelfIntersectionByTrimAndExtendBaseSurface(adTol, dDist, pzFace, pzSurface, zPlan.iDir,
                                                                     nParam, adParam, bFirstNarrow ? 1 : 0,
                                                                     bFirstNarrow ? dFirst : dLast, &bChanged) != 0)
                    ax_Warn(acName, 0, "st_FixSelfIntersectionByTrimAndExtendBaseSurface");
                // -1 is returned even after a successful repair: the surface may have been
                // replaced, but the face is still the same single face and no new ones exist.
                return -1;
            }
        }
        int nFace = 0;
        CallocHolder<AX_ELEMENT*> zFaces;
        // Parameters go to one direction only; the other gets a count of 0 and a null array. The
        // two direction tests in the call have to agree with these counts.
        const int nU = zPlan.iDir == 0 ? nParam : 0;
        const int nV = zPlan.iDir == 0 ? 0 : nParam;
        if (ax_BreakFace4(pzFace, 1, nU, zPlan.iDir == 0 ? adParam : nullptr, nV,
                          zPlan.iDir == 0 ? nullptr : adParam, 1, 1, &nFace, &zFaces.p) != 0)
            return ax_Fail(acName, 11, "ax_BreakFace");
        // No faces came out, so the count stays 0. The caller decides from the count and from the
        // search for the old face, not from this return code.
        if (nFace <= 0 || zFaces.p == nullptr)
            return 0;
        return st_CollectNewFaces(acName, adTol, dDist, nFace, zFaces.p, 12, zOut);
    });
}

// One face of one round. 0; 1 "NULL pointer"; 10 id; 11 surface; 12 the
// check; 21 to 25 and 31 to 33 the steps; 99.
int st_AvoidSelfIntSurfaceByBreak(const double adTol[3], double dDist, AX_ELEMENT** ppzFace,
                                  const double adGiven[4], int bLoopBreak, int bOpposite, double dRisk,
                                  int* pbBroken, const NewFaces& zOut)
{
    static const char* const acName = "st_AvoidSelfIntSurfaceByBreak";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzFace == nullptr || *ppzFace == nullptr || pbBroken == nullptr || zOut.pn == nullptr ||
            zOut.pppzFace == nullptr || zOut.ppbFlag == nullptr || zOut.ppdBox == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbBroken = 0;
        *zOut.pn = 0;
        *zOut.pppzFace = nullptr;
        *zOut.ppbFlag = nullptr;
        *zOut.ppdBox = nullptr;
        AX_ELEMENT* pzFace = *ppzFace;
        int32_t iId = 0;
        // The id is read before anything is broken. It is the only way to look the face up
        // afterwards, when pzFace itself may no longer be usable.
        if (ax_getidx(pzFace, &iId) != 0)
            return ax_Fail(acName, 10, "ax_getidx");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
        double adPts[4] = {0, 0, 0, 0};
        if (adGiven != nullptr) {
            // Points from the caller or from an earlier round are taken as they are, without
            // another check. They must belong to the surface the face has now.
            std::copy(adGiven, adGiven + 4, adPts);
        } else {
            int bSelf = 0;
            if (st_CheckSelfIntSurf(adTol, dDist, pzSurface, &bSelf, adPts) != 0)
                return ax_Fail(acName, 12, "st_CheckSelfIntSurf");
            if (!bSelf)
                return 0;
        }
        double adBox[4];
        st_SortBox(adPts, adBox);
        PolylineCache zPoly;
        int bOutside = 0;
        if (st_IsSelfIntPortionOutsideOfFace(adTol, pzFace, adBox, &bOutside, &zPoly) != 0)
            return ax_Fail(acName, 21, "st_IsSelfIntPortionOutsideOfFace");
        BreakPlan zPlan;
        if (!bOutside) {
            // The self-intersection reaches the face, so breaking beside it is no option. The two
            // optional steps are tried in turn, the second only if the first left the plan empty.
            // With both switched off the face is returned unchanged.
            if (bLoopBreak &&
                st_CalcParamToBreakSelfIntLoopOnSelfIntSurface(adTol, dDist, adPts, pzFace, &zPlan) != 0)
                return ax_Fail(acName, 31, "st_CalcParamToBreakSelfIntLoopOnSelfIntSurface");
            if (zPlan.n == 0 && bOpposite &&
                st_CalcParamToCleanIntOfOppositeBoundaryCurves(adTol, dDist, adPts, pzFace, &zPlan) != 0)
                return ax_Fail(acName, 32, "st_CalcParamToCleanIntOfOppositeBoundaryCurves");
            if (zPlan.n == 0)
                return 0;
        } else {
            int bOverlapped = 0;
            if (st_IsSurfOverlapped(adTol, dDist, pzSurface, &bOverlapped) != 0)
                return ax_Fail(acName, 22, "st_IsSurfOverlapped");
            // Halving the face comes first for an overlapped surface, because it needs no loop
            // crossings. Only when the division does nothing are the crossings worked out.
            if (bOverlapped) {
                if (st_DivideOverlappedFace(adTol, dDist, pzFace, pbBroken, zOut) != 0)
                    return ax_Fail(acName, 23, "st_DivideOverlappedFace");
                if (*pbBroken) {
                    *ppzFace = nullptr;
                    return 0;
                }
            }
            int abFound[4];
            double adCross[4];
            if (st_CalcIntParamOfLoop(adTol, pzFace, adBox, zPoly.n, zPoly.apz, abFound, adCross) != 0)
                return ax_Fail(acName, 24, "st_CalcIntParamOfLoop");
            const int iRc = st_DetermineParameter4Break(adTol, dDist, pzFace, pzSurface, adBox, abFound, adCross,
                                                        &zPlan);
            if (iRc > 0)
                return ax_Fail(acName, 25, "st_DetermineParameter4Break");
            if (iRc < 0 || zPlan.n == 0)
                return 0;
        }
        const int iRc = st_BreakFace(adTol, dDist, pzFace, zPlan, dRisk, zOut);
        AX_ELEMENT* pzFound = nullptr;
        int32_t nKeep = 0;
        // The number of error records is taken after the break and before the search. That lets
        // the clearing below remove just what the search adds.
        erGetNum(&nKeep);
        // The search runs whatever st_BreakFace returned, since even a failed break may have used
        // up the face. Nulling *ppzFace tells the caller not to keep the old handle.
        if (ax_ckfcid(iId, &pzFound) != 0 || pzFound != pzFace) {
            // Not finding the face is the expected sign that it was broken:
            // drop the search's records, keep those of the break.
            erClearTo(nKeep);
            *ppzFace = nullptr;
        }
        if (iRc < 0)
            return 0;
        if (iRc > 0)
            return ax_Fail(acName, 33, "st_BreakFace");
        // One new face alone is not reported as broken here. The caller still notices it if the
        // search above no longer found the old face, because *ppzFace is null then.
        if (*zOut.pn > 1) {
            *pbBroken = 1;
            *ppzFace = nullptr;
        }
        return 0;
    });
}

void st_FreeArray(void* pv)
{
    // pv is this function's own copy, so its address has the void** type that ax_free needs. The
    // caller's pointer is not cleared, which is why the round loop declares its pointers anew for
    // each face.
    if (pv != nullptr)
        ax_free(&pv);
}

struct WorkEntry {
    // adBox holds the two unsorted UV points and counts only with bBox set. Without it the face's
    // surface is checked for a self-intersection first.
    AX_ELEMENT* pzFace;
    int bBox;
    double adBox[4];
};

} // namespace

int ax_AvoidSelfIntSurfaceByBreak2(const double adTol[3], double dThreshold, AX_ELEMENT** ppzFace,
                                   const double adParam[4], int iStyle, int iOption, int* pbDone, int* pnFace,
                                   AX_ELEMENT*** papzFace)
{
    static const char* const acName = "ax_AvoidSelfIntSurfaceByBreak2";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The outputs are emptied before the arguments are tested, so a caller sees no faces after
        // an early failure. Each of the three may be null; only adTol and the face are required.
        if (pbDone != nullptr)
            *pbDone = 0;
        if (pnFace != nullptr)
            *pnFace = 0;
        if (papzFace != nullptr)
            *papzFace = nullptr;
        if (adTol == nullptr || ppzFace == nullptr || *ppzFace == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // This bounds how many times a piece may be broken again, not the number of faces, as one
        // round goes through every waiting face.
        enum { kMaxRound = 20 };
        const bool bProe = ax_GetFlagToConvertFromProeToProe(ax_GetModel()) != 0;
        std::vector<WorkEntry> zWork(1, WorkEntry{*ppzFace, adParam != nullptr ? 1 : 0, {0, 0, 0, 0}});
        if (adParam != nullptr)
            std::copy(adParam, adParam + 4, zWork[0].adBox);
        std::vector<AX_ELEMENT*> zResult;
        bool bChanged = false;
        for (int iRound = 0; iRound < kMaxRound && !zWork.empty(); ++iRound) {
            std::vector<WorkEntry> zNext;
            for (const WorkEntry& e : zWork) {
                double dRisk = -1.0;
                // The extra test starts with the third round and needs the model's flag. A risky
                // face gets the factor 4 on its minimum strip width, which makes further narrow
                // breaks less likely. The -1.0 means no factor, since st_BreakFace applies only
                // values above 1.
                if (iRound >= 2 && bProe) {
                    int bRisky = 0;
                    if (st_IsRiskyFaceForLoopSelfInt(adTol, e.pzFace, &bRisky) != 0)
                        ax_Warn(acName, 0, "st_IsRiskyFaceForLoopSelfInt");
                    else if (bRisky)
                        dRisk = 4.0;
                }
                // The step may null the handle it gets, so it works on a copy. The entry keeps the
                // original for the case that the face survives.
                AX_ELEMENT* pzFace = e.pzFace;
                int bBroken = 0, nNew = 0;
                AX_ELEMENT** apzNew = nullptr;
                int* abFlag = nullptr;
                double* adBox = nullptr;
                const NewFaces zOut{&nNew, &apzNew, &abFlag, &adBox};
                if (st_AvoidSelfIntSurfaceByBreak(adTol, dThreshold, &pzFace, e.bBox ? e.adBox : nullptr, iStyle,
                                                  iOption, dRisk, &bBroken, zOut) != 0)
                    ax_Warn(acName, 0, "st_AvoidSelfIntSurfaceByBreak");
                // A null handle counts as a change even without bBroken, and even after an error,
                // because the old face was not found again. Then the new faces, if there are any,
                // take its place.
                if (bBroken || pzFace == nullptr) {
                    bChanged = true;
                    for (int i = 0; i < nNew && apzNew != nullptr; ++i) {
                        if (apzNew[i] == nullptr)
                            continue;
                        if (abFlag != nullptr && abFlag[i]) {
                            // Only flagged faces are queued. Of three new faces with one flag set,
                            // two go to the results and one to the next round. Its four points are
                            // copied now, as the array is freed at the end of this pass.
                            WorkEntry zEntry{apzNew[i], 1, {0, 0, 0, 0}};
                            std::copy(adBox + 4 * i, adBox + 4 * i + 4, zEntry.adBox);
                            zNext.push_back(zEntry);
                        } else {
                            zResult.push_back(apzNew[i]);
                        }
                    }
                } else {
                    // An unbroken face goes to the results and is not tried again. That covers
                    // faces without a self-intersection, those with no usable plan and those whose
                    // step failed.
                    zResult.push_back(e.pzFace);
                }
                st_FreeArray(apzNew);
                st_FreeArray(abFlag);
                st_FreeArray(adBox);
            }
            zWork.swap(zNext);
        }
        // Faces still intersecting themselves after the last round are
        // still faces of the body: the caller must see them.
        for (const WorkEntry& e : zWork)
            zResult.push_back(e.pzFace);
        // Nothing was broken, so the caller's handle stays valid and the outputs keep their empty
        // values. A face that only had its surface replaced ends here as well.
        if (!bChanged)
            return 0;
        *ppzFace = nullptr;
        if (pbDone != nullptr)
            *pbDone = 1;
        if (pnFace != nullptr) {
            // The list is handed out only together with its count. With papzFace null the count is
            // still given, and with no faces the list stays null beside a count of 0. The array is
            // the caller's to free.
            if (papzFace != nullptr && !zResult.empty()) {
                void* pv = nullptr;
                if (ax_calloc(zResult.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                    return ax_Fail(acName, 12, "ax_calloc");
                std::copy(zResult.begin(), zResult.end(), static_cast<AX_ELEMENT**>(pv));
                *papzFace = static_cast<AX_ELEMENT**>(pv);
            }
            *pnFace = static_cast<int>(zResult.size());
        }
        return 0;
    });
}
