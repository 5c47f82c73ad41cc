/*
 * Fits a surface to a set of 3D curves, growing it from a start surface. A planar start is first
 * answered by a plane through the curves, if one lies within tolerance. Otherwise a prepared copy
 * of the start goes through three differently set trials of gm_FitSurfaceToCurves4, and
 * hl_fit::ChooseTrial picks one from their codes and gaps alone. The picked surface is measured
 * against the curves again, which may lower its result to a partial fit, and its knots are reduced
 * only after that. Positive returns are failures; negative ones may come with a surface.
 */
#include "vuq_heal/primitives/surface_fit/hl_CalcSurfaceFitToCurves3.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_apx/bezier/ax_CalcRectSurfaceFromCurves.h"
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/ax_ResetKnotForBezier.h"
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToCurves4.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"
#include "vuq_heal/primitives/surface_fit/hl_CalcSurfaceFitToCurves3_internal.h"
#include "vuq_heal/primitives/surface_fit/hl_ExtendPlaneByCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

const char* const NAME = "hl_CalcSurfaceFitToCurves3";

// Per trial: order raised with the sampled evaluation, the preparation of
// the constraint points, the distance-check setting.
struct Trial {
    int bRaiseOrder, iSelect, bKeepMid;
};
// The first two trials differ only in iSelect and bKeepMid; only the third raises the order.
constexpr Trial ST_TRIALS[3] = {{0, 2, 1}, {0, 0, 0}, {1, 1, 1}};

// The largest gap decides: curves at 0.01, 0.04 and 0.02 give 0.04. A failed check on one curve
// fails the whole call and leaves *pdGap unwritten.
int st_CalcMaxGapBetweenNbfAndCrvs(const double adTol[3], int nCurve, NW_CURVE* const* apzCurve, NF_SURFACE* pzSurface,
                                   double* pdGap)
{
    double dMax = 0.0;
    for (int i = 0; i < nCurve; ++i) {
        double dGap = 0.0;
        if (gm_CheckCurveSurfMaxGap(adTol, apzCurve[i], pzSurface, nullptr, &dGap, nullptr, nullptr) != 0)
            return ax_Fail("st_CalcMaxGapBetweenNbfAndCrvs", 11, "gm_CheckCurveSurfMaxGap");
        dMax = std::max(dMax, dGap);
    }
    *pdGap = dMax;
    return 0;
}

// Cross product of the two tangent vectors at the middle of the parameter range. It is not scaled
// to unit length, as only the sign of a dot product is taken from it. The codes 1 and 2 tell the
// caller which step failed.
int st_MidNormal(const double adTol[3], NF_SURFACE* pzSurface, double adNormal[3])
{
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return 1;
    double adP[3], adU[3], adV[3];
    if (ax_sfvect(adTol, 1, 0.5 * (u0 + u1), 0.5 * (v0 + v1), pzSurface, adP, adU, adV) != 0)
        return 2;
    adNormal[0] = adU[1] * adV[2] - adU[2] * adV[1];
    adNormal[1] = adU[2] * adV[0] - adU[0] * adV[2];
    adNormal[2] = adU[0] * adV[1] - adU[1] * adV[0];
    return 0;
}

// A copy of pzSurface whose normal points to the side of the reference's.
int st_AlignSurfDirection(const double adTol[3], NF_SURFACE* pzReference, NF_SURFACE* pzSurface, NF_SURFACE** ppzOut)
{
    static const char* const acName = "st_AlignSurfDirection";
    double adRef[3], adNew[3];
    if (const int iRc = st_MidNormal(adTol, pzReference, adRef))
        return ax_Fail(acName, iRc, iRc == 1 ? "gm_GetSurfParamRange" : "ax_sfvect");
    if (const int iRc = st_MidNormal(adTol, pzSurface, adNew))
        return ax_Fail(acName, iRc, iRc == 1 ? "gm_GetSurfParamRange" : "ax_sfvect");
    // Zero, as from perpendicular normals or a vanishing one, counts as the same side and gives a
    // plain copy. Below zero, u and v are exchanged, which swaps the factors of the cross product
    // and so reverses the normal while the shape stays.
    if (adRef[0] * adNew[0] + adRef[1] * adNew[1] + adRef[2] * adNew[2] >= 0.0) {
        if (nfCpyNbf(pzSurface, ppzOut) != 0 || *ppzOut == nullptr)
            return ax_Fail(acName, 3, "nfCpyNbf");
    } else if (gm_TurnNbf(GM_TURN_EXCHANGE_UV, pzSurface, ppzOut) != 0 || *ppzOut == nullptr) {
        return ax_Fail(acName, 4, "gm_TurnNbf");
    }
    return 0;
}

// A plane through the curves when the start is a plane: 0 with *ppzPlane
// set when it lies within tol2 of them; 0 with none when the start itself
// fits (*pbDone) or no plane fits; else a failure code.
int st_FitPlane(const double adTol[3], NF_SURFACE* pzStart, int nCurve, NW_CURVE* const* apzCurve,
                double* pdStartGap, bool* pbDone, na::SurfaceHolder& zPlane, double* pdGap)
{
    // The start itself is tested only for a caller who asks for the start gap. A failed
    // measurement does not stop the fit: it is logged, the gap is set to 0 and a plane is sought
    // as usual.
    if (pdStartGap != nullptr) {
        double dGap = 0.0;
        if (st_CalcMaxGapBetweenNbfAndCrvs(adTol, nCurve, apzCurve, pzStart, &dGap) != 0) {
            ax_Warn(NAME, 0, "st_CalcMaxGapBetweenNbfAndCrvs");
            *pdStartGap = 0.0;
        } else {
            if (*pdStartGap != 0.0)
                *pdStartGap = dGap;
            if (dGap < adTol[2]) {
                *pbDone = true;
                return 0;
            }
        }
    }
    na::SurfaceHolder zInitial, zAligned;
    double dDev = -1.0;
    if (ax_DetermineInitialSurfaceFromCurves(adTol, 0, nullptr, nCurve, apzCurve, 0, zInitial.Out(), &dDev) != 0 ||
        zInitial.Get() == nullptr)
        return ax_Fail(NAME, 3, "ax_DetermineInitialSurfaceFromCurves");
    if (st_AlignSurfDirection(adTol, pzStart, zInitial.Get(), zAligned.Out()) != 0)
        return ax_Fail(NAME, 5, "st_AlignSurfDirection");
    int iType = 0;
    if (ac_GetNbfType(zAligned.Get(), &iType) != 0)
        return ax_Fail(NAME, 4, "ac_GetNbfType");
    // Not a failure: zPlane stays empty and the caller goes on to the general fit.
    if (iType != NF_TYPE_PLANE)
        return 0;
    na::SurfaceHolder zExtended;
    // The initial step's deviation serves as the gap unless the extension below supplies a plane
    // with a gap of its own. A negative value means not known and rules the plane out.
    double dGap = dDev;
    double dPlaneGap = -1.0;
    if (hl_ExtendPlaneByCurve(adTol, -1.0, zAligned.Get(), nCurve, apzCurve, zExtended.Out(), &dPlaneGap) != 0)
        return ax_Fail(NAME, 6, "hl_ExtendPlaneByCurve");
    if (zExtended.Get() != nullptr) {
        zAligned.Reset(zExtended.Release());
        dGap = dPlaneGap;
    }
    // The initial step's deviation is over sample points: measure again.
    if (dGap >= 0.0 && dGap < adTol[2] &&
        st_CalcMaxGapBetweenNbfAndCrvs(adTol, nCurve, apzCurve, zAligned.Get(), &dGap) != 0)
        return ax_Fail(NAME, 7, "st_CalcMaxGapBetweenNbfAndCrvs");
    // Tested again because dGap may now hold the measured value: with adTol[2] = 0.01 a sampled
    // 0.008 passes the first test, but a measured 0.012 leaves zPlane empty.
    if (dGap >= 0.0 && dGap < adTol[2]) {
        zPlane.Reset(zAligned.Release());
        *pdGap = dGap;
    }
    return 0;
}

// A non-rational copy of the start, its Bezier-like knots reset and
// superfluous knots removed.
int st_PrepareStart(const double adTol[3], const NF_SURFACE* pzStart, na::SurfaceHolder& zCopy)
{
    if (nfCpyNbf(pzStart, zCopy.Out()) != 0 || zCopy.Get() == nullptr)
        return ax_Fail(NAME, 11, "nfCpyNbf");
    int bRatU = 0, bRatV = 0;
    if (gm_CheckNbfRational(adTol, zCopy.Get(), &bRatU, &bRatV) != 0)
        return ax_Fail(NAME, 33, "gm_CheckNbfRational");
    // A rational start is replaced by its approximation and leaves here, without the knot steps
    // below. A negative code is accepted as long as there is a surface.
    if (bRatU || bRatV) {
        na::SurfaceHolder zApx;
        if (mkApNb38(adTol, zCopy.Get(), zApx.Out()) > 0 || zApx.Get() == nullptr)
            return ax_Fail(NAME, 41, "mkApNb38");
        zCopy.Reset(zApx.Release());
        return 0;
    }
    na::SurfaceHolder zReset;
    const int iRc = ax_ResetKnotForBezierSurface(zCopy.Get(), zReset.Out());
    if (iRc > 0)
        return ax_Fail(NAME, 11, "ax_ResetKnotForBezierSurface");
    // No reset surface is not an error; the copy then keeps its knots and the removal is skipped.
    if (iRc < 0 || zReset.Get() == nullptr)
        return 0;
    na::SurfaceHolder zReduced;
    int nU = 0, nV = 0;
    if (ax_RemoveKnotsFromSurface(adTol, zReset.Get(), &nU, &nV, zReduced.Out()) != 0)
        return ax_Fail(NAME, 12, "ax_RemoveKnotsFromSurface");
    // The removal can succeed without handing back a surface; the one with the reset knots is used
    // then.
    zCopy.Reset(zReduced.Get() != nullptr ? zReduced.Release() : zReset.Release());
    return 0;
}

// The output's knots thinned where the gap to the curves allows it.
// *pdGap becomes the reduced surface's measured gap.
void st_ReduceKnots(const double adTol[3], int iResult, double dFitTol, double dModelTol, int nCurve,
                    NW_CURVE* const* apzCurve, bool bQualityChecked, na::SurfaceHolder& zOut, double* pdGap)
{
    // With the quality check on, a single removal at the caller's own tolerances replaces the ten
    // growing steps below. The surface stays as it is if no knot was removed.
    if (bQualityChecked) {
        na::SurfaceHolder zReduced;
        int nU = 0, nV = 0;
        if (ax_RemoveKnotsFromSurface(adTol, zOut.Get(), &nU, &nV, zReduced.Out()) != 0) {
            ax_Warn(NAME, 0, "ax_RemoveKnotsFromSurface");
            return;
        }
        if ((nU == 0 && nV == 0) || zReduced.Get() == nullptr)
            return;
        double dGap = -1.0;
        if (st_CalcMaxGapBetweenNbfAndCrvs(adTol, nCurve, apzCurve, zReduced.Get(), &dGap) != 0) {
            // A reduction whose gap cannot be told is not handed out.
            ax_Warn(NAME, 0, "st_CalcMaxGapBetweenNbfAndCrvs");
            return;
        }
        zOut.Reset(zReduced.Release());
        *pdGap = dGap;
        return;
    }
    // A converged fit must stay within the fitting tolerance after the reduction; a partial one is
    // held only to the model tolerance.
    const double dLimit = (iResult == GM_FIT_CONVERGED || iResult == GM_FIT_NOTHING_TO_DO) ? dFitTol : dModelTol;
    na::SurfaceHolder zBest;
    int nBestU = 0, nBestV = 0;
    double dBestGap = -1.0;
    // The removal tolerance grows in tenths of adTol[2]: for 0.01 it runs 0.001, 0.002 and so on
    // up to 0.01. Each step starts from the unreduced zOut, so deviations do not add up from step
    // to step. A step that fails or removes nothing is skipped.
    for (int k = 1; k <= 10; ++k) {
        const double adStep[3] = {adTol[0], adTol[1], k * 0.1 * adTol[2]};
        na::SurfaceHolder zReduced;
        int nU = 0, nV = 0;
        if (ax_RemoveKnotsFromSurface(adStep, zOut.Get(), &nU, &nV, zReduced.Out()) != 0) {
            ax_Warn(NAME, 0, "ax_RemoveKnotsFromSurface");
            continue;
        }
        if ((nU == 0 && nV == 0) || zReduced.Get() == nullptr)
            continue;
        double dGap = -1.0;
        if (st_CalcMaxGapBetweenNbfAndCrvs(adTol, nCurve, apzCurve, zReduced.Get(), &dGap) != 0) {
            ax_Warn(NAME, 0, "st_CalcMaxGapBetweenNbfAndCrvs");
            continue;
        }
        // Larger tolerances are not tried once the limit is passed; the best reduction so far
        // stands.
        if (dGap > dLimit)
            break;
        // A candidate must remove no fewer knots in either direction and more in at least one.
        // After a best of 3 and 2, a step with 4 and 2 replaces it, one with 5 and 1 does not.
        if (nU >= nBestU && nV >= nBestV && (nU > nBestU || nV > nBestV)) {
            zBest.Reset(zReduced.Release());
            nBestU = nU;
            nBestV = nV;
            dBestGap = dGap;
        }
    }
    // Replaced only after the loop, since every step reads zOut.
    if (zBest.Get() != nullptr) {
        zOut.Reset(zBest.Release());
        *pdGap = dBestGap;
    }
}

void st_ShowTrial(int i, int iRc, double dGap)
{
    char ac[128];
    std::snprintf(ac, sizeof ac, " --- Result[%d] iRcF=(%d) dNewGap=[%f]", i, iRc, dGap);
    ax_ShowMessageString(AX_MESSAGE_INFO, 1, ac);
}

} // namespace

namespace hl_fit {

namespace {

const double INF = std::numeric_limits<double>::infinity();

// Not known counts as larger than any gap.
double GapOf(const TrialResult& t) { return t.dGap >= 0.0 ? t.dGap : INF; }

bool IsPartial(int iRc) { return iRc == GM_FIT_RIPPLED || iRc == GM_FIT_NOT_CONVERGED; }

// Called when the third trial is a partial fit below the model tolerance. It wins unless both
// others are partial too and one has a smaller gap: gaps 0.04, 0.02 and 0.03 give the second
// trial. A tie between the first two goes to the second. The answer is a partial fit in every
// case.
TrialChoice FinalComparison(const TrialResult a[3])
{
    int i = 2;
    if (IsPartial(a[0].iRc) && IsPartial(a[1].iRc)) {
        const double g0 = GapOf(a[0]), g1 = GapOf(a[1]), g2 = GapOf(a[2]);
        if (!(g2 <= g0 && g2 <= g1))
            i = g1 <= g0 ? 1 : 0;
    }
    return {i, GM_FIT_NOT_CONVERGED};
}

// Called when the third trial is rippled or has small patches and its gap is above the model
// tolerance or not known. A trial that merely did not converge is preferred to it, whatever the
// gaps. A later trial replaces an earlier one only if its gap is smaller by at least dTol1, so
// that tiny differences do not change the choice.
TrialChoice ThirdTrialComparison(const TrialResult a[3], double dModelTol, double dTol1)
{
    const double g0 = GapOf(a[0]), g1 = GapOf(a[1]), g2 = GapOf(a[2]);
    int i = 0;
    if (a[0].iRc == GM_FIT_NOT_CONVERGED) {
        i = a[1].iRc == GM_FIT_NOT_CONVERGED && g1 + dTol1 <= g0 ? 1 : 0;
    } else if (a[1].iRc == GM_FIT_NOT_CONVERGED) {
        i = 1;
    } else {
        const int k = g1 + dTol1 <= g0 ? 1 : 0;
        // With gaps 0.050, 0.049 and 0.047 and dTol1 = 0.002, the second does not beat the first,
        // as 0.051 > 0.050, but the third does, as 0.049 is not above 0.050.
        i = g2 + dTol1 > GapOf(a[k]) ? k : 2;
    }
    const TrialResult& t = a[i];
    // A surface below the model tolerance is reported as a partial fit; otherwise the trial keeps
    // its own code, which may be a failure.
    const bool bUsable = t.bSurface && t.dGap >= 0.0 && t.dGap < dModelTol;
    return {i, bUsable && t.iRc < 0 ? GM_FIT_NOT_CONVERGED : t.iRc};
}

} // namespace

// Goes through the trials in order and returns at the first acceptable one, so a later trial with
// a smaller gap does not displace it. The model limit is strict: a gap equal to dModelTol does not
// count as below it.
TrialChoice ChooseTrial(const TrialResult a[3], double dModelTol, double dFitTol, double dTol1)
{
    int iFallBack = -1;
    for (int i = 0; i < 3; ++i) {
        const TrialResult& t = a[i];
        const bool bBelowModel = t.bSurface && t.dGap >= 0.0 && t.dGap < dModelTol;
        if (bBelowModel && t.iRc < 0) {
            if (i == 2) {
                if (t.iRc == GM_FIT_SMALL_PATCH || t.iRc == GM_FIT_RIPPLED || t.iRc == GM_FIT_NOT_CONVERGED)
                    return FinalComparison(a);
            } else if (t.iRc == GM_FIT_SMALL_PATCH || (t.iRc == GM_FIT_NOT_CONVERGED && t.dGap < dFitTol)) {
                // With dFitTol = 0.001 and dModelTol = 0.01, a first trial that did not converge
                // is taken at a gap of 0.0005 but passed over at 0.005.
                return {i, GM_FIT_NOT_CONVERGED};
            }
            continue;
        }
        // Only rippled trials without a known gap below dModelTol get here; those below it were
        // passed over above and are not remembered. A rippled second trial overwrites the first.
        if (t.iRc == GM_FIT_RIPPLED && i < 2) {
            iFallBack = i;
            continue;
        }
        // A gap that is not known counts as infinite here, so a third trial without a surface goes
        // to the comparison too.
        if ((t.iRc == GM_FIT_RIPPLED || t.iRc == GM_FIT_SMALL_PATCH) && i == 2 && GapOf(t) > dModelTol)
            return ThirdTrialComparison(a, dModelTol, dTol1);
        if (t.iRc > 0)
            continue;
        if (!t.bSurface) {
            if (t.iRc == GM_FIT_NOTHING_TO_DO)
                return {i, t.iRc};
            continue;
        }
        // The first two trials need a gap below dModelTol; the last one's surface is taken even
        // without that.
        if (i == 2 || bBelowModel)
            return {i, t.iRc};
    }
    // Nothing was accepted: a remembered rippled trial serves, else the first. A positive code of
    // that first trial then becomes the failure of the whole fit.
    const int i = iFallBack >= 0 ? iFallBack : 0;
    return {i, a[i].iRc};
}

} // namespace hl_fit

int hl_CalcSurfaceFitToCurves3(const double adTol[3], double dFitTol, double dAcceptTol, const NF_SURFACE* pzStart,
                               int nCurve, NW_CURVE* const* apzCurve, int iUnused, int bInteractive,
                               NF_SURFACE** ppzOut, NF_SURFACE** ppzSecond, double* pdStartGap, double* pdNewGap,
                               void* pUnused)
{
    (void)iUnused;
    (void)pUnused;
    // The outputs are reset before the other arguments are checked, so a refused call leaves no
    // surface and a gap of -1.
    if (ppzOut == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *ppzOut = nullptr;
    if (ppzSecond != nullptr)
        *ppzSecond = nullptr;
    if (pdNewGap != nullptr)
        *pdNewGap = -1.0;
    if (adTol == nullptr || pzStart == nullptr || nCurve < 1 || apzCurve == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    for (int i = 0; i < nCurve; ++i)
        if (apzCurve[i] == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
    double dModelTol = 0.0;
    if (ax_GetTolByIndex(0, &dModelTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTolByIndex");
    int iType = 0;
    if (ac_GetNbfType(pzStart, &iType) != 0)
        return ax_Fail(NAME, 2, "ac_GetNbfType");

    if (iType == NF_TYPE_PLANE) {
        bool bDone = false;
        na::SurfaceHolder zPlane;
        double dGap = -1.0;
        if (const int iRc = st_FitPlane(adTol, const_cast<NF_SURFACE*>(pzStart), nCurve, apzCurve, pdStartGap,
                                        &bDone, zPlane, &dGap))
            return iRc;
        // Success without a new surface: the start lies within adTol[2] of all curves. *ppzOut
        // stays null and *pdNewGap stays -1, so callers must test the pointer as well as the code.
        if (bDone)
            return 0;
        if (zPlane.Get() != nullptr) {
            *ppzOut = zPlane.Release();
            if (pdNewGap != nullptr)
                *pdNewGap = dGap;
            return 0;
        }
    }

    // All three trials start from this one copy, not from each other's results.
    na::SurfaceHolder zStart;
    if (const int iRc = st_PrepareStart(adTol, pzStart, zStart))
        return iRc;

    // At 0 the fitter runs without its quality check and the knots are later reduced in ten steps
    // instead of one.
    int iQuality = 0;
    ax_GetSwitch(AX_SW_FIT_SURF_TO_EDGES_GOOD_SRF_QUALITY, &iQuality);
    na::SurfaceHolder azOut[3], azSecond[3];
    hl_fit::TrialResult azTrial[3];
    // The later trials run even after a good first one, as the choice is made from all three
    // together. The holders keep the surfaces until then and free those not released.
    for (int i = 0; i < 3; ++i) {
        const Trial& t = ST_TRIALS[i];
        double dGap = -1.0, dSecondGap = -1.0;
        const int iRc = gm_FitSurfaceToCurves4(adTol, dFitTol, dAcceptTol, zStart.Get(), nCurve, apzCurve, -1.0,
                                               bInteractive, iQuality != 0, t.bRaiseOrder, t.iSelect, t.bKeepMid,
                                               -1.0, azOut[i].Out(), azSecond[i].Out(), pdStartGap, &dGap, &dSecondGap);
        st_ShowTrial(i, iRc, dGap);
        // An interrupt discards the surfaces of earlier trials as well; *ppzOut is still null.
        if (iRc == GM_FIT_INTERRUPTED)
            return GM_FIT_INTERRUPTED;
        // A gap reported without a surface is dropped, so that it cannot win a comparison.
        azTrial[i] = {iRc, azOut[i].Get() != nullptr, azOut[i].Get() != nullptr ? dGap : -1.0};
    }
    const hl_fit::TrialChoice zChoice = hl_fit::ChooseTrial(azTrial, dModelTol, dFitTol, adTol[1]);
    if (zChoice.iRc > 0)
        return ax_Fail(NAME, zChoice.iRc, "gm_FitSurfaceToCurves4");
    na::SurfaceHolder& zOut = azOut[zChoice.iTrial];
    double dNewGap = azTrial[zChoice.iTrial].dGap;
    int iResult = zChoice.iRc;
    if (zOut.Get() != nullptr) {
        // Errors logged during the trials no longer matter once there is a surface to hand out.
        erClear();
        // The fitter judges its gap on the points it fitted; the curves
        // themselves decide. A surface that misses them by more than the
        // fitting tolerance is a partial fit, whatever the fitter said.
        double dMeasured = -1.0;
        if (st_CalcMaxGapBetweenNbfAndCrvs(adTol, nCurve, apzCurve, zOut.Get(), &dMeasured) != 0) {
            ax_Warn(NAME, 0, "st_CalcMaxGapBetweenNbfAndCrvs");
        } else {
            dNewGap = dMeasured;
            // If the fitter reports 0.0009 for a tolerance of 0.001 but 0.0012 is measured, the
            // fit becomes partial. This has to come before the knot reduction, which takes its
            // limit from iResult. If the measurement fails, the fitter's gap and code stand.
            if (iResult == GM_FIT_CONVERGED && dMeasured > dFitTol)
                iResult = GM_FIT_NOT_CONVERGED;
        }
        st_ReduceKnots(adTol, iResult, dFitTol, dModelTol, nCurve, apzCurve, iQuality != 0, zOut, &dNewGap);
    }
    *ppzOut = zOut.Release();
    // The second surface comes from the same trial as the first, without the knot reduction.
    if (ppzSecond != nullptr)
        *ppzSecond = azSecond[zChoice.iTrial].Release();
    if (pdNewGap != nullptr)
        *pdNewGap = dNewGap;
    return iResult;
}
