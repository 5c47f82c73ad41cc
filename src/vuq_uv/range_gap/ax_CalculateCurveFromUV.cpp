#include "vuq_uv/range_gap/ax_CalculateCurveFromUV.h"

#include "gr_geometry/extension_vertex/gr_mcrmvseg.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/curve_on_surface/st_SurfaceProjection.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalcBoundaryFlagBy2DCrv.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/uv/uvUVEdge.h"
#include "nurbs/uv/uvUv3dc.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_CalculateCurveFromUV";
enum : int { AX_RC_EXCEPTION = 99 };

struct CurveHolder {
    NW_CURVE* p = nullptr;
    CurveHolder() = default;
    CurveHolder(const CurveHolder&) = delete;
    CurveHolder& operator=(const CurveHolder&) = delete;
    ~CurveHolder() { nwFreNbs(&p); }
    NW_CURVE* Release()
    {
        NW_CURVE* q = p;
        p = nullptr;
        return q;
    }
    void Reset(NW_CURVE* q)
    {
        nwFreNbs(&p);
        p = q;
    }
};

// Side of a boundary flag: 1 u-min, 2 u-max, 3 v-min, 4 v-max; 0 none.
int SideOfFlag(int iFlag)
{
    static const int aiSide[5] = {0, 3, 4, 1, 2};
    const int f = iFlag > 10 ? iFlag - 10 : iFlag;
    return (iFlag >= 1 && iFlag <= 4) || (iFlag >= 11 && iFlag <= 14) ? aiSide[f] : 0;
}

// t moved onto a knot of the curve within the parameter tolerance.
int AdjustParameter(double dTol, const NW_CURVE* pz, double* pt)
{
    int n = 0;
    double* ad = nullptr;
    if (gm_GetNbcKnots(dTol, pz, &n, &ad) != 0)
        return 20;
    for (int i = 0; i < n; ++i)
        if (std::fabs(ad[i] - *pt) <= dTol) {
            *pt = ad[i];
            break;
        }
    void* pv = ad;
    ax_free(&pv);
    return 0;
}

int GetCurveOnBoundary(const double adTol[3], NF_SURFACE* s, int iFlag, double t0, double t1, NW_CURVE** ppzUv,
                       NW_CURVE** ppz3D, int* pbPole)
{
    const char* const NAME_BND = "st_GetCurveOnBoundary";
    int aiPole[2] = {0, 0};
    if (ac_GetNbfPoleFlag(s, 0, &aiPole[0]) != 0)
        return ax_Fail(NAME_BND, 2, "ac_GetNbfPoleFlag");
    if (ac_GetNbfPoleFlag(s, 1, &aiPole[1]) != 0)
        return ax_Fail(NAME_BND, 3, "ac_GetNbfPoleFlag");
    const int iSide = SideOfFlag(iFlag);
    if (iSide == 0)
        return ax_Fail(NAME_BND, 11, "illegal boundary flag");
    const int iPole = aiPole[iSide <= 2 ? 0 : 1];
    const bool bLower = iSide == 1 || iSide == 3;
    const bool bPoleSide = bLower ? (iPole == 1 || iPole == 3) : (iPole == 2 || iPole == 3);
    CurveHolder zBnd;
    int bDegen = 0;
    if (nfEdgeCv(s, iSide, &zBnd.p, &bDegen) != 0 || zBnd.p == nullptr)
        return ax_Fail(NAME_BND, 12, "nfEdgeCv");
    if (bPoleSide) {
        *ppz3D = zBnd.Release();
        *pbPole = 1;
        return 0;
    }
    if (iFlag > 10) {
        double lo = std::min(t0, t1), hi = std::max(t0, t1);
        if (AdjustParameter(adTol[1], zBnd.p, &lo) != 0 || AdjustParameter(adTol[1], zBnd.p, &hi) != 0)
            return ax_Fail(NAME_BND, 20, "st_AdjustParameter");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        NW_CURVE* pzPiece = nullptr;
        if (nwTrmNbs(&zTol, lo, hi, zBnd.p, &pzPiece) != 0 || pzPiece == nullptr)
            return ax_Fail(NAME_BND, 21, "nwTrmNbs");
        zBnd.Reset(pzPiece);
        if (ax_NormalizeCurve(zBnd.p) != 0)
            return ax_Fail(NAME_BND, 22, "ax_NormalizeCurve");
    }
    if (!(t0 < t1)) {
        NW_CURVE* pzRev = nullptr;
        if (nwRevNbs(zBnd.p, &pzRev) != 0 || pzRev == nullptr)
            return ax_Fail(NAME_BND, 31, "nwRevNbs");
        zBnd.Reset(pzRev);
    }
    if (ppzUv != nullptr && uvUVEdge(s, zBnd.p, iSide, ppzUv) != 0)
        return ax_Fail(NAME_BND, 41, "uvUVEdge");
    *ppz3D = zBnd.Release();
    return 0;
}

// Samples of the UV curve clamped into the range (u, v, t records), and
// whether any had to be clamped.
int SamplesOnUV(const double adTol[3], const NW_CURVE* pz, NF_SURFACE* s, std::vector<double>* pv, bool* pbOut)
{
    double r[4];
    if (gm_GetSurfParamRange(s, &r[0], &r[1], &r[2], &r[3]) != 0)
        return 13;
    std::vector<double> vT;
    if (!vuq::st_SpanSamples(pz, std::max(4, static_cast<int>(pz->mord)), adTol[1], &vT))
        return 11;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    *pbOut = false;
    for (double t : vT) {
        double ad[3] = {0, 0, 0};
        if (nwGtPtVc(&zTol, 0, t, pz, ad, nullptr, nullptr) != 0)
            return 22;
        for (int k = 0; k < 2; ++k) {
            const double x = std::min(std::max(ad[k], r[2 * k]), r[2 * k + 1]);
            *pbOut = *pbOut || x != ad[k];
            ad[k] = x;
        }
        pv->insert(pv->end(), {ad[0], ad[1], t});
    }
    return 0;
}

int CalculateCurveFromUV(const double adTol[3], double dDist, int bBest, NF_SURFACE* s, const NW_CURVE* pzUv,
                         int* piCrossing, NW_CURVE** ppzUvOut, NW_CURVE** ppz3D, int* piFlag, int* piPole)
{
    if (!(dDist > 0.0) && ax_GetTolByIndex(2, &dDist) != 0)
        return ax_Fail(NAME, 2, "ax_GetTolByIndex");
    gmThreadTolerances zKeep;
    if (!zKeep.Set(adTol))
        return ax_Fail(NAME, 3, "nfSetTol");
    if (gm_SetNbfCloseFlag(adTol, s) != 0)
        return ax_Fail(NAME, 14, "gm_SetNbfCloseFlag");
    if (gm_SetNbfPoleFlag(adTol, s) != 0)
        return ax_Fail(NAME, 15, "gm_SetNbfPoleFlag");
    std::vector<double> vSample;
    bool bCrossing = false;
    if (SamplesOnUV(adTol, pzUv, s, &vSample, &bCrossing) != 0 || vSample.empty())
        return ax_Fail(NAME, 11, "ax_GetSamplesOnUV");
    int iFlag = 0;
    double t0 = 0.0, t1 = 0.0;
    if (ax_CheckPointsOnBoundary(adTol, dDist, bBest, 0, static_cast<int>(vSample.size() / 3), vSample.data(), s,
                                 &iFlag, &t0, &t1) != 0)
        return ax_Fail(NAME, 12, "ax_CheckPointsOnBoundary");
    CurveHolder z3D, zUv;
    int bPole = 0;
    if (iFlag != 0 && std::fabs(t1 - t0) > adTol[1]) {
        if (GetCurveOnBoundary(adTol, s, iFlag, t0, t1, ppzUvOut != nullptr ? &zUv.p : nullptr, &z3D.p, &bPole) != 0)
            return ax_Fail(NAME, 21, "st_GetCurveOnBoundary");
        bCrossing = false;
    } else if (!bCrossing) {
        const double adPair[2] = {adTol[0], adTol[1]};
        if (uvUv3dc(adPair, adTol[2], s, pzUv, 0, &z3D.p) != 0 || z3D.p == nullptr)
            return ax_Fail(NAME, 23, "uvUv3dc");
    } else {
        // Division at the crossings waits for the crossing walk of the
        // samples.
        AX_NOT_AVAILABLE("st_DivideToGetCurve");
        return ax_Fail(NAME, 22, "st_DivideToGetCurve");
    }
    if (ax_NormalizeCurve(z3D.p) != 0)
        return ax_Fail(NAME, 31, "ax_NormalizeCurve");
    if (bPole == 0) {
        NW_CURVE* pzFewer = nullptr;
        if (mcRmvSeg(adTol, z3D.p, &pzFewer) == 0 && pzFewer != nullptr)
            z3D.Reset(pzFewer);
        else
            erClear();
    }
    if (piCrossing != nullptr)
        *piCrossing = bCrossing ? 1 : 0;
    if (ppzUvOut != nullptr)
        *ppzUvOut = zUv.Release();
    if (ppz3D != nullptr)
        *ppz3D = z3D.Release();
    if (piFlag != nullptr)
        *piFlag = iFlag;
    if (piPole != nullptr)
        *piPole = bPole;
    return 0;
}

} // namespace

int ax_CalculateCurveFromUV3(const double adTol[3], double dCrossTol, double dDist, int bBest, NF_SURFACE* pzSurface,
                             const NW_CURVE* pzUvCurve, int* piCrossing, NW_CURVE** ppzUv, NW_CURVE** ppz3D,
                             int* piFlag, int* piPole)
{
    (void)dCrossTol;
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (piCrossing != nullptr)
            *piCrossing = 0;
        if (ppzUv != nullptr)
            *ppzUv = nullptr;
        if (ppz3D != nullptr)
            *ppz3D = nullptr;
        if (piFlag != nullptr)
            *piFlag = -1;
        if (piPole != nullptr)
            *piPole = 0;
        if (adTol == nullptr || pzSurface == nullptr || pzUvCurve == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        return CalculateCurveFromUV(adTol, dDist, bBest, pzSurface, pzUvCurve, piCrossing, ppzUv, ppz3D, piFlag,
                                    piPole);
    });
}

int ax_CalculateCurveFromUV2(const double adTol[3], double dDist, int bBest, NF_SURFACE* pzSurface,
                             const NW_CURVE* pzUvCurve, NW_CURVE** ppz3D, int* piFlag, int* piPole)
{
    return ax_CalculateCurveFromUV3(adTol, -1.0, dDist, bBest, pzSurface, pzUvCurve, nullptr, nullptr, ppz3D, piFlag,
                                    piPole);
}

int ax_CalculateCurveFromUV(const double adTol[3], double dDist, NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve,
                            NW_CURVE** ppz3D, int* piFlag, int* piPole)
{
    return ax_CalculateCurveFromUV2(adTol, dDist, 0, pzSurface, pzUvCurve, ppz3D, piFlag, piPole);
}
