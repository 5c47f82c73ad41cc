#include "vuq_topology/seam_pole/ax_rpledg.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_topology/seam_pole/st_CurveHalves.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_tolerance.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const char* const NAME = "ax_rpledg";

struct BreakData {
    const double* adTol;  // calculation tolerances
    double dUvTol0;
    double t, t0, t1;     // the old curve's break parameter and range
    const double* adBreak;
    bool bDegenerate;
    double dAccept;       // how far a UV curve's break may lie from the break point
};

double Distance3(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The distance between the surface point of the 2D curve at s and p.
bool ImageGap(const ZB_TOL& zTol, const NF_SURFACE* pzSurface, const NW_CURVE* pz2D, double s, const double p[3],
              double* pdGap)
{
    double uv[3], q[3];
    if (nwGtPtVc(&zTol, 0, s, pz2D, uv, nullptr, nullptr) != 0 ||
        nfGtPtVc(&zTol, 0, uv[0], uv[1], pzSurface, q, nullptr, nullptr) != 0)
        return false;
    *pdGap = Distance3(q, p);
    return true;
}

// The parameter of the 2D curve at the break: the old curve's parameter
// carried over to the 2D curve's range when its image lies on the break
// point (always for a degenerate edge or without break point), else the
// 2D curve's point whose image lies closest to the break point's foot on
// the surface. 0; -1 when that image lies farther than the acceptance
// distance from the foot (not to be broken); 1 the curve or surface cannot
// be read or evaluated.
int st_GetBreakParameterOfUVCurve(const BreakData& z, AX_ELEMENT* pzUvc, const NW_CURVE* pz2D, double* ps)
{
    double a0 = 0.0, a1 = 0.0;
    if (ac_GetNbcParamRange(pz2D, &a0, &a1) != 0)
        return 1;
    const double sSame = a0 + (z.t - z.t0) / (z.t1 - z.t0) * (a1 - a0);
    *ps = sSame;
    if (z.bDegenerate || z.adBreak == nullptr)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return 1;
    const ZB_TOL zTol{z.adTol[0], z.adTol[1], z.adTol[2]};
    double dGap = 0.0;
    if (!ImageGap(zTol, pzSurface, pz2D, sSame, z.adBreak, &dGap))
        return 1;
    if (dGap < z.adTol[2])
        return 0;
    // The break point may lie off the surface by the edge's gap: its foot
    // there is what the 2D curve must reach.
    double adFoot[3] = {z.adBreak[0], z.adBreak[1], z.adBreak[2]};
    {
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        if (ax_stptos(pzSurface, z.adBreak, adFoot, nullptr, nullptr, nullptr) != 0) {
            erClearTo(nKeep);
            std::copy(z.adBreak, z.adBreak + 3, adFoot);
        }
    }
    // Sampled, then narrowed by golden sections around the best sample: the
    // distance of images is what the acceptance test measures, whatever the
    // surface's parameter scale.
    const int nSample = 64;
    double sBest = sSame, dBest = 0.0;
    if (!ImageGap(zTol, pzSurface, pz2D, sSame, adFoot, &dBest))
        return 1;
    for (int i = 0; i <= nSample; ++i) {
        const double s = i == nSample ? a1 : a0 + (a1 - a0) * i / nSample;
        double d = 0.0;
        if (!ImageGap(zTol, pzSurface, pz2D, s, adFoot, &d))
            return 1;
        if (d < dBest)
            dBest = d, sBest = s;
    }
    const double h = (a1 - a0) / nSample;
    double lo = std::max(a0, sBest - h), hi = std::min(a1, sBest + h);
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    for (int i = 0; i < 80 && hi - lo > z.adTol[1]; ++i) {
        const double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
        double d1 = 0.0, d2 = 0.0;
        if (!ImageGap(zTol, pzSurface, pz2D, x1, adFoot, &d1) || !ImageGap(zTol, pzSurface, pz2D, x2, adFoot, &d2))
            return 1;
        if (d1 < d2)
            hi = x2;
        else
            lo = x1;
    }
    const double s = 0.5 * (lo + hi);
    if (!ImageGap(zTol, pzSurface, pz2D, s, adFoot, &dGap))
        return 1;
    if (dGap > z.dAccept)
        return -1;
    *ps = s;
    return 0;
}

// The 2D curve broken at s; a break within UV tolerance 0 of an end gives
// a collapsed half there and the whole curve as the other.
bool st_BreakNbsUv(const BreakData& z, const NW_CURVE* pz2D, double s, st_topo::Pieces* pz)
{
    const ZB_TOL zTol{z.adTol[0], z.adTol[1], z.adTol[2]};
    double a0 = 0.0, a1 = 0.0, ps[3], pe[3], pt[3];
    if (ac_GetNbcParamRange(pz2D, &a0, &a1) != 0 || nwGtPtVc(&zTol, 0, a0, pz2D, ps, nullptr, nullptr) != 0 ||
        nwGtPtVc(&zTol, 0, a1, pz2D, pe, nullptr, nullptr) != 0 ||
        nwGtPtVc(&zTol, 0, s, pz2D, pt, nullptr, nullptr) != 0)
        return false;
    const bool bAtStart = std::hypot(pt[0] - ps[0], pt[1] - ps[1]) < z.dUvTol0;
    const bool bAtEnd = std::hypot(pt[0] - pe[0], pt[1] - pe[1]) < z.dUvTol0;
    if (bAtStart || bAtEnd) {
        NW_CURVE* pzCopy = nullptr;
        NW_CURVE* pzLine = nullptr;
        if (nwCpyNbs(pz2D, &pzCopy) != 0 || st_topo::CollapsedLine(bAtStart ? ps : pe, 2, &pzLine) != 0) {
            if (pzCopy != nullptr)
                nwFreNbs(&pzCopy);
            return false;
        }
        pz->a = bAtStart ? pzLine : pzCopy;
        pz->b = bAtStart ? pzCopy : pzLine;
        return ax_NormalizeCurve(pz->a) == 0 && ax_NormalizeCurve(pz->b) == 0;
    }
    return st_topo::Split(zTol, const_cast<NW_CURVE*>(pz2D), s, pz);
}

// A side of the parameter rectangle passes to both halves as 11 to 14;
// anything else is to be computed again.
int HalfBoundaryFlag(int iFlag)
{
    if (iFlag >= 1 && iFlag <= 4)
        return iFlag + 10;
    if (iFlag >= 11 && iFlag <= 14)
        return iFlag;
    return -1;
}

// One UV curve gives way to its two halves in its loop. 0; -1 a UV curve
// in no loop (deleted); the failing step's code.
int st_BreakUVCrv(const BreakData& z, AX_ELEMENT* pzUvc, AX_ELEMENT* apzNew[2])
{
    static const char* const NAME_UVC = "st_BreakUVCrv";
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr) {
        erClear();
        ax_deluvc(1, pzUvc);
        ax_ShowMessageString(3, 0, "/ax_rpledg/ Data Structure is Broken !!");
        return -1;
    }
    int iDir = 0;
    if (ax_getdir(pzUvc, &iDir) != 0)
        return ax_Fail(NAME_UVC, 1, "ax_getdir");
    if (iDir != 1 && iDir != -1)
        return ax_Fail(NAME_UVC, 99, "Invalid flag");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetUvcTSur(pzUvc, &pzTSur) != 0)
        return ax_Fail(NAME_UVC, 11, "ax_GetUvcTSur");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME_UVC, 12, "ax_GetUvc2DCurveGeometryPtr");
    st_topo::Pieces zHalves;
    if (iStatus == 1 && pz2D != nullptr) {
        double s = z.t;
        const int iRc = st_GetBreakParameterOfUVCurve(z, pzUvc, pz2D, &s);
        if (iRc > 0) {
            ax_Warn(NAME_UVC, iRc, "st_BreakNbsCurve");
        } else if (iRc < 0 || !st_BreakNbsUv(z, pz2D, s, &zHalves)) {
            // The halves are made again from their edges later.
            erClear();
            zHalves.Reset();
            if (ax_GetDebugLevel() > 5)
                ax_ShowMessageString(2, 6, " cannot break uv curve");
        }
    }
    int iBnd = 0, iSeam = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iBnd) != 0 || ax_GetUvcSeamFlag(pzUvc, &iSeam) != 0)
        return ax_Fail(NAME_UVC, 13, "ax_GetUvcBndFlag");
    AX_ELEMENT* apzHalf[2] = {nullptr, nullptr};
    NW_CURVE* apz2D[2] = {zHalves.a, zHalves.b};
    for (int i = 0; i < 2; ++i) {
        if (ax_adduv2(pzTSur, apzNew[i], nullptr, iDir, HalfBoundaryFlag(iBnd), 0, 0, 0, nullptr, nullptr,
                      &apzHalf[i]) != 0)
            return ax_Fail(NAME_UVC, 21, "ax_adduv2");
        if ((apz2D[i] != nullptr && ax_AttachUvcGeometry(apzHalf[i], apz2D[i], 1) != 0) ||
            ax_SetUvcSeamFlag(apzHalf[i], iSeam) != 0)
            return ax_Fail(NAME_UVC, 22, "ax_AttachUvcGeometry");
    }
    // In the old curve's place, in the loop's running order.
    AX_ELEMENT* pzFirst = iDir == 1 ? apzHalf[0] : apzHalf[1];
    AX_ELEMENT* pzSecond = iDir == 1 ? apzHalf[1] : apzHalf[0];
    if (ax_InsertBeforeUvc(pzUvc, pzFirst) != 0)
        return ax_Fail(NAME_UVC, 23, "ax_InsertBeforeUvc");
    if (ax_InsertBeforeUvc(pzUvc, pzSecond) != 0)
        return ax_Fail(NAME_UVC, 24, "ax_InsertBeforeUvc");
    return 0;
}

void st_SetBoundaryFlagEdge(const double adTol[3], AX_ELEMENT* pzEdge)
{
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc)) {
        ax_Warn("st_SetBoundaryFlagEdge", 1, "ax_GetEdgeAllUvc");
        return;
    }
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iBnd = 0;
        if (ax_GetUvcBndFlag(pzUvc, &iBnd) == 0 && iBnd == -1)
            if (int iRc = ax_SetBoundaryFlagToUVCrv(adTol, pzUvc); iRc != 0)
                ax_Warn("st_SetBoundaryFlagEdge", iRc, "ax_SetBoundaryFlagToUVCrv");
    }
}

// The edge's ring of UV curves, taken before any of them changes.
bool SnapshotRing(AX_ELEMENT* pzEdge, std::vector<AX_ELEMENT*>* pv)
{
    pv->clear();
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzFirst) != 0)
        return false;
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return false;
    for (AX_ELEMENT* pz = pzFirst; pz != nullptr && static_cast<int>(pv->size()) < nUvc;) {
        pv->push_back(pz);
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetUvcNextInEdge(pz, &pzNext) != 0)
            return false;
        if (pzNext == pzFirst)
            break;
        pz = pzNext;
    }
    return true;
}

int RplBody(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* apzNew[2], const double* adBreak, double t,
            int iLoose)
{
    if (adTol == nullptr || pzEdge == nullptr || apzNew == nullptr || apzNew[0] == nullptr || apzNew[1] == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double adUv[2] = {adTol[0], adTol[1]};
    ax_GetModelUVTolerance(ax_GetModel(), 0, &adUv[0]);
    ax_GetModelUVTolerance(ax_GetModel(), 1, &adUv[1]);
    const NfThreadTolGuard zGuard;
    if (nfSetTol(adUv, adUv[0]) != 0)
        erClear();  // the thread's own tolerances stay; the work goes on under them
    if (ax_GetDebugLevel() > 5) {
        int32_t iId = 0;
        ax_getidx(pzEdge, &iId);
        char ac[64];
        std::snprintf(ac, sizeof ac, " Now breaking curve[%" PRId32 "]\n", iId);
        ax_ShowMessageString(0, 6, ac);
    }
    std::vector<AX_ELEMENT*> vUvc;
    if (!SnapshotRing(pzEdge, &vUvc))
        return ax_Fail(NAME, 2, "ax_GetUvcNextInEdge");
    if (vUvc.empty()) {
        AX_ELEMENT* pzOld = pzEdge;
        if (int iRc = ax_deledg(&pzOld); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_deledg");
        return 0;
    }
    AX_ELEMENT* pzCurveElement = nullptr;
    NW_CURVE* pzCurve = nullptr;
    int iDegen = 0;
    double t0 = 0.0, t1 = 1.0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr ||
        ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        ax_GetCurveDegenFlag(pzCurveElement, &iDegen) != 0 || ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0 ||
        !(t1 > t0))
        return ax_Fail(NAME, 3, "ax_GetEdgeGeometryPtr");
    double dUvTol0 = adTol[0];
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &dUvTol0) != 0)
        dUvTol0 = adTol[0];
    const BreakData z{adTol, dUvTol0, t, t0, t1, adBreak, iDegen == 1, adTol[2] * (iLoose != 0 ? 27.0 : 1.0)};
    for (AX_ELEMENT* pzUvc : vUvc) {
        const int iRc = st_BreakUVCrv(z, pzUvc, apzNew);
        if (iRc < 0) {
            ax_dlegal(apzNew[0]);
            ax_dlegal(apzNew[1]);
            apzNew[0] = apzNew[1] = nullptr;
            return -1;
        }
        if (iRc > 0)
            return ax_Fail(NAME, iRc, "st_BreakUVCrv");
    }
    if (int iRc = ax_dlegal(pzEdge); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_dlegal");
    int iSetBnd = 0, iHeal = 0;
    ax_GetSwitch(AX_SW_SET_BOUNDARY_FLAG, &iSetBnd);
    ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, &iHeal);
    if (iSetBnd == 1 || iHeal != 0) {
        st_SetBoundaryFlagEdge(adTol, apzNew[0]);
        st_SetBoundaryFlagEdge(adTol, apzNew[1]);
    }
    return 0;
}

} // namespace

int ax_rpledg(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* apzNew[2], const double* adBreak, double t,
              int iLoose)
{
    return KXU_GUARD_RC(NAME, 99, [&] { return RplBody(adTol, pzEdge, apzNew, adBreak, t, iLoose); });
}

int ax_rpledg1(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* apzNew[2], const double* adBreak, double t)
{
    return ax_rpledg(adTol, pzEdge, apzNew, adBreak, t, 0);
}
