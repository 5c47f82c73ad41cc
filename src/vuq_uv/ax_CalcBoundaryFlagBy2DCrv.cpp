/*
 * Decides which side of a surface a UV curve runs along by comparing points in space. The curve
 * entry stores the surface's closed and pole flags, samples the curve and hands the samples to the
 * point test, which lifts them onto the surface. PoleFlag looks first for a collapsed side holding
 * every point; failing that, Skipped rules sides out and PointsOnCurve measures the rest. The
 * point test reads the closed and pole flags from the surface, so a direct caller must have them
 * stored beforehand.
 */
#include "vuq_uv/ax_CalcBoundaryFlagBy2DCrv.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/check/mcCkBdTl2.h"
#include "vuq_geometry/check/st_CurveFoot.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/sampling/ax_GetSamplesOnUV.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"

#include <array>
#include <vector>

namespace {

const char* const NAME_POINTS = "ax_CheckPointsOnBoundary";
const char* const NAME_2D = "ax_CalcBoundaryFlagBy2DCrv";
enum : int { AX_RC_EXCEPTION = 99 };

using P3 = std::array<double, 3>;
using vuq::st_CurveFoot;

// 1 and 2 both count as closed; PointsOnBoundary rejects negative values before this is asked.
bool IsClosed(int i)
{
    return i == 1 || i == 2;
}

// Side s (1 u-min, 2 u-max, 3 v-min, 4 v-max): its direction (0 u, 1 v)
// and whether it is the lower side.
int DirOfSide(int s)
{
    return s <= 2 ? 0 : 1;
}
bool IsLowerSide(int s)
{
    return s == 1 || s == 3;
}

// The parameter along the side that a flag names: u on a v side, v on a u side.
double AlongSide(int iFlag, const double* adUv)
{
    // Partial flags fold onto whole ones, so 13 becomes 3, a u side, and v is returned.
    const int f = iFlag > 10 ? iFlag - 10 : iFlag;
    return f == 1 || f == 2 ? adUv[0] : adUv[1];
}

// Index 0 is u and 1 is v in both flag arrays, matching DirOfSide. Skipped reads a pole value of 1
// as the lower side, 2 as the upper and 3 as both.
struct Sides {
    double adRange[4];  // u-min, u-max, v-min, v-max
    int aiClosed[2];
    int aiPole[2];
};

// A pole that every point lies at: its side's flag, else 0.
int PoleFlag(const ZB_TOL& zTol, double dDist, NF_SURFACE* s, const std::vector<P3>& vP, int* piFlag)
{
    *piFlag = 0;
    for (int iSide = 1; iSide <= 4; ++iSide) {
        NW_CURVE* pzBnd = nullptr;
        int iDegen = 0;
        if (ac_GetNbfBndCrv(s, iSide, &pzBnd, &iDegen) != 0 || pzBnd == nullptr)
            return 1;
        if (iDegen == 0)
            continue;
        // A collapsed side is a single point, so evaluating it at the start of its domain is
        // enough.
        double adPole[3];
        if (nwGtPtVc(&zTol, 0, pzBnd->knot[pzBnd->mord - 1], pzBnd, adPole, nullptr, nullptr) != 0)
            return 1;
        bool bAll = true;
        for (const P3& p : vP)
            bAll = bAll && st_CurveFoot::Dist(p.data(), adPole) < dDist;
        // The first matching pole in side order wins. A whole-side flag is given, as a point has
        // no partial coverage.
        if (bAll) {
            *piFlag = mc_BoundaryFlagOfSide(iSide, 2);
            return 0;
        }
    }
    return 0;
}

// Tells whether a side can be left out before its costlier foot-point test, from the samples' UV
// values and the stored flags alone.
bool Skipped(const Sides& z, int iSide, int nSample, const double* adSample)
{
    const int k = DirOfSide(iSide);
    // With a closed u range of 0 to 10 the middle is 5. A first sample at u = 2 keeps side 1 and
    // skips side 2; one at exactly 5 also keeps side 1.
    const double dMid = 0.5 * (z.adRange[2 * k] + z.adRange[2 * k + 1]);
    const bool bLower = IsLowerSide(iSide);
    // On a closed direction only the side on the first sample's half.
    if (IsClosed(z.aiClosed[k]) && (bLower ? dMid < adSample[k] : dMid >= adSample[k]))
        return true;
    const int iPole = z.aiPole[k];
    if (bLower ? (iPole == 1 || iPole == 3) : (iPole == 2 || iPole == 3))
        return true;
    // At least one sample must lie strictly inside the side's half of the range; a sample on the
    // middle counts for neither side.
    bool bNear = false;
    for (int i = 0; i < nSample && !bNear; ++i)
        bNear = bLower ? adSample[3 * i + k] < dMid : adSample[3 * i + k] > dMid;
    return !bNear;
}

// Coverage of the side by the points (0, 1 part, 2 whole), their largest
// distance and the first and last foot parameters; false on failure.
bool PointsOnCurve(const ZB_TOL& zTol, double dDist, const NW_CURVE* pzBnd, const std::vector<P3>& vP,
                   int* piCoverage, double* pdMax, double* pdT0, double* pdT1)
{
    *piCoverage = 0;
    *pdMax = 0.0;
    st_CurveFoot zFoot;
    if (!zFoot.Init(zTol, pzBnd))
        return false;
    double adFirst[3] = {0, 0, 0}, adLast[3] = {0, 0, 0}, t0 = 0.0, t1 = 0.0;
    for (size_t i = 0; i < vP.size(); ++i) {
        double t = 0.0, d = 0.0, adFoot[3];
        if (!zFoot.Foot(vP[i].data(), &t, &d, adFoot))
            return false;
        // One point too far away settles it: coverage stays 0, the call still succeeds, and *pdT0
        // and *pdT1 are not written.
        if (d > dDist)
            return true;
        *pdMax = std::max(*pdMax, d);
        if (i == 0) {
            t0 = t;
            std::copy(adFoot, adFoot + 3, adFirst);
        }
        t1 = t;
        std::copy(adFoot, adFoot + 3, adLast);
    }
    double e0[3], e1[3];
    if (nwGtPtVc(&zTol, 0, zFoot.Start(), pzBnd, e0, nullptr, nullptr) != 0 ||
        nwGtPtVc(&zTol, 0, zFoot.End(), pzBnd, e1, nullptr, nullptr) != 0)
        return false;
    // The samples may run against the boundary curve, so the ends are paired by direction. Feet
    // going from 1 down to 0 compare the first foot with the curve's end and the last with its
    // start. Both must be within dDist for whole coverage; the points between are not checked for
    // gaps.
    const double* a = t0 < t1 ? e0 : e1;
    const double* b = t0 < t1 ? e1 : e0;
    *piCoverage = st_CurveFoot::Dist(adFirst, a) > dDist || st_CurveFoot::Dist(adLast, b) > dDist ? 1 : 2;
    *pdT0 = t0;
    *pdT1 = t1;
    return true;
}

// Needs at least one sample, which the public entry checks. Outputs are written as soon as a side
// is accepted, so with bBest set a later side may overwrite them.
int PointsOnBoundary(const double adTol[3], double dDist, int bBest, int nSample, const double* adSample,
                     NF_SURFACE* s, int* piFlag, double* pdT0, double* pdT1)
{
    *piFlag = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The points are lifted once and shared by the pole test and every side test.
    std::vector<P3> vP(static_cast<size_t>(nSample));
    for (int i = 0; i < nSample; ++i)
        if (nfGtPtVc(&zTol, 0, adSample[3 * i], adSample[3 * i + 1], s, vP[i].data(), nullptr, nullptr) != 0)
            return ax_Fail(NAME_POINTS, 3, "nfGtPtVc");
    const double* adLastUv = adSample + 3 * (nSample - 1);
    int iPoleFlag = 0;
    if (PoleFlag(zTol, dDist, s, vP, &iPoleFlag) != 0)
        return ax_Fail(NAME_POINTS, 4, "st_CheckUVForDegen");
    // Foot parameters mean nothing on a collapsed curve, so the samples' own UV is used. On a
    // v-min pole (flag 1) a first sample at u = 0.3 gives *pdT0 = 0.3.
    if (iPoleFlag != 0) {
        *piFlag = iPoleFlag;
        if (pdT0 != nullptr)
            *pdT0 = AlongSide(iPoleFlag, adSample);
        if (pdT1 != nullptr)
            *pdT1 = AlongSide(iPoleFlag, adLastUv);
        return 0;
    }
    Sides z{};
    if (gm_GetSurfParamRange(s, &z.adRange[0], &z.adRange[1], &z.adRange[2], &z.adRange[3]) != 0 ||
        ac_GetNbfPoleFlags(s, &z.aiPole[0], &z.aiPole[1]) != 0)
        return ax_Fail(NAME_POINTS, 11, "st_CheckSeamBndToBeSkipped");
    // A negative value means the closed flag was not decided, and Skipped could not choose between
    // opposite sides.
    for (int k = 0; k < 2; ++k)
        if (ac_GetNbfOpnCls(s, k, &z.aiClosed[k]) != 0 || z.aiClosed[k] < 0)
            return ax_Fail(NAME_POINTS, 13, "close flag is not set");
    // Negative means no side accepted yet, as a largest distance cannot be below 0.
    double dBest = -1.0;
    for (int iSide = 1; iSide <= 4; ++iSide) {
        if (Skipped(z, iSide, nSample, adSample))
            continue;
        NW_CURVE* pzBnd = nullptr;
        int iDegen = 0;
        if (ac_GetNbfBndCrv(s, iSide, &pzBnd, &iDegen) != 0 || pzBnd == nullptr)
            return ax_Fail(NAME_POINTS, 12, "ac_GetNbfBndCrv");
        // PoleFlag has already dealt with collapsed sides.
        if (iDegen != 0)
            continue;
        int iCoverage = 0;
        double dMax = 0.0, t0 = 0.0, t1 = 0.0;
        if (!PointsOnCurve(zTol, dDist, pzBnd, vP, &iCoverage, &dMax, &t0, &t1))
            return ax_Fail(NAME_POINTS, 13, "st_CheckPointsOnCurve");
        if (iCoverage == 0)
            continue;
        const int iFlag = mc_BoundaryFlagOfSide(iSide, iCoverage);
        if (iFlag < 0)
            return ax_Fail(NAME_POINTS, 14, "st_ConvertBoundaryFlag");
        // The comparison is strict, so on a tie the lower side number stays. Largest distances of
        // 0.02 on side 1 and 0.005 on side 3 select side 3.
        if (dBest >= 0.0 && !(dMax < dBest))
            continue;
        dBest = dMax;
        *piFlag = iFlag;
        if (pdT0 != nullptr)
            *pdT0 = t0;
        if (pdT1 != nullptr)
            *pdT1 = t1;
        if (bBest == 0)
            return 0;
    }
    return 0;
}

} // namespace

int ax_CheckPointsOnBoundary(const double adTol[3], double dDist, int bBest, int iPoleMode, int nSample,
                             const double* adSample, NF_SURFACE* pzSurface, int* piFlag, double* pdT0, double* pdT1)
{
    (void)iPoleMode;
    return KXU_GUARD_RC(NAME_POINTS, static_cast<int>(AX_RC_EXCEPTION), [&] {
        // The flag is cleared before the other arguments are checked, so a rejected call leaves 0
        // in it.
        if (piFlag == nullptr)
            return ax_Fail(NAME_POINTS, 1, "NULL pointer");
        *piFlag = 0;
        if (adTol == nullptr || adSample == nullptr || nSample < 1 || pzSurface == nullptr)
            return ax_Fail(NAME_POINTS, 2, "NULL pointer");
        return PointsOnBoundary(adTol, dDist, bBest, nSample, adSample, pzSurface, piFlag, pdT0, pdT1);
    });
}

int ax_CheckPointsOnBoundary(const double adTol[3], double dDist, int bBest, int nSample, const double* adSample,
                             NF_SURFACE* pzSurface, int* piFlag, double* pdT0, double* pdT1)
{
    return ax_CheckPointsOnBoundary(adTol, dDist, bBest, 0, nSample, adSample, pzSurface, piFlag, pdT0, pdT1);
}

int ax_CalcBoundaryFlagBy2DCrv(const double adTol[3], double dDist, int bBest, int iPoleMode, const NW_CURVE* pz2D,
                               NF_SURFACE* pzSurface, int* piFlag, double* pdT0, double* pdT1)
{
    return KXU_GUARD_RC(NAME_2D, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (piFlag == nullptr)
            return ax_Fail(NAME_2D, 1, "NULL pointer");
        if (adTol == nullptr || pz2D == nullptr || pzSurface == nullptr)
            return ax_Fail(NAME_2D, 1, "NULL pointer");
        // Written as a negated test so that a NaN distance also falls back to the model tolerance.
        if (!(dDist > 0.0) && ax_GetTolByIndex(2, &dDist) != 0)
            return ax_Fail(NAME_2D, 2, "ax_GetTolByIndex");
        // Must stay a named local: the thread's tolerances are put back when it goes out of scope,
        // after all the work below.
        gmThreadTolerances zKeep;
        if (!zKeep.Set(adTol))
            return ax_Fail(NAME_2D, 3, "nfSetTol");
        // The flags have to be stored before the point test reads them, and they remain on the
        // surface if a later step fails.
        if (gm_SetNbfCloseFlag(adTol, pzSurface) != 0)
            return ax_Fail(NAME_2D, 14, "gm_SetNbfCloseFlag");
        // Any other mode keeps the pole flags already on the surface, and Skipped then relies on
        // those.
        if (iPoleMode == 0 && gm_SetNbfPoleFlag(adTol, pzSurface) != 0)
            return ax_Fail(NAME_2D, 15, "gm_SetNbfPoleFlag");
        // The samples only read the curve.
        int nSample = 0;
        double* pdSample = nullptr;
        if (ax_GetSamplesOnUV(adTol, const_cast<NW_CURVE*>(pz2D), pzSurface, &nSample, &pdSample, nullptr,
                              nullptr) != 0) {
            // The buffer is released on failure too, as sampling may have allocated it before
            // giving up.
            void* p = pdSample;
            ax_free(&p);
            return ax_Fail(NAME_2D, 11, "ax_GetSamplesOnUV");
        }
        // Locals take the results because the point test can fail after accepting a side; the
        // caller's outputs change only on success.
        int iFlag = 0;
        double t0 = 0.0, t1 = 0.0;
        const int iRc =
            ax_CheckPointsOnBoundary(adTol, dDist, bBest, iPoleMode, nSample, pdSample, pzSurface, &iFlag, &t0, &t1);
        // Freed before the result is looked at, so both outcomes release the samples.
        void* p = pdSample;
        ax_free(&p);
        if (iRc != 0)
            return ax_Fail(NAME_2D, 12, "ax_CheckPointsOnBoundary");
        *piFlag = iFlag;
        if (pdT0 != nullptr)
            *pdT0 = t0;
        if (pdT1 != nullptr)
            *pdT1 = t1;
        return 0;
    });
}

int ax_CalcBoundaryFlagBy2DCrv(const double adTol[3], double dDist, int bBest, const NW_CURVE* pz2D,
                               NF_SURFACE* pzSurface, int* piFlag, double* pdT0, double* pdT1)
{
    // Passing pole mode 0 means that this form decides and stores the pole flags again on each
    // call.
    return ax_CalcBoundaryFlagBy2DCrv(adTol, dDist, bBest, 0, pz2D, pzSurface, piFlag, pdT0, pdT1);
}
