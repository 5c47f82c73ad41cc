/*
 * Fits a smooth spline surface to points with normals over a local frame and refines it while too
 * many points miss the gap tolerance. Mode 0 is guided by a height polynomial, other modes by an
 * initial patch, from which extra points beyond the data may be sampled. One st_Plan carries
 * points, ranges, degrees and breakpoints through the stages, and one working surface is refitted
 * in place. The caller's surface is replaced only by complete copies, together with its gaps and
 * parameters. Many failures return 0, so *pbFound, not the return code, tells whether there is a
 * surface.
 */
#include "vuq_mosaic/Dravok/flex/di_srfitGenFlexSurf.h"

#include "vuq_mosaic/Dravok/extension/srfit_ExtensionPoints.h"
#include "vuq_mosaic/Dravok/fit/srfit_GuidedFits.h"
#include "vuq_mosaic/Dravok/fit/srfit_InitialSurface.h"
#include "vuq_mosaic/Dravok/flex/di_srfitGenFlexSurf_FitSurface.h"
#include "vuq_mosaic/Dravok/plan/srfit_PlanBreakpoints.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfOps.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kGuideWeight = 0.0002;
// Share of misses above which a refinement stage runs. With 256 points, 26 misses (0.102) start
// one and 25 (0.098) do not.
constexpr double kRefineRatio = 0.1;
constexpr int32_t kRefineMinPoints = 256;

// Releases the generator's own surfaces and the extension points.
struct st_Owned {
    // zWork is the surface being fitted and zGuide the initial patch. Both are cleared on
    // construction because the destructor frees them on every way out, even if no fit ever filled
    // them.
    FitSurfaceData zWork;
    FitSurfaceData zGuide;
    double* adExtension = nullptr;
    st_Owned()
    {
        srfitClearSurfData(&zWork);
        srfitClearSurfData(&zGuide);
    }
    ~st_Owned()
    {
        srfitFreeSurfData(&zWork);
        srfitFreeSurfData(&zGuide);
        if (adExtension != nullptr)
            ax_free(reinterpret_cast<void**>(&adExtension));
    }
};

// Everything a fit of one stage needs besides the surface.
struct st_Plan {
    // The pointers are borrowed: adPoints refers to the generator's work buffer and the frame to
    // the caller's arrays, so a plan must not outlive the call. n counts data and extension points
    // together.
    int32_t iMode = 0;
    int32_t n = 0;
    const double* adPoints = nullptr;
    const double* adOrigin = nullptr;
    const double* adAxes = nullptr;
    double adRangeX[2] = {0.0, 0.0};
    double adRangeY[2] = {0.0, 0.0};
    double dFair = 0.0;
    int32_t iDegreeU = 0, iContU = 0, iDegreeV = 0, iContV = 0;
    int32_t nBpU = 0, nBpV = 0;
    // Fixed capacity: a breakpoint count has to be checked against SRFIT_MAX_BREAKPOINTS before
    // anything is copied in.
    double adBpU[SRFIT_MAX_BREAKPOINTS] = {};
    double adBpV[SRFIT_MAX_BREAKPOINTS] = {};
    int32_t iPolyKind = 0;
    double adPolyCoef[15] = {};
};

// The patch-guided fits return no parameters: the fit used the local x, y.
void st_LocalParams(const st_Plan& z, double* adParams)
{
    // The 64-bit index keeps 3 * i from overflowing for large point counts.
    for (int64_t i = 0; i < z.n; ++i) {
        double l[3];
        srfitGlobalToLocal(z.adPoints + 3 * i, z.adOrigin, z.adAxes, l);
        adParams[2 * i] = l[0];
        adParams[2 * i + 1] = l[1];
    }
}

// Fits the working surface again on the plan's breakpoints, with the guide that belongs to the
// mode. Gaps and parameters are overwritten, so the caller must already have copied out those it
// wants to keep.
int st_Refit(const st_Plan& z, const FitSurfaceData& zGuide, int32_t* pbFound, FitSurfaceData* pzWork,
             double* adGaps, double* adParams)
{
    if (z.iMode == 0)
        return srfitRefitWithPolynomialGuide(z.n, z.adPoints, z.adOrigin, z.adAxes, z.adRangeX, z.adRangeY, z.dFair,
                                             z.dFair, z.iDegreeU, z.iContU, z.iDegreeV, z.iContV, z.nBpU, z.adBpU,
                                             z.nBpV, z.adBpV, 1, 1, kGuideWeight, z.iPolyKind, z.adPolyCoef,
                                             pbFound, pzWork, adGaps, adParams);
    // Without an initial patch the guide has degree 0, and the flag passed for it is then 0.
    const int iRc = srfitRefitWithSurfaceGuide(z.n, z.adPoints, z.adOrigin, z.adAxes, z.adRangeX, z.adRangeY,
                                               z.dFair, z.dFair, z.iDegreeU, z.iContU, z.iDegreeV, z.iContV, z.nBpU,
                                               z.adBpU, z.nBpV, z.adBpV, 1, zGuide.degreeU > 0 ? 1 : 0,
                                               kGuideWeight, zGuide, pbFound, pzWork, adGaps);
    if (iRc == 0 && *pbFound)
        st_LocalParams(z, adParams);
    return iRc;
}

// Replaces the output surface by a copy of the working one; a copy that
// cannot be made leaves the output as it was.
bool st_Accept(const FitSurfaceData& zWork, FitSurfaceData* pzSurface)
{
    // The copy is made before the old output is freed, so a failure costs nothing. Afterwards the
    // output owns the copy's arrays, which is why zCopy is not freed on success and why zWork can
    // be changed further.
    FitSurfaceData zCopy;
    srfitClearSurfData(&zCopy);
    if (srfitCopySurfData(&zWork, &zCopy) != 0 || zCopy.ctrl == nullptr) {
        srfitFreeSurfData(&zCopy);
        return false;
    }
    srfitFreeSurfData(pzSurface);
    *pzSurface = zCopy;
    return true;
}

// Only the first n entries are taken. The data points come before the extension points in the work
// buffer, so the caller never sees values of the extension points.
void st_CopyOut(int32_t n, const double* adGapsIn, const double* adParamsIn, double* adGaps, double* adParams)
{
    std::memcpy(adGaps, adGapsIn, sizeof(double) * size_t(n));
    std::memcpy(adParams, adParamsIn, sizeof(double) * 2 * size_t(n));
}

} // namespace

int32_t srfitCountMisses(int32_t n, const double* adGaps, double dTol)
{
    // Gaps may be signed, and one exactly at the tolerance is a hit. With dTol 0.02 the gaps 0.01,
    // -0.03 and NaN give 2 misses.
    int32_t nMiss = 0;
    for (int32_t i = 0; i < n; ++i)
        // A gap that is not a number is no hit either.
        if (!(std::fabs(adGaps[i]) <= dTol))
            ++nMiss;
    return nMiss;
}

int srfitGenFlexSurf(int32_t iMode, int32_t n, const double* adPoints, const double* adNormals,
                     const double adOrigin[3], const double adAxes[9], const FlexFitParams* pzParams,
                     int32_t* pbFound, FlexFitReport* pzReport, FitSurfaceData* pzSurface, double* adGaps,
                     double* adParams)
{
    // A surface found earlier ends the call before the other arguments are even checked, so
    // several attempts can be chained on one flag. The caller has to start it at 0.
    if (pbFound != nullptr && *pbFound != 0)
        return 0;
    if (n < 1 || adPoints == nullptr || adNormals == nullptr || adOrigin == nullptr || adAxes == nullptr ||
        pzParams == nullptr || pbFound == nullptr || pzReport == nullptr || pzSurface == nullptr ||
        adGaps == nullptr || adParams == nullptr)
        return 1;
    const FlexFitParams& zPar = *pzParams;
    st_Owned owned;
    st_Plan plan;
    plan.iMode = iMode;
    plan.adOrigin = adOrigin;
    plan.adAxes = adAxes;

    // Points without extent across z leave the surface without a domain.
    {
        // fmin and fmax pass over a NaN operand, so the bounds come from the numeric coordinates.
        // If there are none, the bounds stay inverted and the test below rejects them.
        double adMin[2] = {SRFIT_HUGE, SRFIT_HUGE}, adMax[2] = {-SRFIT_HUGE, -SRFIT_HUGE};
        for (int64_t i = 0; i < n; ++i) {
            double l[3];
            srfitGlobalToLocal(adPoints + 3 * i, adOrigin, adAxes, l);
            for (int k = 0; k < 2; ++k) {
                adMin[k] = std::fmin(adMin[k], l[k]);
                adMax[k] = std::fmax(adMax[k], l[k]);
            }
        }
        // Written as a negated comparison so that NaN bounds fail too. This must come before the
        // fits, which need a range of positive length in both directions.
        if (!(adMax[0] > adMin[0]) || !(adMax[1] > adMin[1]) || !std::isfinite(adMax[0] - adMin[0]) ||
            !std::isfinite(adMax[1] - adMin[1]))
            return 2;
    }

    // 1. First guess and the exact extent of the points.
    int32_t bGuide = 0;
    if (iMode == 0) {
        double adWideX[2], adWideY[2];
        if (srfitFitInitialPolynomial(n, adPoints, adNormals, 0.04, adOrigin, adAxes, &plan.iPolyKind,
                                      plan.adPolyCoef, adWideX, adWideY, plan.adRangeX, plan.adRangeY) != 0)
            return 0;
        // The polynomial is reported at once, so it is filled in even if a later step ends without
        // a surface.
        pzReport->polynomialKind = plan.iPolyKind;
        std::copy(plan.adPolyCoef, plan.adPolyCoef + 15, pzReport->polynomialCoefficients);
    } else {
        // Its own flag: the caller's turns 1 only with an accepted surface.
        if (srfitFitInitialPatch(n, adPoints, adNormals, adOrigin, adAxes, zPar, &bGuide, &owned.zGuide,
                                 plan.adRangeX, plan.adRangeY) != 0)
            return 0;
        // A missing patch is not fatal by itself: the fit goes on with an empty guide unless
        // extension points are asked for.
        if (!bGuide)
            srfitFreeSurfData(&owned.zGuide);
    }

    // 2. Extension points beyond the data, sampled from the guide.
    int32_t m = 0;
    // Extension points are sampled from the patch, so without one this option cannot go on. Mode 0
    // has no patch and ignores the option.
    if (zPar.mode == 1 && iMode != 0) {
        if (!bGuide)
            return 0;
        if (srfitCreateExtensionPoints(&owned.zGuide, n, adPoints, adOrigin, adAxes, zPar.extensionAngle, &m,
                                       &owned.adExtension) != 0)
            return 0;
        if (m < 0 || (m > 0 && owned.adExtension == nullptr))
            return 0;
    }
    // Summed in 64 bits, because n + m may exceed the 32-bit count that the fits take.
    const int64_t nAll = int64_t(n) + m;
    if (nAll > INT32_MAX)
        return 0;
    SrfitWork<double> work(3 * nAll);
    // Data first, extension points after them: st_CopyOut relies on this order.
    std::memcpy(work.Get(), adPoints, sizeof(double) * 3 * size_t(n));
    if (m > 0) {
        std::memcpy(work.Get() + 3 * int64_t(n), owned.adExtension, sizeof(double) * 3 * size_t(m));
        // The extension points lie beyond the data, so the ranges are taken again over all points;
        // the fit's domain would otherwise leave them out.
        double adMin[2] = {SRFIT_HUGE, SRFIT_HUGE}, adMax[2] = {-SRFIT_HUGE, -SRFIT_HUGE};
        for (int64_t i = 0; i < nAll; ++i) {
            double l[3];
            srfitGlobalToLocal(work.Get() + 3 * i, adOrigin, adAxes, l);
            for (int k = 0; k < 2; ++k) {
                adMin[k] = std::fmin(adMin[k], l[k]);
                adMax[k] = std::fmax(adMax[k], l[k]);
            }
        }
        plan.adRangeX[0] = adMin[0];
        plan.adRangeX[1] = adMax[0];
        plan.adRangeY[0] = adMin[1];
        plan.adRangeY[1] = adMax[1];
    }
    plan.n = int32_t(nAll);
    plan.adPoints = work.Get();

    // 3. Buffers and the fairing weight.
    SrfitWork<double> gaps(nAll), params(2 * nAll);
    // A smoothing of 0.001 gives sqrt(0.0001) = 0.01. A negative smoothing gives NaN, which the
    // next test turns into a return without a surface.
    plan.dFair = std::sqrt(0.1 * zPar.smoothing);
    if (!std::isfinite(plan.dFair))
        return 0;
    pzReport->smoothingWeightU = plan.dFair;
    pzReport->smoothingWeightV = plan.dFair;

    // 4, 5. Degrees, limits and breakpoints.
    int32_t nMinBpU = 0, nMaxBpU = 0, nMinBpV = 0, nMaxBpV = 0;
    if (srfitPlanDegrees(plan.n, plan.adRangeX, plan.adRangeY, 0.2, zPar.minSpanLength, &plan.iDegreeU,
                         &plan.iContU, &nMinBpU, &nMaxBpU, &plan.iDegreeV, &plan.iContV, &nMinBpV, &nMaxBpV) != 0)
        return 0;
    if (iMode == 0) {
        if (srfitPlanBreakpoints(plan.iPolyKind, plan.adPolyCoef, zPar.spanScale, 1, plan.iDegreeU, plan.iDegreeV,
                                 plan.adRangeX, plan.adRangeY, nMinBpU, nMaxBpU, &plan.nBpU, plan.adBpU, nMinBpV,
                                 nMaxBpV, &plan.nBpV, plan.adBpV) != 0)
            return 0;
    } else {
        // Outside mode 0 the plan holds no polynomial to place breakpoints by, so fixed values are
        // passed and the spacing is uniform.
        const double adCurvature[2] = {10.0, 10.0};
        if (srfitPlanUniformBreakpoints(adCurvature, zPar.spanScale, plan.iDegreeU, plan.iDegreeV, plan.adRangeX,
                                        plan.adRangeY, nMinBpU, nMaxBpU, &plan.nBpU, plan.adBpU, nMinBpV, nMaxBpV,
                                        &plan.nBpV, plan.adBpV) != 0)
            return 0;
    }

    // 6. First fit.
    int32_t bFit = 0;
    // An alias of the owned surface, so each early return below still frees it.
    FitSurfaceData& w = owned.zWork;
    int iRc = 0;
    if (iMode == 0) {
        iRc = srfitFitWithPolynomialGuide(plan.n, plan.adPoints, adOrigin, adAxes, plan.adRangeX, plan.adRangeY,
                                          plan.dFair, plan.dFair, plan.iDegreeU, plan.iContU, plan.iDegreeV,
                                          plan.iContV, plan.nBpU, plan.adBpU, plan.nBpV, plan.adBpV, 1, kGuideWeight,
                                          plan.iPolyKind, plan.adPolyCoef, &bFit, &w, gaps.Get(), params.Get());
    } else {
        iRc = srfitFitWithSurfaceGuide(plan.n, plan.adPoints, adOrigin, adAxes, plan.adRangeX, plan.adRangeY,
                                       plan.dFair, plan.dFair, plan.iDegreeU, plan.iContU, plan.iDegreeV,
                                       plan.iContV, plan.nBpU, plan.adBpU, plan.nBpV, plan.adBpV, 1, kGuideWeight,
                                       owned.zGuide, &bFit, &w, gaps.Get());
        // The surface-guided fit hands out no parameters, so they are filled in here; the
        // polynomial-guided one writes them itself.
        if (iRc == 0 && bFit)
            st_LocalParams(plan, params.Get());
    }
    if (iRc != 0 || !bFit || w.ctrl == nullptr)
        return 0;

    // 7. With a tolerance, the curve-and-point fitter refines the surface;
    // its failure falls back to the first fit. A tolerance that is not
    // positive asks for the gap tolerance.
    if (zPar.useTolerance == 1) {
        // A tolerance of 0.01 allows gaps up to 0.03; zero or a negative one falls back to
        // gapTolerance.
        const double dTol = zPar.tolerance > 0.0 ? 3.0 * zPar.tolerance : zPar.gapTolerance;
        if (srfitExtendDomain(0.05, 1, &w) == 0) {
            // Separate buffers keep the first fit's gaps and parameters intact in case this fitter
            // fails.
            SrfitWork<double> finalGaps(nAll), finalParams(2 * nAll);
            if (di_srfitGenFlexSurf_FitSurface(&w, plan.n, plan.adPoints, dTol, finalGaps.Get(),
                                               finalParams.Get()) == 0 &&
                st_Accept(w, pzSurface)) {
                st_CopyOut(n, finalGaps.Get(), finalParams.Get(), adGaps, adParams);
                *pbFound = 1;
                pzReport->found = 1;
                return 0;
            }
        }
    }

    // 8. Accept the first fit.
    double dBest = double(srfitCountMisses(plan.n, gaps.Get(), zPar.gapTolerance)) / double(plan.n);
    // From here on the caller has a valid result. Later stages can only replace it, and an error
    // code from them comes with *pbFound already 1 and the last accepted surface in place.
    if (!st_Accept(w, pzSurface))
        return 0;
    st_CopyOut(n, gaps.Get(), params.Get(), adGaps, adParams);
    *pbFound = 1;
    pzReport->found = 1;

    // 9. Stage 1: halve every span and refit.
    if (!(dBest > kRefineRatio) || plan.n < kRefineMinPoints || plan.nBpU + w.spanCountU > nMaxBpU ||
        plan.nBpV + w.spanCountV > nMaxBpV)
        return 0;
    {
        // One new breakpoint per span: 5 breakpoints with 4 spans grow to 9, the sum that was
        // compared with the limit above. Spans [0, 4] and [4, 8] are split at 2 and 6.
        SrfitWork<double> midU(w.spanCountU), midV(w.spanCountV);
        for (int32_t k = 0; k < w.spanCountU; ++k)
            midU[k] = 0.5 * (w.breakpointsU[k] + w.breakpointsU[k + 1]);
        for (int32_t k = 0; k < w.spanCountV; ++k)
            midV[k] = 0.5 * (w.breakpointsV[k] + w.breakpointsV[k + 1]);
        if (const int iIns = srfitInsertKnots(w.spanCountU, midU.Get(), w.spanCountV, midV.Get(), &w))
            return 10 + iIns;
    }
    // Has to come before the copies, since the plan's arrays hold SRFIT_MAX_BREAKPOINTS entries.
    if (w.spanCountU + 1 > SRFIT_MAX_BREAKPOINTS || w.spanCountV + 1 > SRFIT_MAX_BREAKPOINTS)
        return 0;
    // The refit takes its breakpoints from the plan, so the plan must follow the surface after the
    // insertion.
    plan.nBpU = w.spanCountU + 1;
    plan.nBpV = w.spanCountV + 1;
    std::copy(w.breakpointsU, w.breakpointsU + plan.nBpU, plan.adBpU);
    std::copy(w.breakpointsV, w.breakpointsV + plan.nBpV, plan.adBpV);
    int32_t bRefit = 0;
    if (const int iRefit = st_Refit(plan, owned.zGuide, &bRefit, &w, gaps.Get(), params.Get()))
        return 20 + iRefit;
    if (!bRefit)
        return 0;
    const double dStage1 = double(srfitCountMisses(plan.n, gaps.Get(), zPar.gapTolerance)) / double(plan.n);
    // Only a strictly smaller share of misses replaces the output; a tie keeps the earlier
    // surface. Going from 0.30 to 0.15 is accepted, and as 0.15 is still above 0.1, stage 2
    // follows. Stage 2 builds on the working surface even if stage 1 was not accepted.
    if (dStage1 < dBest && st_Accept(w, pzSurface)) {
        st_CopyOut(n, gaps.Get(), params.Get(), adGaps, adParams);
        dBest = dStage1;
    }

    // 10. Stage 2: one more multiplicity at every interior breakpoint, one
    // continuity less.
    if (!(dStage1 > kRefineRatio) || plan.nBpU + w.spanCountU - 1 > nMaxBpU ||
        plan.nBpV + w.spanCountV - 1 > nMaxBpV)
        return 0;
    // In a spline one more multiplicity at a knot takes away one order of continuity, so the plan
    // has to match: 3 becomes 2, while 1 stays 1.
    plan.iContU = std::max(plan.iContU - 1, 1);
    plan.iContV = std::max(plan.iContV - 1, 1);
    {
        const int32_t nU = w.spanCountU - 1, nV = w.spanCountV - 1;
        SrfitWork<double> innerU(nU), innerV(nV);
        // The first and last breakpoints are the domain ends and are skipped: 8 spans have 7
        // interior breakpoints. The breakpoint values do not change, so the plan's lists stay as
        // they are.
        for (int32_t k = 0; k < nU; ++k)
            innerU[k] = w.breakpointsU[k + 1];
        for (int32_t k = 0; k < nV; ++k)
            innerV[k] = w.breakpointsV[k + 1];
        if (const int iIns = srfitInsertKnots(nU, innerU.Get(), nV, innerV.Get(), &w))
            return 10 + iIns;
    }
    // The flag is still 1 from stage 1 and must be cleared, or a refit that leaves it untouched
    // would pass as a success.
    bRefit = 0;
    if (const int iRefit = st_Refit(plan, owned.zGuide, &bRefit, &w, gaps.Get(), params.Get()))
        return 20 + iRefit;
    if (bRefit) {
        // The share is compared with the best so far, not with stage 1, so a stage 2 result worse
        // than the first fit is dropped.
        const double dStage2 = double(srfitCountMisses(plan.n, gaps.Get(), zPar.gapTolerance)) / double(plan.n);
        if (dStage2 < dBest && st_Accept(w, pzSurface))
            st_CopyOut(n, gaps.Get(), params.Get(), adGaps, adParams);
    }
    return 0;
}
