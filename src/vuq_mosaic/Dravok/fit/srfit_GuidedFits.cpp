/*
 * Fits a B-spline surface to points, optionally steadied by extra guide points sampled from a
 * height polynomial or from another surface. An entry function checks its arguments, a template
 * builds the point set in the local frame with the guide points behind the data, and a lambda
 * passes that set to the one-shot fit or to the refit. Both then take local x and y as parameters,
 * solve, copy out the values of the data points and turn the surface back to global coordinates.
 * The one-shot fit replaces the caller's surface after success, while the refit works in that
 * surface directly. The least-squares routine in the middle does the assembly, the solving and the
 * gaps in whatever coordinates it is given.
 */
#include "vuq_mosaic/Dravok/fit/srfit_GuidedFits.h"

#include "vuq_mosaic/Dravok/basis/fs_BasicFuncs.h"
#include "vuq_mosaic/Dravok/fit/fs_FitSurfData.h"
#include "vuq_mosaic/Dravok/fit/fs_LsqAssembly.h"
#include "vuq_mosaic/Dravok/height/fs_HeightPoly.h"
#include "vuq_mosaic/Dravok/linalg/fs_DenseSolve.h"
#include "vuq_mosaic/Dravok/project/fs_ProjectPoint.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfConvert.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfOps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Frees its surface on early returns and exceptions alike. Code that passes the arrays on must
// clear z, as st_Deliver does, or they would be freed under their new owner.
struct st_SurfHolder {
    FitSurfaceData z;
    ~st_SurfHolder() { srfitFreeSurfData(&z); }
};

// Packs origin and axes into the struct that the global-to-local conversion takes; the way back
// takes the two arrays directly.
LocalFrame st_Frame(const double adOrigin[3], const double adAxes[9])
{
    LocalFrame f;
    std::copy(adOrigin, adOrigin + 3, f.origin);
    std::copy(adAxes, adAxes + 9, f.axes);
    return f;
}

// The fit point set: data first in local coordinates, then nGuide guide
// points that the caller writes; parameters (x, y); weights 1 and w.
struct st_FitSet {
    // n is declared ahead of the arrays and so is set before they are sized from it. Callers check
    // that the total fits 32 bits before they construct a set.
    st_FitSet(int32_t nData, int64_t nGuide, const double* adPoint, const double adOrigin[3], const double adAxes[9],
              double dGuideWeight)
        : n(nData + nGuide), points(3 * n), params(2 * n), weights(n)
    {
        // Just the data are converted here. The guide writers produce local coordinates
        // themselves, starting at offset 3 nData.
        for (int32_t k = 0; k < nData; ++k)
            srfitGlobalToLocal(adPoint + 3 * k, adOrigin, adAxes, points.Get() + 3 * k);
        for (int64_t k = 0; k < n; ++k)
            weights[k] = k < nData ? 1.0 : dGuideWeight;
    }
    // Has to run after the guide points are written, since it reads the points of the whole set.
    // Using local x and y as (u, v) means that the breakpoints are local coordinates too.
    void SetParams()
    {
        for (int64_t k = 0; k < n; ++k) {
            params[2 * k] = points[3 * k];
            params[2 * k + 1] = points[3 * k + 1];
        }
    }
    int64_t n;
    SrfitWork<double> points, params, weights;
};

// Writes (gU + 1)(gV + 1) points with x running fastest, both ends of each range included. The
// range [0, 8] with gU = 16 puts j = 4 at x = 2.
void st_PolynomialGuide(int32_t gU, int32_t gV, const double adRangeX[2], const double adRangeY[2], int32_t iKind,
                        const double* adCoef, double* adOut)
{
    for (int32_t i = 0; i <= gV; ++i)
        for (int32_t j = 0; j <= gU; ++j) {
            double* p = adOut + 3 * (j + int64_t(gU + 1) * i);
            p[0] = adRangeX[0] + (adRangeX[1] - adRangeX[0]) * j / gU;
            p[1] = adRangeY[0] + (adRangeY[1] - adRangeY[0]) * i / gV;
            // The height is evaluated from the x and y just stored in p, so it has to come last.
            p[2] = fs_EvalHeightPoly(p, iKind, adCoef);
        }
}

// The guide moved into the local frame and sampled over the box; an empty
// guide goes to the sampler as it is, which refuses it.
int st_SurfaceGuide(const FitSurfaceData& zGuide, int32_t gU, int32_t gV, const double adOrigin[3],
                    const double adAxes[9], const double adRangeX[2], const double adRangeY[2], double* adOut)
{
    int32_t nOut = 0;
    if (zGuide.ctrl == nullptr)
        return fs_SampleSurfDataOverBox(zGuide, adRangeX, adRangeY, gU + 1, gV + 1, &nOut, adOut);
    // The conversion changes a surface in place, so it is done on a copy and the caller's guide
    // keeps its frame. The holder frees the copy on each way out.
    st_SurfHolder local;
    if (const int iRc = srfitCopySurfData(&zGuide, &local.z))
        return iRc;
    const LocalFrame frame = st_Frame(adOrigin, adAxes);
    fs_GlobalToLocalSurfData(adOrigin, &frame, &local.z);
    // The sampler takes point counts, one more than the intervals. Its output size agrees with the
    // nGuide that the caller reserved.
    return fs_SampleSurfDataOverBox(local.z, adRangeX, adRangeY, gU + 1, gV + 1, &nOut, adOut);
}

// A guide polynomial of a kind the evaluator knows.
bool st_PolynomialUsable(int32_t iKind, const double* adCoef)
{
    // The coefficient pointer and the kind are tested together, because the guide grid calls the
    // evaluator without further checks.
    return adCoef != nullptr && iKind >= 1 && iKind <= 4;
}

bool st_ArgsMissing(int32_t nData, const double* adPoint, const double* adOrigin, const double* adAxes,
                    const double* adRangeX, const double* adRangeY, const double* adBreakU, const double* adBreakV,
                    const int32_t* pbFound, const FitSurfaceData* pzSurface, const double* adGap)
{
    // Points and gaps may be null when there are no data. The parameter output is not tested here,
    // because the surface-guided entries have none.
    return nData < 0 || (nData > 0 && (adPoint == nullptr || adGap == nullptr)) || adOrigin == nullptr ||
           adAxes == nullptr || adRangeX == nullptr || adRangeY == nullptr || adBreakU == nullptr ||
           adBreakV == nullptr || pbFound == nullptr || pzSurface == nullptr;
}

// As above, with the parameter output and, for a guide, a usable polynomial.
bool st_PolynomialArgsMissing(int32_t nData, const double* adPoint, const double* adOrigin, const double* adAxes,
                              const double* adRangeX, const double* adRangeY, const double* adBreakU,
                              const double* adBreakV, const int32_t* pbFound, const FitSurfaceData* pzSurface,
                              const double* adGap, const double* adParamOut, int32_t bGuide, int32_t iPolyKind,
                              const double* adPolyCoef)
{
    // The polynomial is examined only when bGuide is set, so an unguided call may pass a null
    // coefficient pointer and any kind.
    return st_ArgsMissing(nData, adPoint, adOrigin, adAxes, adRangeX, adRangeY, adBreakU, adBreakV, pbFound,
                          pzSurface, adGap) ||
           (nData > 0 && adParamOut == nullptr) || (bGuide && !st_PolynomialUsable(iPolyKind, adPolyCoef));
}

// Hands the local result out in global coordinates, replacing the output.
void st_Deliver(const double adOrigin[3], const double adAxes[9], FitSurfaceData* pzResult, int32_t* pbFound,
                FitSurfaceData* pzSurface)
{
    // The order matters: the result is converted while it is still owned here, and the old output
    // is freed before its pointers are overwritten. A guide surface has been sampled by this time,
    // so nothing reads it after the free.
    fs_LocalToGlobalSurfData(adOrigin, adAxes, pzResult);
    srfitFreeSurfData(pzSurface);
    *pzSurface = *pzResult;
    // Clears without freeing: the arrays now belong to the caller, and the holder's destructor
    // must find nothing to release.
    srfitClearSurfData(pzResult);
    *pbFound = 1;
}

// The fit set with a polynomial guide grid (when bGuide) handed to fit; 3
// when data and guide overflow 32-bit counts.
template <class Fit>
int st_WithPolynomialGuide(int32_t nData, const double* adPoint, const double adOrigin[3], const double adAxes[9],
                           const double adRangeX[2], const double adRangeY[2], int32_t iDegreeU, int32_t nBreakU,
                           int32_t iDegreeV, int32_t nBreakV, int32_t bGuide, double dGuideWeight, int32_t iPolyKind,
                           const double* adPolyCoef, Fit fit)
{
    // Degree 3 with 5 breakpoints gives 16 intervals, hence 17 x 17 = 289 guide points if both
    // directions are alike.
    const int32_t gU = srfitPolynomialGuideIntervals(iDegreeU, nBreakU);
    const int32_t gV = srfitPolynomialGuideIntervals(iDegreeV, nBreakV);
    const int64_t nGuide = bGuide ? int64_t(gU + 1) * (gV + 1) : 0;
    // Tested before anything is allocated, because the fits take the total as a 32-bit count.
    if (int64_t(nData) + nGuide > std::numeric_limits<int32_t>::max())
        return 3;
    st_FitSet set(nData, nGuide, adPoint, adOrigin, adAxes, dGuideWeight);
    // The grid goes directly behind the nData data points. Its ranges are local, so no conversion
    // is needed.
    if (bGuide)
        st_PolynomialGuide(gU, gV, adRangeX, adRangeY, iPolyKind, adPolyCoef, set.points.Get() + 3 * int64_t(nData));
    // The set lives until fit returns, and fit's code is passed on unchanged.
    return fit(set);
}

// As above with the guide surface sampled (when bUseGuide); the sampler's
// code when it refuses the guide.
template <class Fit>
int st_WithSurfaceGuide(int32_t nData, const double* adPoint, const double adOrigin[3], const double adAxes[9],
                        const double adRangeX[2], const double adRangeY[2], int32_t iDegreeU, int32_t nBreakU,
                        int32_t iDegreeV, int32_t nBreakV, bool bUseGuide, double dGuideWeight,
                        const FitSurfaceData& zGuide, Fit fit)
{
    // Here the number of data points also has a say in the density of the grid.
    const int32_t gU = srfitSurfaceGuideIntervals(iDegreeU, nBreakU, nData);
    const int32_t gV = srfitSurfaceGuideIntervals(iDegreeV, nBreakV, nData);
    const int64_t nGuide = bUseGuide ? int64_t(gU + 1) * (gV + 1) : 0;
    if (int64_t(nData) + nGuide > std::numeric_limits<int32_t>::max())
        return 3;
    st_FitSet set(nData, nGuide, adPoint, adOrigin, adAxes, dGuideWeight);
    // A refused guide ends the call before the fit starts, so the caller's surface has not been
    // touched yet.
    if (bUseGuide)
        if (const int iRc = st_SurfaceGuide(zGuide, gU, gV, adOrigin, adAxes, adRangeX, adRangeY,
                                            set.points.Get() + 3 * int64_t(nData)))
            return iRc;
    return fit(set);
}

// The dense fit once the guide points are in place; gaps and, when asked,
// parameters per data point.
int st_DenseFit(st_FitSet& set, int32_t nData, const double adOrigin[3], const double adAxes[9], double dFairU,
                double dFairV, int32_t iDegreeU, int32_t iContinuityU, int32_t iDegreeV, int32_t iContinuityV,
                int32_t nBreakU, const double* adBreakU, int32_t nBreakV, const double* adBreakV, int32_t* pbFound,
                FitSurfaceData* pzSurface, double* adGap, double* adParamOut)
{
    // The guide points are in place by now, which the parameters depend on.
    set.SetParams();
    // Sized for data and guide points together, since the solver reports on both; the caller's
    // arrays hold nData entries.
    SrfitWork<double> gaps(set.n), params(2 * set.n);
    st_SurfHolder result;
    // Solves into a local holder, so a failure leaves the caller's surface, gaps and parameters as
    // they were. The two threes ask for three fairness cells per breakpoint span in each
    // direction.
    if (const int iRc = srfitLeastSquaresFit(int32_t(set.n), set.weights.Get(), set.points.Get(), set.params.Get(),
                                             iDegreeU, iContinuityU, nBreakU, adBreakU, 3, dFairU, iDegreeV,
                                             iContinuityV, nBreakV, adBreakV, 3, dFairV, &result.z, gaps.Get(),
                                             params.Get()))
        return iRc;
    // The data come first in the set, so cutting off after nData drops the guide points' gaps.
    std::copy(gaps.Get(), gaps.Get() + nData, adGap);
    if (adParamOut != nullptr)
        std::copy(params.Get(), params.Get() + 2 * int64_t(nData), adParamOut);
    // Comes last, when nothing can fail with an error code any more.
    st_Deliver(adOrigin, adAxes, &result.z, pbFound, pzSurface);
    return 0;
}

} // namespace

int32_t srfitPolynomialGuideIntervals(int32_t iDegree, int32_t nBreak)
{
    // One interval per degree and span, held between 16 and 128. Degree 3 gives 12, raised to 16,
    // for 5 breakpoints, 60 for 21, and 300, cut to 128, for 101. The product is formed in 64 bits
    // so that large arguments cannot wrap before the clamp.
    return int32_t(std::clamp<int64_t>(int64_t(iDegree) * (int64_t(nBreak) - 1), 16, 128));
}

int32_t srfitSurfaceGuideIntervals(int32_t iDegree, int32_t nBreak, int32_t nData)
{
    // Cut at 128 first, then raised to a floor that depends on the data. Degree 3 with 5
    // breakpoints gives 12, which becomes 24 for 300 points and 16 for 100.
    const int64_t g = std::min<int64_t>(int64_t(iDegree) * (int64_t(nBreak) - 1), 128);
    return int32_t(std::max<int64_t>(g, nData >= 256 ? 24 : 16));
}

// A single linear solve at fixed parameters. The codes tell the stages apart: 2 arguments, 3
// sizes, 6 a non-finite solution, 11 and up the knots, 31 and up the assembly, 81 and up the
// solver, 91 and up the evaluation, 101 and up the building of the surface.
int srfitLeastSquaresFit(int32_t nPoint, const double* adWeight, const double* adPoint, const double* adParam,
                         int32_t iDegreeU, int32_t iContinuityU, int32_t nBreakU, const double* adBreakU,
                         int32_t nCellFactorU, double dFairU, int32_t iDegreeV, int32_t iContinuityV, int32_t nBreakV,
                         const double* adBreakV, int32_t nCellFactorV, double dFairV, FitSurfaceData* pzResult,
                         double* adGap, double* adParamOut)
{
    if (nPoint < 0 || pzResult == nullptr || adBreakU == nullptr || adBreakV == nullptr ||
        (nPoint > 0 && (adWeight == nullptr || adPoint == nullptr || adParam == nullptr || adGap == nullptr ||
                        adParamOut == nullptr)))
        return 2;
    // The constructor sets the control counts, Make the knots and knot counts. The counts may be
    // read only after Make has returned 0.
    FsFitKnots knots(iDegreeU, iContinuityU, nBreakU, iDegreeV, iContinuityV, nBreakV);
    if (const int iRc = knots.Make(adBreakU, adBreakV))
        return iRc;
    const int32_t nCtrlU = knots.ctrlCountU, nCtrlV = knots.ctrlCountV;
    const int32_t nKnotU = knots.knotCountU, nKnotV = knots.knotCountV;
    const SrfitWork<double>& knotU = knots.knotU;
    const SrfitWork<double>& knotV = knots.knotV;
    const int64_t N = int64_t(nCtrlU) * nCtrlV;
    // These limits must hold before the allocations and the assembly. With N inside 32 bits, N * N
    // fits 64 bits, and the assembly multiplies cell factor and span count in 32 bits.
    if (N > std::numeric_limits<int32_t>::max() || iDegreeU >= FS_MAX_ORDER || iDegreeV >= FS_MAX_ORDER ||
        int64_t(nCellFactorU) * (nBreakU - 1) > std::numeric_limits<int32_t>::max() ||
        int64_t(nCellFactorV) * (nBreakV - 1) > std::numeric_limits<int32_t>::max())
        return 3;
    // The parameters are not improved here, so the output equals the input. It is written before
    // the solve and so is filled even when a later stage fails.
    std::copy(adParam, adParam + 2 * int64_t(nPoint), adParamOut);
    // The matrix is dense and grows with the square of the net: 40 x 40 control points make N =
    // 1600 and 2,560,000 doubles, about 20 MB.
    SrfitWork<double> matrix(N * N), rhs(3 * N);
    if (const int iRc = fs_AssembleFitSystem(nPoint, adWeight, adPoint, adParam, knots, adBreakU, nCellFactorU, dFairU,
                                             adBreakV, nCellFactorV, dFairV, matrix.Get(), rhs.Get()))
        return iRc;
    // The three coordinates are solved together against one matrix, and the solution replaces rhs.
    if (const int iRc = fs_SolveLinearSystem(int32_t(N), matrix.Get(), 3, rhs.Get()))
        return 80 + iRc;
    // Elimination passes a NaN or an overflow on; it is no surface.
    if (!std::all_of(rhs.Get(), rhs.Get() + 3 * N, [](double d) { return std::isfinite(d); }))
        return 6;
    // The solution comes as blocks of x, y and z, whereas the surface takes xyz triples. With N =
    // 20, control point 7 collects entries 7, 27 and 47 into ctrl[21] to ctrl[23].
    SrfitWork<double> ctrl(3 * N);
    for (int64_t k = 0; k < N; ++k)
        for (int c = 0; c < 3; ++c)
            ctrl[3 * k + c] = rhs[c * N + k];
    // The surface is filled only if its allocation succeeded. Both steps share iRc, so one cleanup
    // below covers either failure.
    int iRc = srfitAllocSurfData(nCtrlU, nCtrlV, 0, 0, nBreakU - 1, nBreakV - 1, nKnotU, nKnotV, pzResult);
    if (iRc == 0)
        iRc = fs_SetSurfData(iDegreeU, iDegreeV, nKnotU, knotU.Get(), nKnotV, knotV.Get(), nCtrlU, nCtrlV, ctrl.Get(),
                             0, 0, nullptr, pzResult);
    if (iRc != 0) {
        srfitFreeSurfData(pzResult);
        return 100 + iRc;
    }
    // The gap is the distance to the surface at the point's own parameters, not to the nearest
    // point of the surface, so it can be larger than the true distance.
    for (int32_t p = 0; p < nPoint; ++p) {
        double s[3];
        if ((iRc = srfitEvalSurfData(pzResult, adParam + 2 * p, s)) != 0) {
            // The surface is complete at this point but is given up, so that an error code is not
            // returned together with a result to free.
            srfitFreeSurfData(pzResult);
            return 90 + iRc;
        }
        adGap[p] = fs_PointDistance(adPoint + 3 * p, s);
    }
    return 0;
}

// The one-shot fit with a polynomial guide. *pbFound is set to 1 on success and left alone
// otherwise, so the caller has to clear it beforehand.
int srfitFitWithPolynomialGuide(int32_t nData, const double* adPoint, const double adOrigin[3],
                                const double adAxes[9], const double adRangeX[2], const double adRangeY[2],
                                double dFairU, double dFairV, int32_t iDegreeU, int32_t iContinuityU,
                                int32_t iDegreeV, int32_t iContinuityV, int32_t nBreakU, const double* adBreakU,
                                int32_t nBreakV, const double* adBreakV, int32_t bGuide, double dGuideWeight,
                                int32_t iPolyKind, const double* adPolyCoef, int32_t* pbFound,
                                FitSurfaceData* pzSurface, double* adGap, double* adParamOut)
{
    if (st_PolynomialArgsMissing(nData, adPoint, adOrigin, adAxes, adRangeX, adRangeY, adBreakU, adBreakV, pbFound,
                                 pzSurface, adGap, adParamOut, bGuide, iPolyKind, adPolyCoef))
        return 2;
    // The lambda captures by reference, which holds because the template runs it before this call
    // returns.
    return st_WithPolynomialGuide(nData, adPoint, adOrigin, adAxes, adRangeX, adRangeY, iDegreeU, nBreakU, iDegreeV,
                                  nBreakV, bGuide, dGuideWeight, iPolyKind, adPolyCoef, [&](st_FitSet& set) {
                                      return st_DenseFit(set, nData, adOrigin, adAxes, dFairU, dFairV, iDegreeU,
                                                         iContinuityU, iDegreeV, iContinuityV, nBreakU, adBreakU,
                                                         nBreakV, adBreakV, pbFound, pzSurface, adGap, adParamOut);
                                  });
}

// Like the polynomial entry, with the guide points sampled from zGuide. The points' parameters are
// not handed out.
int srfitFitWithSurfaceGuide(int32_t nData, const double* adPoint, const double adOrigin[3], const double adAxes[9],
                             const double adRangeX[2], const double adRangeY[2], double dFairU, double dFairV,
                             int32_t iDegreeU, int32_t iContinuityU, int32_t iDegreeV, int32_t iContinuityV,
                             int32_t nBreakU, const double* adBreakU, int32_t nBreakV, const double* adBreakV,
                             int32_t bGuide, double dGuideWeight, FitSurfaceData zGuide, int32_t* pbFound,
                             FitSurfaceData* pzSurface, double* adGap)
{
    if (st_ArgsMissing(nData, adPoint, adOrigin, adAxes, adRangeX, adRangeY, adBreakU, adBreakV, pbFound, pzSurface,
                       adGap))
        return 2;
    // A guide with a zero degree in either direction is treated as absent, and the fit goes ahead
    // on the data alone.
    const bool bUseGuide = bGuide && zGuide.degreeU != 0 && zGuide.degreeV != 0;
    return st_WithSurfaceGuide(nData, adPoint, adOrigin, adAxes, adRangeX, adRangeY, iDegreeU, nBreakU, iDegreeV,
                               nBreakV, bUseGuide, dGuideWeight, zGuide, [&](st_FitSet& set) {
                                   // The null parameter output makes st_DenseFit skip that copy.
                                   return st_DenseFit(set, nData, adOrigin, adAxes, dFairU, dFairV, iDegreeU,
                                                      iContinuityU, iDegreeV, iContinuityV, nBreakU, adBreakU,
                                                      nBreakV, adBreakV, pbFound, pzSurface, adGap, nullptr);
                               });
}

namespace {

// The refit core once the guide points are in place: the start surface goes
// into the local frame and back; only a solved fit counts as delivered.
int st_Refit(st_FitSet& set, int32_t nData, const double adOrigin[3], const double adAxes[9], double dFairU,
             double dFairV, int32_t iDegreeU, int32_t iContinuityU, int32_t iDegreeV, int32_t iContinuityV,
             int32_t nBreakU, const double* adBreakU, int32_t nBreakV, const double* adBreakV, int32_t bStart,
             int32_t* pbFound, FitSurfaceData* pzSurface, double* adGap, double* adParamOut)
{
    // As in the one-shot fit, this must wait until the guide points are written.
    set.SetParams();
    const LocalFrame frame = st_Frame(adOrigin, adAxes);
    // A start surface is converted in place, so each way out below has to convert it back exactly
    // once. Without a start the old surface is freed right here, and a failed refit then leaves
    // the caller with none.
    if (bStart)
        fs_GlobalToLocalSurfData(adOrigin, &frame, pzSurface);
    else
        srfitFreeSurfData(pzSurface);
    SrfitWork<double> gaps(set.n), params(2 * set.n);
    // Starts as not solved, so a fit that returns without setting the status is not taken for a
    // success.
    int32_t iStatus = FS_FIT_NOT_SOLVED;
    int iRc = 0;
    try {
        // Runs inside a try because pzSurface belongs to the caller and is in the local frame for
        // the moment; an exception must not leave it there.
        iRc = fs_FitSurfDataToPoints(int32_t(set.n), set.weights.Get(), set.points.Get(), set.params.Get(), iDegreeU,
                                     iContinuityU, nBreakU, adBreakU, 3, dFairU, iDegreeV, iContinuityV, nBreakV,
                                     adBreakV, 3, dFairV, bStart, &iStatus, pzSurface, gaps.Get(), params.Get());
    } catch (...) {
        // The caller's start surface goes back to its frame before the
        // exception reaches the entry.
        if (bStart)
            fs_LocalToGlobalSurfData(adOrigin, adAxes, pzSurface);
        // Rethrown unchanged once the frame is restored. Without a start surface there is nothing
        // to convert back.
        throw;
    }
    // A return code of 0 does not by itself mean success: a fit that reports not solved also comes
    // through here and returns 0 with *pbFound untouched. Callers have to look at *pbFound.
    if (iRc != 0 || iStatus == FS_FIT_NOT_SOLVED) {
        if (bStart)
            fs_LocalToGlobalSurfData(adOrigin, adAxes, pzSurface);
        else
            srfitFreeSurfData(pzSurface);
        return iRc;
    }
    // Reached only by a solved fit, so gaps and parameters keep their old contents on failure. The
    // guide points' entries at the end are dropped.
    std::copy(gaps.Get(), gaps.Get() + nData, adGap);
    if (adParamOut != nullptr)
        std::copy(params.Get(), params.Get() + 2 * int64_t(nData), adParamOut);
    // The counterpart of the conversion at the top, needed with or without a start surface because
    // the fit worked on local points.
    fs_LocalToGlobalSurfData(adOrigin, adAxes, pzSurface);
    *pbFound = 1;
    return 0;
}

} // namespace

// The refit counterpart of the polynomial-guided fit. With bStart set, pzSurface is input as well
// as output and must hold a surface in global coordinates.
int srfitRefitWithPolynomialGuide(int32_t nData, const double* adPoint, const double adOrigin[3],
                                  const double adAxes[9], const double adRangeX[2], const double adRangeY[2],
                                  double dFairU, double dFairV, int32_t iDegreeU, int32_t iContinuityU,
                                  int32_t iDegreeV, int32_t iContinuityV, int32_t nBreakU, const double* adBreakU,
                                  int32_t nBreakV, const double* adBreakV, int32_t bStart, int32_t bGuide,
                                  double dGuideWeight, int32_t iPolyKind, const double* adPolyCoef, int32_t* pbFound,
                                  FitSurfaceData* pzSurface, double* adGap, double* adParamOut)
{
    // Refuses before pzSurface is converted or freed, so after a 2 it is unchanged.
    if (st_PolynomialArgsMissing(nData, adPoint, adOrigin, adAxes, adRangeX, adRangeY, adBreakU, adBreakV, pbFound,
                                 pzSurface, adGap, adParamOut, bGuide, iPolyKind, adPolyCoef))
        return 2;
    return st_WithPolynomialGuide(nData, adPoint, adOrigin, adAxes, adRangeX, adRangeY, iDegreeU, nBreakU, iDegreeV,
                                  nBreakV, bGuide, dGuideWeight, iPolyKind, adPolyCoef, [&](st_FitSet& set) {
                                      // bStart travels only through this capture; building the
                                      // guide does not depend on it.
                                      return st_Refit(set, nData, adOrigin, adAxes, dFairU, dFairV, iDegreeU,
                                                      iContinuityU, iDegreeV, iContinuityV, nBreakU, adBreakU, nBreakV,
                                                      adBreakV, bStart, pbFound, pzSurface, adGap, adParamOut);
                                  });
}

// The refit guided by a surface. The guide is sampled before st_Refit converts or frees pzSurface,
// so the samples come from the guide as it was passed in.
int srfitRefitWithSurfaceGuide(int32_t nData, const double* adPoint, const double adOrigin[3],
                               const double adAxes[9], const double adRangeX[2], const double adRangeY[2],
                               double dFairU, double dFairV, int32_t iDegreeU, int32_t iContinuityU,
                               int32_t iDegreeV, int32_t iContinuityV, int32_t nBreakU, const double* adBreakU,
                               int32_t nBreakV, const double* adBreakV, int32_t bStart, int32_t bGuide,
                               double dGuideWeight, FitSurfaceData zGuide, int32_t* pbFound,
                               FitSurfaceData* pzSurface, double* adGap)
{
    if (st_ArgsMissing(nData, adPoint, adOrigin, adAxes, adRangeX, adRangeY, adBreakU, adBreakV, pbFound, pzSurface,
                       adGap))
        return 2;
    // bGuide alone decides here, without the degree test of the one-shot fit: a guide without
    // control points reaches the sampler, and its refusal is returned.
    return st_WithSurfaceGuide(nData, adPoint, adOrigin, adAxes, adRangeX, adRangeY, iDegreeU, nBreakU, iDegreeV,
                               nBreakV, bGuide != 0, dGuideWeight, zGuide, [&](st_FitSet& set) {
                                   // The null skips the parameter copy, as this entry has no
                                   // output for it.
                                   return st_Refit(set, nData, adOrigin, adAxes, dFairU, dFairV, iDegreeU,
                                                   iContinuityU, iDegreeV, iContinuityV, nBreakU, adBreakU, nBreakV,
                                                   adBreakV, bStart, pbFound, pzSurface, adGap, nullptr);
                               });
}
