/*
 * Closes the gap between an edge curve and its one or two surfaces by extending the surfaces. One
 * UvcGap record is filled for each UV curve of the edge; the records feed st_ExtendSurface and
 * then the comparison of old and new gaps. When two surfaces still miss the curve, the curve is
 * recomputed on them and validated. Accepted results enter the model in a fixed order: curve,
 * surfaces, boundary flags, end vertices. A return of 0 also covers edges left alone, which the
 * outcome parameter tells apart.
 */
#include "vuq_heal/primitives/edge_repair/hl_RecoverGapByExtention5.h"
#include "vuq_heal/primitives/edge_repair/hl_FreeRecords.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_HandleEdgeSurfaceGapInHeal.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/gm_CalcTerminalMovement.h"
#include "vuq_geometry/check/routine_entry/gm_CheckPntOutOfBnd.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOn2Surf.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfCorner.h"
#include "vuq_geometry/interface/utility/gm_ProjectPntOntoSrf.h"
#include "vuq_heal/primitives/edge_repair/hl_ApproximateTinyCurveIntoLine.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge2.h"
#include "vuq_heal/primitives/edge_repair/hl_RefineEdgeStartEndVertex.h"
#include "vuq_heal/primitives/edge_repair/hl_ValidateReplacingEdgeGeom.h"
#include "vuq_heal/primitives/edge_repair/st_ExtendSurface.h"
#include "vuq_intersect/recalculation/int_ReCalcInt2Srf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "hl_RecoverGapByExtention5";

using Curve = hl::NewCurve;
using Surface = hl::NewSurface;
using hl::List;

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// A flag from 1 to 4 names one side of the surface: 1 v-min, 2 v-max, 3 u-min, 4 u-max. The other
// values in use here, such as -1 (unknown), 0 (on no side), 5 and 6 (two opposite sides), give
// false, so a true result may index the side tables below.
bool st_OnSide(int iFlag) { return iFlag >= 1 && iFlag <= 4; }

// What the recovery knows of one UV curve of the edge.
struct UvcGap {
    AX_ELEMENT* pzUvc = nullptr;
    int iBnd = -1;
    // Set only in boundary mode 0, for a curve whose stored flag was 0 and is worked out again.
    bool bOriginallyNonBoundary = false;
    // Null when UV-3D is off or its preparation failed; st_Reference then falls back to the edge
    // curve.
    NW_CURVE* pzUv3d = nullptr;
    AX_ELEMENT* pzSurfaceElement = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    double adUv[2] = {0, 0};
    double dGap = 0.0;
    // Curve parameter that belongs to dGap, used to find the worst point again when the side is
    // rechecked.
    double dGapParam = 0.0;
    // Sides in the order u-min, u-max, v-min, v-max that an end of the reference curve projects
    // onto while lying off the edge curve's end; handed to st_ExtendSurface.
    int aiForced[4] = {0, 0, 0, 0};
    bool bOnBoundary = false;
    // Loop neighbours that are on a side and off the present surface; the extended surface has to
    // reach them too.
    std::vector<AX_ELEMENT*> vAdjacent;
};

// The gap between the reference curve and the UV curve's surface.
int st_CheckGapBetweenSurfAndRefCurve(const double adTol[3], double T, NW_CURVE* pzEdgeCurve, NW_CURVE* pzRef,
                                      int bVertex, int bUv3d, UvcGap& z)
{
    static const char* const acName = "st_CheckGapBetweenSurfAndRefCurve";
    NW_CURVE* pz2D = nullptr;
    bool bCached = false;
    // A stored gap is used only without UV-3D. With UV-3D the reference can be the curve of the
    // other face, so a gap stored for the edge curve would belong to a different pair.
    if (!bUv3d) {
        int iStatus = 0;
        if (ax_GetUvc2DCurveGeometryPtr(z.pzUvc, &iStatus, &pz2D) != 0)
            return ax_Fail(acName, 1, "ax_GetUvc2DCurveGeometryPtr");
        if (iStatus != 1)
            pz2D = nullptr;
        int bFound = 0;
        double d1 = 0, d2 = 0, d3 = 0;
        if (ax_GetEdgeSurfaceGapInHeal(z.pzUvc, &bFound, &d1, &d2, &d3, &z.dGap) != 0)
            return ax_Fail(acName, 12, "ax_GetEdgeSurfaceGapInHeal");
        if (bFound) {
            z.dGapParam = d1;
            bCached = true;
        }
    }
    if (!bCached) {
        double adEndUv[2] = {0, 0};
        // Two measures run one after the other. The first must succeed. The second, when it
        // succeeds, writes dGap again together with the parameter of the worst point; when it
        // fails, its error is cleared and dGapParam stays 0.
        if (gm_CheckCurveSurfMaxGap3_opt(adTol, T, -1.0, pzRef, z.pzSurface, pz2D, 0, z.adUv, 0, &z.dGap, adEndUv) !=
            0)
            return ax_Fail(acName, 13, "gm_CheckCurveSurfMaxGap3_opt");
        double dParam = 0.0, adAt[2] = {0, 0};
        if (gm_CheckCurveSurfMaxGap3(adTol, -1.0, -1.0, pzRef, z.pzSurface, z.adUv, 0, &z.dGap, &dParam, adAt,
                                     nullptr) == 0)
            z.dGapParam = dParam;
        else
            erClear();
        // Gaps up to T are not stored, so a later call without UV-3D measures them again, while a
        // larger gap is found by the lookup above and skips both measures.
        if (!bUv3d && z.dGap > T &&
            ax_SetEdgeSurfaceGapInHeal(z.pzUvc, z.dGapParam, adAt[0], adAt[1], z.dGap, nullptr) != 0)
            return ax_Fail(acName, 14, "ax_SetEdgeSurfaceGapInHeal");
        if (bUv3d && z.dGap < T) {
            // The curves may agree inside and come apart at an end beyond a side.
            double dUvTol = 0.0;
            if (ax_GetModelUVTolerance(ax_GetModel(), 0, &dUvTol) != 0)
                return ax_Fail(acName, 21, "ax_GetModelUVTolerance");
            double r0 = 0, r1 = 0, t0 = 0, t1 = 0;
            if (ac_GetNbcParamRange(pzRef, &r0, &r1) != 0 || ac_GetNbcParamRange(pzEdgeCurve, &t0, &t1) != 0)
                return ax_Fail(acName, 22, "ac_GetNbcParamRange");
            double uMin = 0, uMax = 1, vMin = 0, vMax = 1;
            if (gn_GetSurfParamRange(z.pzSurface, &uMin, &uMax, &vMin, &vMax) != 0)
                return ax_Fail(acName, 23, "gn_GetSurfParamRange");
            for (int iEnd = 0; iEnd < 2; ++iEnd) {
                double adRef[3], adOwn[3];
                if (ax_gtptvc(adTol, 0, iEnd == 0 ? r0 : r1, pzRef, adRef, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 24, "ax_gtptvc");
                if (ax_gtptvc(adTol, 0, iEnd == 0 ? t0 : t1, pzEdgeCurve, adOwn, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 25, "ax_gtptvc");
                const double dEnd = st_Dist(adRef, adOwn);
                // Here the curve is close to the surface as a whole, so only its ends are in
                // question. With T = 0.001, ends 0.0005 apart are passed over, and ends 0.02 apart
                // go on to the projection.
                if (!(dEnd > T))
                    continue;
                double adFoot[3], adFootUv[2] = {0, 0}, dDist = 0.0;
                int iStatus = 0;
                if (gm_ProjectPntOntoSrf(adTol, -1.0, z.pzSurface, adRef, nullptr, adFoot, adFootUv, &dDist,
                                         &iStatus) != 0)
                    return ax_Fail(acName, 28, "gm_ProjectPntOntoSrf");
                // The foot is scaled to the range 0 to 1 before the UV tolerance is applied. With
                // u from 2 to 6, a foot at 5.99 gives 0.9975, which lies on u-max for a tolerance
                // of 0.01. A range without width gives 0.5, the middle, so that no division by
                // zero occurs.
                const double u = uMax > uMin ? (adFootUv[0] - uMin) / (uMax - uMin) : 0.5;
                const double v = vMax > vMin ? (adFootUv[1] - vMin) / (vMax - vMin) : 0.5;
                const int aiSet[4] = {u < dUvTol, u > 1.0 - dUvTol, v < dUvTol, v > 1.0 - dUvTol};
                bool bSet = false;
                // The marks add up over both ends, and a foot in a corner marks two sides at once.
                for (int k = 0; k < 4; ++k)
                    if (aiSet[k]) {
                        z.aiForced[k] = 1;
                        bSet = true;
                    }
                // Raises a gap below T to the end distance, which is above T, so that the caller
                // sees a gap to recover. If both ends qualify, the values of the second one stand.
                if (bSet) {
                    z.dGap = dEnd;
                    z.dGapParam = iEnd == 0 ? r0 : r1;
                }
            }
        }
    }
    // The vertex distances count only when no gap has been found so far. With T = 0.001, a start
    // distance of 0.02 and an end distance of 0.05, the gap becomes 0.05 at t1; equal distances
    // also take t1.
    if (bVertex && z.dGap < T) {
        double adUv[2], dStart = 0.0, dEnd = 0.0;
        if (ax_GetUvcVtxPrm(z.pzUvc, AX_UVC_START_VERTEX, adUv, &dStart) != 0)
            return ax_Fail(acName, 31, "ax_GetUvcVtxPrm");
        if (ax_GetUvcVtxPrm(z.pzUvc, AX_UVC_END_VERTEX, adUv, &dEnd) != 0)
            return ax_Fail(acName, 32, "ax_GetUvcVtxPrm");
        if (dStart > T || dEnd > T) {
            double t0 = 0, t1 = 0;
            if (ac_GetNbcParamRange(pzEdgeCurve, &t0, &t1) != 0)
                return ax_Fail(acName, 33, "ac_GetNbcParamRange");
            z.dGap = std::max(dStart, dEnd);
            z.dGapParam = dStart > dEnd ? t0 : t1;
        }
    }
    return 0;
}

// A UV curve that was not on a side before this recovery keeps its side
// flag only while the reference curve's worst point stays near that side.
int st_RecheckBoundaryForOriginallyNonBoundaryEdge(const double adTol[3], double T10, UvcGap& z, NW_CURVE* pzRef)
{
    static const char* const acName = "st_RecheckBoundaryForOriginallyNonBoundaryEdge";
    // Translates a boundary flag into the side number that ac_GetNbfBndCrv expects: flag 1 asks
    // for side 3 and flag 3 for side 1. Entry 0 is a filler. The caller comes here only with flags
    // 1 to 4, which keeps the lookup in range.
    static const int aiSideOfFlag[5] = {0, 3, 4, 1, 2};
    const int iSide = aiSideOfFlag[z.iBnd];
    double adPoint[3];
    if (ax_gtptvc(adTol, 0, z.dGapParam, pzRef, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 26, "ax_gtptvc");
    NW_CURVE* pzSide = nullptr;
    int bDegenerate = 0;
    if (ac_GetNbfBndCrv(z.pzSurface, iSide, &pzSide, &bDegenerate) != 0 || pzSide == nullptr)
        return ax_Fail(acName, 27, "ac_GetNbfBndCrv");
    // A degenerate side gives no usable curve to measure against, so the flag is left as it is.
    if (bDegenerate)
        return 0;
    double adFoot[3], t = 0.0, dDist = 0.0;
    int iEndFlag = 0;
    if (nwCvPrp0(pzSide, adPoint, adFoot, &t, &dDist, &iEndFlag) != 0)
        return ax_Fail(acName, 28, "nwCvPrp0");
    // T10 is ten times the gap tolerance. With T = 0.001, a worst point 0.008 from the side keeps
    // the flag, while one 0.03 away goes on to the test for lying outside.
    if (dDist <= T10)
        return 0;
    int32_t bOut = 0;
    double dSigned = 0.0;
    if (gm_CheckPntOutOfBnd(adTol[2], adPoint, adFoot, t, z.iBnd, z.pzSurface, &bOut, &dSigned) != 0)
        return ax_Fail(acName, 29, "gm_CheckPntOutOfBnd");
    // A distant point clears the flag only if it is also out of bounds. The record is changed
    // together with the model, because the caller tests iBnd again right afterwards and passes it
    // on to the extension.
    if (bOut && dDist > T10) {
        if (ax_SetUvcBndFlag(z.pzUvc, 0) != 0)
            return ax_Fail(acName, 30, "ax_SetUvcBndFlag");
        z.iBnd = 0;
    }
    return 0;
}

// A non-degenerate UV curve alone on a side whose edge is bad and off the
// surface.
int st_IsFullBndUvcWithGap(const double adTol[3], AX_ELEMENT* pzUvc, bool* pb)
{
    static const char* const acName = "st_IsFullBndUvcWithGap";
    *pb = false;
    int iDegen = 0, iBnd = -1;
    if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
        return ax_Fail(acName, 1, "ax_GetUvcCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    if (ax_GetUvcBndFlag(pzUvc, &iBnd) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcBndFlag");
    if (!st_OnSide(iBnd))
        return 0;
    double dTol11 = 0.0;
    if (ax_GetTolByIndex(11, &dTol11) != 0)
        return ax_Fail(acName, 12, "ax_GetTolByIndex");
    // The same rule by which the entry picks T for a negative dTol, so neighbours and the edge
    // itself are judged alike in that case.
    const double dTol = std::max(dTol11, adTol[2]);
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 13, "ax_GetUvcEdge");
    int bBad = 0;
    if (hl_IsBadEdge2(adTol, dTol, pzEdge, &bBad) != 0)
        return ax_Fail(acName, 14, "hl_IsBadEdge2");
    // Both conditions must hold: the edge is reported bad, and its curve is farther than dTol from
    // this surface. The gap is therefore measured only for bad edges.
    if (bBad != 1)
        return 0;
    NW_CURVE* pzCurve = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    double adUv[2] = {0, 0};
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 21, "ax_GetEdgeGeometryPtr");
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 22, "ax_GetUvcSurfaceGeometryPtr");
    if (ax_GetUvcStartVtxPrm(pzUvc, adUv) != 0)
        return ax_Fail(acName, 23, "ax_GetUvcStartVtxPrm");
    double dGap = 0.0;
    if (gm_CheckCurveSurfMaxGap3(adTol, -1.0, -1.0, pzCurve, pzSurface, adUv, 0, &dGap, nullptr, nullptr, nullptr) !=
        0)
        return ax_Fail(acName, 24, "gm_CheckCurveSurfMaxGap3");
    *pb = dGap > dTol;
    return 0;
}

// Collects the neighbours that st_VerifyExtensionResult later holds the extended surface to. A
// missing neighbour, or the curve itself in a loop of one, is passed over. When previous and next
// are the same curve, it is entered twice and simply checked twice. The first failing call ends
// the search, possibly with one neighbour already stored, which is why the caller clears the list
// on failure.
int st_CheckAdjacentFullBndUvcWithGap(const double adTol[3], UvcGap& z)
{
    static const char* const acName = "st_CheckAdjacentFullBndUvcWithGap";
    AX_ELEMENT *pzPrev = nullptr, *pzNext = nullptr;
    if (ax_GetUvcPrevInLoop(z.pzUvc, &pzPrev) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcPrevInLoop");
    if (ax_GetUvcNextInLoop(z.pzUvc, &pzNext) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcNextInLoop");
    for (AX_ELEMENT* pz : {pzPrev, pzNext}) {
        if (pz == nullptr || pz == z.pzUvc)
            continue;
        bool b = false;
        if (const int iRc = st_IsFullBndUvcWithGap(adTol, pz, &b))
            return iRc;
        if (b && z.vAdjacent.size() < 2)
            z.vAdjacent.push_back(pz);
    }
    return 0;
}

// Chooses the curve that a gap is measured against. With UV-3D and two UV curves, v[0] is measured
// against the UV-3D curve of v[1] and the reverse, so the gap tells how far the two faces are
// apart. In the remaining cases, also when the partner has no UV-3D curve, it is the edge curve.
// The index 1 - i depends on the size test before it.
NW_CURVE* st_Reference(int bUv3d, NW_CURVE* pzEdgeCurve, const std::vector<UvcGap>& v, size_t i)
{
    if (bUv3d && v.size() == 2 && v[1 - i].pzUv3d != nullptr)
        return v[1 - i].pzUv3d;
    return pzEdgeCurve;
}

// Whether the extended surfaces close the gaps better than the old ones.
int st_VerifyExtensionResult(const double adTol[3], double T, int iBoundaryMode, int bUv3d, int bBoundaryCare,
                             NW_CURVE* pzEdgeCurve, const std::vector<UvcGap>& v, NF_SURFACE* const apzExt[2],
                             const int abExt[2], int* pbOk, int* pbRecalc)
{
    static const char* const acName = "st_VerifyExtensionResult";
    *pbOk = 0;
    *pbRecalc = 0;
    double adNew[2] = {0, 0};
    double dOldSum = 0.0, dNewSum = 0.0, dOldMax = 0.0, dNewMax = 0.0;
    for (size_t i = 0; i < v.size(); ++i) {
        // A surface that was not extended keeps its old gap and adds the same amount to both sums.
        adNew[i] = v[i].dGap;
        if (abExt[i]) {
            double adUv[2] = {v[i].adUv[0], v[i].adUv[1]};
            if (gm_CheckCurveSurfMaxGap3(adTol, T, -1.0, st_Reference(bUv3d, pzEdgeCurve, v, i), apzExt[i], adUv, 0,
                                         &adNew[i], nullptr, nullptr, nullptr) != 0)
                return ax_Fail(acName, 26, "gm_CheckCurveSurfMaxGap3");
        }
        dOldSum += v[i].dGap;
        dNewSum += adNew[i];
        dOldMax = std::max(dOldMax, v[i].dGap);
        dNewMax = std::max(dNewMax, adNew[i]);
    }
    // The sum of the gaps must drop by at least adTol[0]. With adTol[0] = 1e-6, going from 0.05 +
    // 0 to 0.01 + 0 passes, while an unchanged sum is refused. One gap may grow as long as the
    // other shrinks by more.
    if (dNewSum + adTol[0] > dOldSum)
        return 0;
    double dTol0 = 0.0, dTol11 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(11, &dTol11) != 0)
        return ax_Fail(acName, 27, "ax_GetTolByIndex");
    const double U = std::max(dTol0, dTol11);
    bool bAnyOnBoundary = false;
    for (const UvcGap& z : v)
        bAnyOnBoundary = bAnyOnBoundary || z.bOnBoundary;
    // Where a curve lies on a side, a mere improvement is not enough: the larger new gap must also
    // be within U, the larger of the two model tolerances.
    if (bBoundaryCare && bAnyOnBoundary && dNewMax > U)
        return 0;
    // An old gap that was already below dTol0 is worth a change only if the new one gets down to
    // adTol[2]. With adTol[2] = 0.001 and dTol0 = 0.01, going from 0.008 to 0.002 is refused here,
    // while going from 0.05 to 0.002 is let through.
    if (dOldMax < dTol0 && dOldMax > adTol[2] && dNewMax > adTol[2])
        return 0;
    if (bBoundaryCare) {
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].bOnBoundary)
                continue;
            // The neighbours were off the old surface when they were collected. One that stays
            // farther than adTol[2] from the extended surface refuses the whole extension, since
            // this edge would then be closed beside one that is still open.
            for (AX_ELEMENT* pzAdj : v[i].vAdjacent) {
                NW_CURVE* pzCurve = nullptr;
                if (ax_GetUvc3DCurveGeometryPtr(pzAdj, &pzCurve) != 0 || pzCurve == nullptr)
                    return ax_Fail(acName, 41, "ax_GetUvc3DCurveGeometryPtr");
                double adUv[2] = {0, 0};
                if (ax_GetUvcStartVtxPrm(pzAdj, adUv) != 0)
                    return ax_Fail(acName, 42, "ax_GetUvcStartVtxPrm");
                double dGap = 0.0;
                if (gm_CheckCurveSurfMaxGap3(adTol, -1.0, -1.0, pzCurve, apzExt[i], adUv, 0, &dGap, nullptr, nullptr,
                                             nullptr) != 0)
                    return ax_Fail(acName, 43, "gm_CheckCurveSurfMaxGap3");
                if (dGap > adTol[2])
                    return 0;
            }
        }
    }
    *pbOk = 1;
    // A recomputation needs two surfaces to intersect and mode 1 or 2. It is asked for when a gap
    // above adTol[2] remains. With UV-3D the gaps may have been measured against the UV-3D curves,
    // so small gaps do not yet prove that the edge curve itself lies on both surfaces, and this is
    // checked separately.
    if (v.size() == 2 && (iBoundaryMode == 1 || iBoundaryMode == 2)) {
        if (dNewMax > adTol[2]) {
            *pbRecalc = 1;
        } else if (bUv3d) {
            int bOn = 0;
            if (gm_CheckCurveOn2Surf2(adTol, adTol[2], pzEdgeCurve, apzExt[0], apzExt[1], v[0].adUv, v[1].adUv,
                                      &bOn) != 0)
                return ax_Fail(acName, 44, "gm_CheckCurveOn2Surf2");
            *pbRecalc = bOn ? 0 : 1;
        }
    }
    return 0;
}

// The edge curve recomputed on the extended surfaces, with a looser
// fitting tolerance when the first try finds nothing. 0 (a new curve or
// none); -1 to -4 no usable curve; 32 the recomputation; 70 model
// tolerance 0.
int st_RecalcIntersectionByExtendedSurface(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* const apzExt[2],
                                           const std::vector<UvcGap>& v, Curve* pzNew, Surface azNew[2])
{
    static const char* const acName = "st_RecalcIntersectionByExtendedSurface";
    // Each try drops the curve of the try before, and the holders take over both returned surfaces
    // before the result is looked at, so they are freed on failure too. A curve that comes with a
    // nonzero result is discarded.
    auto recompute = [&](const double* adT, int bFit) {
        pzNew->Reset();
        NF_SURFACE *pz1 = nullptr, *pz2 = nullptr;
        const int iRc = int_ReCalcInt2Srf2(adT, -1.0, pzCurve, apzExt[0], apzExt[1], v[0].adUv, v[1].adUv, bFit,
                                           &pzNew->p, &pz1, &pz2);
        azNew[0].Reset(pz1);
        azNew[1].Reset(pz2);
        if (iRc != 0)
            pzNew->Reset();
        return iRc;
    };
    double F = adTol[2];
    int iRc = recompute(adTol, 1);
    if (iRc > 0)
        return ax_Fail(acName, 32, "int_ReCalcInt2Srf2");
    if (iRc < 0) {
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 70, "ax_GetTolByIndex");
        // H, half of the model tolerance, is the loosest value tried. If adTol[2] already reaches
        // it, there is no room for a second try.
        const double H = 0.5 * dTol0;
        if (adTol[2] >= H)
            return -1;
        // With adTol[2] = 0.001 and dTol0 = 0.02, H is 0.01 and the tries run at 0.0033 and then
        // at 0.01, since 3.3 times 0.0033 would pass H. The minimum makes the last try fall
        // exactly on H, which ends the loop.
        do {
            F = std::min(3.3 * F, H);
            // Only the third tolerance is loosened; the tries here also run with bFit 0, unlike
            // the first one.
            const double adLoose[3] = {adTol[0], adTol[1], F};
            iRc = recompute(adLoose, 0);
            if (iRc > 0)
                return ax_Fail(acName, 32, "int_ReCalcInt2Srf2");
        } while (iRc < 0 && F < H);
        if (iRc < 0) {
            erClear();
            return -2;
        }
    }
    // Success without a curve is allowed: the caller then keeps the old edge curve and goes on.
    if (pzNew->p == nullptr)
        return 0;
    // The check does not follow a far loosened fit. If the curve was found at F = 0.01 with
    // adTol[2] = 0.001, it must still lie within 0.002 of both surfaces.
    F = std::min(F, 2.0 * adTol[2]);
    // Tests the curve against the surfaces that the caller would install: the recomputed one where
    // there is one, otherwise the extended one.
    NF_SURFACE* apzOn[2] = {azNew[0].p != nullptr ? azNew[0].p : apzExt[0],
                            azNew[1].p != nullptr ? azNew[1].p : apzExt[1]};
    int bOn = 0;
    if (gm_CheckCurveOn2Surf2(adTol, F, pzNew->p, apzOn[0], apzOn[1], v[0].adUv, v[1].adUv, &bOn) != 0) {
        erClear();
        return -3;
    }
    return bOn ? 0 : -4;
}

// Installs a surface into its element and keeps the edges that lie alone
// on a side of the surface on that side, unless the side's corners moved.
int st_ReplaceSurfaceGeometry(const double adTol[3], AX_ELEMENT* pzSurfaceElement, NF_SURFACE* pzNew, int bKeepFull)
{
    static const char* const acName = "st_ReplaceSurfaceGeometry";
    // Sides u-min, u-max, v-min, v-max; corners 0 (u-min, v-min), 1
    // (u-max, v-min), 2 (u-min, v-max), 3 (u-max, v-max).
    static const int aaiCorner[4][2] = {{0, 2}, {1, 3}, {0, 1}, {2, 3}};
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetSurfTSur(pzSurfaceElement, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 10, "ax_GetSurfTSur");
    // For each side, the id of the one edge that lies on it, 0 when there is none, or -1 when
    // there are several. Only positive entries are candidates for keeping.
    int aiSide[4] = {0, 0, 0, 0};
    bool bAnyKept = false;
    AX_ELEMENT* pzFace = nullptr;
    // Flags and corners have to be collected before the replacement, which overwrites the old
    // geometry and is followed by a new computation of the flags.
    if (bKeepFull) {
        if (ax_GetTSurFirstFace(pzTSur, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 11, "ax_GetTSurFirstFace");
        NF_SURFACE* pzOld = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzOld) != 0 || pzOld == nullptr)
            return ax_Fail(acName, 12, "ax_GetTSurGeometryPtr");
        AX_ELEMENT* pzLoop = nullptr;
        List<AX_ELEMENT*> zUvc;
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr ||
            ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &zUvc.n, &zUvc.p) != 0)
            return ax_Fail(acName, 13, "ax_GetFaceFirstOuterLoop");
        static const int aiSideOfFlag[5] = {-1, 2, 3, 0, 1};
        for (int i = 0; i < zUvc.n; ++i) {
            int iDegen = 0, iBnd = -1;
            AX_ELEMENT* pzEdge = nullptr;
            int32_t iId = 0;
            if (ax_GetUvcCurveDegenFlag(zUvc.p[i], &iDegen) != 0 || ax_GetUvcBndFlag(zUvc.p[i], &iBnd) != 0 ||
                ax_GetUvcEdge(zUvc.p[i], &pzEdge) != 0 || pzEdge == nullptr || ax_getidx(pzEdge, &iId) != 0)
                return ax_Fail(acName, 13, "ax_GetUvcBndFlag");
            if (iDegen == 1 || !st_OnSide(iBnd))
                continue;
            int& iSlot = aiSide[aiSideOfFlag[iBnd]];
            // The first curve on a side stores its edge id and a further one turns it into -1: 0
            // becomes 17, then -1, and stays -1. A side shared by several edges is thereby left to
            // the computed flags.
            iSlot = iSlot == 0 ? iId : -1;
        }
        for (int k = 0; k < 4; ++k)
            bAnyKept = bAnyKept || aiSide[k] > 0;
        if (bAnyKept) {
            double dTol0 = 0.0;
            if (ax_GetTolByIndex(0, &dTol0) != 0)
                return ax_Fail(acName, 20, "ax_GetTolByIndex");
            double aadOld[4][3], aadNew[4][3];
            if (gm_GetNbfCorner(pzOld, aadOld) != 0)
                return ax_Fail(acName, 21, "gm_GetNbfCorner");
            if (gm_GetNbfCorner(pzNew, aadNew) != 0)
                return ax_Fail(acName, 22, "gm_GetNbfCorner");
            bAnyKept = false;
            for (int k = 0; k < 4; ++k) {
                if (aiSide[k] <= 0)
                    continue;
                // Both end corners of a side must stay within dTol0. If only corner 1 moves, u-max
                // and v-min are given up, while u-min and v-max can still be kept.
                for (int c : aaiCorner[k])
                    if (st_Dist(aadOld[c], aadNew[c]) > dTol0)
                        aiSide[k] = 0;
                bAnyKept = bAnyKept || aiSide[k] > 0;
            }
        }
    }
    if (ax_ReplaceSurfaceGeometry(pzSurfaceElement, pzNew) != 0)
        return ax_Fail(acName, 32, "ax_ReplaceSurfaceGeometry");
    // Has to follow the replacement, since the flags depend on the new geometry, and has to
    // precede the loop below, which would otherwise have its kept flags overwritten.
    if (ax_SetBoundaryFlagToTSur(adTol, pzTSur) != 0)
        return ax_Fail(acName, 35, "ax_SetBoundaryFlagToTSur");
    if (!bKeepFull || !bAnyKept)
        return 0;
    // The loop and its curves are read again, so nothing below depends on pointers taken before
    // the replacement.
    AX_ELEMENT* pzLoop = nullptr;
    List<AX_ELEMENT*> zUvc;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr ||
        ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &zUvc.n, &zUvc.p) != 0)
        return ax_Fail(acName, 13, "ax_GetFaceFirstOuterLoop");
    for (int i = 0; i < zUvc.n; ++i) {
        int iDegen = 0;
        AX_ELEMENT* pzEdge = nullptr;
        int32_t iId = 0;
        if (ax_GetUvcCurveDegenFlag(zUvc.p[i], &iDegen) != 0 || ax_GetUvcEdge(zUvc.p[i], &pzEdge) != 0 ||
            pzEdge == nullptr || ax_getidx(pzEdge, &iId) != 0)
            return ax_Fail(acName, 13, "ax_GetUvcEdge");
        if (iDegen == 1)
            continue;
        // If edge 17 is kept on u-min alone, its curves get 3; if it is kept on both u-min and
        // u-max, as on a surface closed in u, they get 6, and 5 is the same for v. A
        // non-degenerate curve whose edge is on no kept side gets -1, which the entry takes as
        // unknown and works out again.
        int iFlag = -1;
        if (iId == aiSide[0])
            iFlag = iId == aiSide[1] ? 6 : 3;
        else if (iId == aiSide[1])
            iFlag = 4;
        else if (iId == aiSide[2])
            iFlag = iId == aiSide[3] ? 5 : 1;
        else if (iId == aiSide[3])
            iFlag = 2;
        if (ax_SetUvcBndFlag(zUvc.p[i], iFlag) != 0)
            return ax_Fail(acName, 13, "ax_SetUvcBndFlag");
    }
    return 0;
}

}  // namespace

// Runs through measuring, extending, verifying, recomputing if needed, and installing.
// iBoundaryMode sets how far this may go. Mode 0 works out flags of 0 again but neither recomputes
// the curve nor refines the end vertices. Modes 1 and 2 allow both. Mode 3 also tries an
// intersection on the present surfaces when nothing could be extended, and refuses a curve whose
// ends move. Positive results name the failing step; -1 stands for a negative result of the curve
// replacement.
int hl_RecoverGapByExtention5(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int bFreeEdge, int bNarrowPole,
                              int iBoundaryMode, int bVertex, int bUv3d, int bBoundaryCare, int* piOutcome)
{
    if (piOutcome == nullptr || adTol == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *piOutcome = HL_GAP_NOTHING_TO_RECOVER;
    // A dTol of 0 or more is used as given. For a negative one, model tolerance 0.002 and adTol[2]
    // = 0.001 give T = 0.002 and T10 = 0.02.
    double T = dTol;
    if (T < 0.0) {
        double dTol11 = 0.0;
        if (ax_GetTolByIndex(11, &dTol11) != 0)
            return ax_Fail(NAME, 2, "ax_GetTolByIndex");
        T = std::max(dTol11, adTol[2]);
    }
    const double T10 = 10.0 * T;

    List<AX_ELEMENT*> zUvc;
    if (pzEdge == nullptr || ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &zUvc.n, &zUvc.p) != 0)
        return ax_Fail(NAME, 3, "ax_GetAllElement");
    // One or two UV curves are accepted, and a single one only with bFreeEdge. The arrays of two
    // further down and the index 1 - i in st_Reference rely on this limit.
    if (zUvc.n < 1 || zUvc.n > 2 || (zUvc.n == 1 && !bFreeEdge)) {
        *piOutcome = HL_GAP_NOT_APPLICABLE;
        return 0;
    }
    // A forbidden change does not stop the recovery here, since the surfaces may still be
    // extended. It rules out the recomputed curve and the vertex refinement that would go with it.
    int bForbid = 0;
    if (ax_EdgeIsForbidChange(pzEdge, &bForbid) != 0)
        return ax_Fail(NAME, 4, "ax_EdgeIsForbidChange");
    AX_ELEMENT* pzCurveElement = nullptr;
    int iDegen = 0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr)
        return ax_Fail(NAME, 5, "ax_GetEdgeCurve");
    if (ax_GetCurveDegenFlag(pzCurveElement, &iDegen) != 0)
        return ax_Fail(NAME, 6, "ax_GetCurveDegenFlag");
    // A degenerate edge has no extent to measure, so it ends with the outcome set at the top.
    if (iDegen == 1)
        return 0;
    if (bNarrowPole) {
        int bNeed = 0;
        if (st_IsNeedExtendNarrowPortionNearPole(adTol, zUvc.n, zUvc.p, &bNeed) != 0)
            return ax_Fail(NAME, 7, "st_IsNeedExtendNarrowPortionNearPole");
        if (!bNeed) {
            *piOutcome = HL_GAP_NOT_APPLICABLE;
            return 0;
        }
    }
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 11, "ax_GetEdgeGeometryPtr");
    std::vector<UvcGap> v(static_cast<size_t>(zUvc.n));
    // A failure costs only the UV-3D curve: it is warned about, the pointer stays null, and the
    // edge curve serves as reference instead.
    auto fetchUv3d = [&](UvcGap& z) {
        z.pzUv3d = nullptr;
        if (!bUv3d)
            return;
        int iStatus = 0;
        if (ax_PrepareUV3D(z.pzUvc) != 0 || ax_GetUvcUVGeomDataPtr(z.pzUvc, &iStatus, nullptr, &z.pzUv3d) != 0) {
            ax_Warn(NAME, 0, "ax_PrepareUV3D");
            z.pzUv3d = nullptr;
        }
    };
    for (size_t i = 0; i < v.size(); ++i) {
        v[i].pzUvc = zUvc.p[i];
        fetchUv3d(v[i]);
    }
    // Boundary flags, recomputed where unknown.
    for (UvcGap& z : v) {
        if (ax_GetUvcBndFlag(z.pzUvc, &z.iBnd) != 0)
            return ax_Fail(NAME, 12, "ax_GetUvcBndFlag");
        // Mode 0 turns a stored 0 into -1 so that the block below computes it afresh. The record
        // remembers this, because a side found in this way still has to pass the recheck once the
        // gap is known.
        if (iBoundaryMode == 0 && z.iBnd == 0) {
            if (ax_SetUvcBndFlag(z.pzUvc, -1) != 0)
                return ax_Fail(NAME, 13, "ax_SetUvcBndFlag");
            z.iBnd = -1;
            z.bOriginallyNonBoundary = true;
        }
        if (z.iBnd == -1) {
            if (ax_SetBoundaryFlagToUVCrv(adTol, z.pzUvc) != 0)
                return ax_Fail(NAME, 14, "ax_SetBoundaryFlagToUVCrv");
            if (ax_GetUvcBndFlag(z.pzUvc, &z.iBnd) != 0)
                return ax_Fail(NAME, 15, "ax_GetUvcBndFlag");
            // Setting the flag may have changed the data of the UV curve, so the pointer fetched
            // earlier is renewed.
            fetchUv3d(z);
        }
    }
    // The gap of every UV curve against its reference curve.
    for (size_t i = 0; i < v.size(); ++i) {
        UvcGap& z = v[i];
        NW_CURVE* pzRef = st_Reference(bUv3d, pzCurve, v, i);
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetUvcTSur(z.pzUvc, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(NAME, 21, "ax_GetUvcTSur");
        if (ax_GetTSurSurface(pzTSur, &z.pzSurfaceElement) != 0 || z.pzSurfaceElement == nullptr)
            return ax_Fail(NAME, 22, "ax_GetTSurSurface");
        if (ax_GetUvcSurfaceGeometryPtr(z.pzUvc, &z.pzSurface) != 0 || z.pzSurface == nullptr)
            return ax_Fail(NAME, 23, "ax_GetUvcSurfaceGeometryPtr");
        if (ax_GetUvcStartVtxPrm(z.pzUvc, z.adUv) != 0)
            return ax_Fail(NAME, 24, "ax_GetUvcStartVtxPrm");
        if (st_CheckGapBetweenSurfAndRefCurve(adTol, T, pzCurve, pzRef, bVertex, bUv3d, z) != 0)
            return ax_Fail(NAME, 25, "st_CheckGapBetweenSurfAndRefCurve");
        // The gap has to be measured before this, since the recheck evaluates the reference at
        // dGapParam. It may clear the flag, hence the new side test below.
        if (st_OnSide(z.iBnd) && z.bOriginallyNonBoundary &&
            st_RecheckBoundaryForOriginallyNonBoundaryEdge(adTol, T10, z, pzRef) != 0)
            return ax_Fail(NAME, 26, "st_RecheckBoundaryForOriginallyNonBoundaryEdge");
        if (st_OnSide(z.iBnd)) {
            z.bOnBoundary = true;
            // A failed neighbour search is not fatal. The list is emptied, so that a
            // half-collected one does not influence the verification.
            if (const int iRc = st_CheckAdjacentFullBndUvcWithGap(adTol, z)) {
                ax_Warn(NAME, iRc, "st_CheckAdjacentFullBndUvcWithGap");
                z.vAdjacent.clear();
            }
        }
    }
    bool bAnyGap = false;
    // A gap equal to T counts as a gap. With T = 0.001, the values 0.0009 and 0 leave the edge
    // alone, while 0.001 on one surface is enough to go on.
    for (const UvcGap& z : v)
        bAnyGap = bAnyGap || !(T > z.dGap);
    if (!bAnyGap)
        return 0;

    double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
    if (bVertex) {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr)
            return ax_Fail(NAME, 31, "ax_GetEdgeVertices");
        if (ax_GetVertexGeometry(pzStart, adStart) != 0)
            return ax_Fail(NAME, 32, "ax_GetVertexGeometry");
        if (ax_GetVertexGeometry(pzEnd, adEnd) != 0)
            return ax_Fail(NAME, 33, "ax_GetVertexGeometry");
    }
    // For an edge with one UV curve the second places are filled with null pointers, a gap of -1
    // and the unknown flag, and the second start parameters repeat the first. The count passed
    // along tells how many places are real.
    NW_CURVE* apzUv3d[2] = {v[0].pzUv3d, v.size() == 2 ? v[1].pzUv3d : nullptr};
    NF_SURFACE* apzFace[2] = {v[0].pzSurface, v.size() == 2 ? v[1].pzSurface : nullptr};
    AX_ELEMENT* apzUvcs[2] = {v[0].pzUvc, v.size() == 2 ? v[1].pzUvc : nullptr};
    const double adGap[2] = {v[0].dGap, v.size() == 2 ? v[1].dGap : -1.0};
    const int aiBnd[2] = {v[0].iBnd, v.size() == 2 ? v[1].iBnd : -1};
    int aaiForced[2][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    for (size_t i = 0; i < v.size(); ++i)
        std::copy(v[i].aiForced, v[i].aiForced + 4, aaiForced[i]);
    const double* adUv2 = v.size() == 2 ? v[1].adUv : v[0].adUv;
    int bExtendedAny = 0;
    NF_SURFACE* apzOut[2] = {nullptr, nullptr};
    int abExt[2] = {0, 0};
    const int iExtend = st_ExtendSurface(adTol, bUv3d, pzCurve, apzUv3d, bVertex ? adStart : nullptr,
                                         bVertex ? adEnd : nullptr, zUvc.n, apzFace, apzUvcs, adGap, aiBnd, v[0].adUv,
                                         adUv2, aaiForced, bNarrowPole, &bExtendedAny, apzOut, abExt);
    // The holders take the surfaces before the result is examined, so that each return below frees
    // them.
    Surface azExt[2];
    azExt[0].Reset(apzOut[0]);
    azExt[1].Reset(apzOut[1]);
    if (iExtend > 0)
        return ax_Fail(NAME, 36, "st_ExtendSurface");
    bool bCopiesOnly = false;
    if (iExtend < 0) {
        // Only mode 3 goes on after a negative result, and only if nothing was extended. Otherwise
        // the model is left as it is and the outcome reports the gap as not recovered.
        if (iBoundaryMode != 3 || bExtendedAny) {
            erClear();
            *piOutcome = HL_GAP_NOT_RECOVERED;
            return 0;
        }
        // Nothing to extend: the intersection is tried on the surfaces as
        // they are.
        bCopiesOnly = true;
        // The holders free what they hold, so they are given copies; the originals still belong to
        // the model.
        for (size_t i = 0; i < v.size(); ++i) {
            NF_SURFACE* pzCopy = nullptr;
            if (nfCpyNbf(v[i].pzSurface, &pzCopy) != 0 || pzCopy == nullptr)
                return ax_Fail(NAME, i == 0 ? 34 : 35, "nfCpyNbf");
            azExt[i].Reset(pzCopy);
            abExt[i] = 1;
        }
    }
    // The steps below read a surface for each UV curve without testing for null.
    for (size_t i = 0; i < v.size(); ++i)
        if (azExt[i].p == nullptr) {
            *piOutcome = HL_GAP_NOT_RECOVERED;
            return 0;
        }
    NF_SURFACE* apzExt[2] = {azExt[0].p, azExt[1].p};
    int bOk = 0, bRecalc = 0;
    // Plain copies cannot improve the gap, so they skip the comparison. bOk and bRecalc then stay
    // 0, which leads to the recomputation below.
    if (!bCopiesOnly &&
        st_VerifyExtensionResult(adTol, T, iBoundaryMode, bUv3d, bBoundaryCare, pzCurve, v, apzExt, abExt, &bOk,
                                 &bRecalc) != 0)
        return ax_Fail(NAME, 41, "st_VerifyExtensionResult");

    Curve zNew;
    Surface azRecomputed[2];
    bool bNoRefine = false;
    std::vector<AX_ELEMENT*> vResetFlag;
    // With one UV curve there is no second surface to intersect with, so the recomputation is
    // bypassed whatever the verification says. With two, the surfaces must have been accepted
    // without a request for a new curve. Past this test, v therefore has two records.
    const bool bInstallDirect = v.size() == 1 || (bOk == 1 && !bRecalc);
    if (!bInstallDirect) {
        bool bSkip = false;
        // The edge curve is kept in two cases: when its change is forbidden, and when one curve
        // lies on a side while the other surface already fits. If v[0] is on a side and v[1] has a
        // gap of 0.0002 with adTol[2] = 0.001, a new curve would disturb the side that fits. The
        // vertices are then left alone as well.
        if (bForbid) {
            bNoRefine = true;
            bSkip = true;
        } else if (!bCopiesOnly && bBoundaryCare &&
                   ((v[0].bOnBoundary && adTol[2] > v[1].dGap) || (v[1].bOnBoundary && adTol[2] > v[0].dGap))) {
            bNoRefine = true;
            bSkip = true;
        }
        if (!bSkip) {
            if (iBoundaryMode == 0 || ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr) == 0) {
                *piOutcome = HL_GAP_NOT_RECOVERED;
                return 0;
            }
            const int iRecalc = st_RecalcIntersectionByExtendedSurface(adTol, pzCurve, apzExt, v, &zNew, azRecomputed);
            if (iRecalc > 0)
                return ax_Fail(NAME, 42, "st_RecalcIntersectionByExtendedSurface");
            if (iRecalc < 0) {
                // bRecalc is set only for surfaces that were accepted, so a failed recomputation
                // then costs just the better curve, and the old one stays. Without it the surfaces
                // were not accepted either, and the recovery ends before the model is changed.
                if (!bRecalc) {
                    erClear();
                    *piOutcome = HL_GAP_NOT_RECOVERED;
                    return 0;
                }
                erClear();
                zNew.Reset();
            }
            if (zNew.p != nullptr && iBoundaryMode == 3) {
                double dS = 0.0, dE = 0.0;
                if (gm_CalcTerminalMovement(pzCurve, zNew.p, &dS, &dE) != 0)
                    return ax_Fail(NAME, 12, "gm_CalcTerminalMovement");
                // Mode 3 takes a new curve only if both ends stay in place: with adTol[2] = 0.001,
                // end movements of 0.0004 and 0.003 refuse it.
                if (dS > adTol[2] || dE > adTol[2]) {
                    *piOutcome = HL_GAP_NOT_RECOVERED;
                    return 0;
                }
            }
            if (zNew.p != nullptr) {
                int bReject = 0;
                const int bLoop = ax_GetSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION, nullptr) != 0 ? 1 : 0;
                const int bRough = ax_GetSwitch(AX_SW_EXTEND_SURF, nullptr) == 0 ? 1 : 0;
                if (hl_ValidateReplacingEdgeGeom(adTol, pzEdge, zNew.p, bLoop, bRough, 0, &bReject) != 0)
                    return ax_Fail(NAME, 43, "hl_ValidateReplacingEdgeGeom");
                // The same division as after a failed recomputation: a rejected curve ends the
                // recovery unless the surfaces were accepted on their own.
                if (bReject && !bRecalc) {
                    *piOutcome = HL_GAP_NOT_RECOVERED;
                    return 0;
                }
                if (bReject)
                    zNew.Reset();
            }
            if (zNew.p != nullptr) {
                const int bKeepG1 = ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, nullptr) != 0 ? 1 : 0;
                // The first change of the geometry in the model, so the tests that can refuse the
                // new curve have to come before it.
                const int iReplace = ax_ReplaceCurveGeometry2(pzCurveElement, zNew.p, bKeepG1);
                if (iReplace < 0)
                    return -1;
                if (iReplace > 0)
                    return ax_Fail(NAME, 44, "ax_ReplaceCurveGeometry2");
                // The curves are only noted here. Their flags are cleared after the surfaces have
                // gone in, because the installation writes boundary flags itself.
                if (iBoundaryMode == 3 && bUv3d)
                    for (const UvcGap& z : v) {
                        int iBnd = -1;
                        if (ax_GetUvcBndFlag(z.pzUvc, &iBnd) == 0 &&
                            (st_OnSide(iBnd) || (iBnd >= 11 && iBnd <= 14)))
                            vResetFlag.push_back(z.pzUvc);
                    }
            }
        }
    }
    // The surfaces go in once everything is accepted.
    if (!bCopiesOnly) {
        for (size_t i = 0; i < v.size(); ++i) {
            int bCare = bBoundaryCare;
            // A curve on a side has its surface replaced only if the verification accepted it. It
            // is then installed with bCare 0, so the flags computed on the new surface stand and
            // the old sides are not put back.
            if (bBoundaryCare && v[i].bOnBoundary) {
                if (bOk == 0)
                    continue;
                bCare = 0;
            }
            // A recomputed surface goes first, because the new curve was checked against it; the
            // extended one serves where the intersection returned none.
            NF_SURFACE* pzInstall = azRecomputed[i].p != nullptr ? azRecomputed[i].p : azExt[i].p;
            if (st_ReplaceSurfaceGeometry(adTol, v[i].pzSurfaceElement, pzInstall, bCare) != 0)
                return ax_Fail(NAME, azRecomputed[i].p != nullptr ? 46 : 45, "st_ReplaceSurfaceGeometry");
        }
    }
    for (AX_ELEMENT* pzUvc : vResetFlag)
        if (ax_SetUvcBndFlag(pzUvc, 0) != 0)
            return ax_Fail(NAME, 47, "ax_SetUvcBndFlag");
    // Runs after curve and surfaces are in place, so the end vertices are fitted to the final
    // geometry. Mode 0 and the cases that deliberately kept the curve leave the vertices as they
    // are.
    if (iBoundaryMode != 0 && !bNoRefine) {
        const int bThird = ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr) == 3 && iBoundaryMode != 3 ? 1 : 0;
        if (hl_RefineEdgeStartEndVertex(adTol, pzEdge, iBoundaryMode == 2 ? 1 : 0, bUv3d, bThird) != 0)
            return ax_Fail(NAME, 51, "hl_RefineEdgeStartEndVertex");
    }
    // An optional last step for mode 1 after accepted surfaces, and only if the model asks for it.
    // A failure is just warned about and does not change the outcome.
    if (bOk == 1 && iBoundaryMode == 1 && ax_GetFlagToApproximateFitCurveInHealByExtension(ax_GetModel()) != 0 &&
        hl_ApproximateTinyCurveIntoLine(adTol, pzEdge) != 0)
        ax_Warn(NAME, 0, "hl_ApproximateTinyCurveIntoLine");
    *piOutcome = HL_GAP_RECOVERED;
    return 0;
}
