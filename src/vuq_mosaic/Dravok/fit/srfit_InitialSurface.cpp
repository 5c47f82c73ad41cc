/*
 * Both fits first turn the points and normals into the frame given by origin and axes, collect
 * their exact x and y extent there, and fit the best height polynomial to them.
 * srfitFitInitialPolynomial hands out that polynomial with widened ranges. srfitFitInitialPatch
 * uses it as guide for a one-span patch, or builds a plane patch when there are 7 points or fewer,
 * and then widens the domain. A patch that cannot be made is no error there, so callers have to
 * test *pbFound as well as the return code.
 */
#include "vuq_mosaic/Dravok/fit/srfit_InitialSurface.h"

#include "vuq_mosaic/Dravok/fit/srfit_GuidedFits.h"
#include "vuq_mosaic/Dravok/height/fs_HeightPoly.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfConvert.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfOps.h"

#include <algorithm>

namespace {

// Points and normals in the local frame, and the exact x and y ranges.
void st_ToLocal(int32_t nPoint, const double* adPoint, const double* adNormal, const double adOrigin[3],
                const double adAxes[9], double* adLocalPoint, double* adLocalNormal, double adRangeX[2],
                double adRangeY[2])
{
    // Normals are directions: with a zero origin the transform only rotates them, while the real
    // origin would shift them.
    static const double kZero[3] = {0.0, 0.0, 0.0};
    // The ranges start inverted so that the first point sets both ends. With no points they stay
    // inverted, maximum below minimum.
    adRangeX[0] = adRangeY[0] = SRFIT_HUGE;
    adRangeX[1] = adRangeY[1] = -SRFIT_HUGE;
    for (int32_t k = 0; k < nPoint; ++k) {
        double* p = adLocalPoint + 3 * k;
        srfitGlobalToLocal(adPoint + 3 * k, adOrigin, adAxes, p);
        srfitGlobalToLocal(adNormal + 3 * k, kZero, adAxes, adLocalNormal + 3 * k);
        adRangeX[0] = std::min(adRangeX[0], p[0]);
        adRangeX[1] = std::max(adRangeX[1], p[0]);
        adRangeY[0] = std::min(adRangeY[0], p[1]);
        adRangeY[1] = std::max(adRangeY[1], p[1]);
    }
}

} // namespace

int srfitFitInitialPolynomial(int32_t nPoint, const double* adPoint, const double* adNormal, double dRatio,
                              const double adOrigin[3], const double adAxes[9], int32_t* piKind, double adCoef[15],
                              double adWideX[2], double adWideY[2], double adRangeX[2], double adRangeY[2])
{
    if (nPoint < 1 || adPoint == nullptr || adNormal == nullptr || adOrigin == nullptr || adAxes == nullptr ||
        piKind == nullptr || adCoef == nullptr || adWideX == nullptr || adWideY == nullptr || adRangeX == nullptr ||
        adRangeY == nullptr)
        return 2;
    SrfitWork<double> points(3 * int64_t(nPoint)), normals(3 * int64_t(nPoint));
    // The ranges are written before the polynomial fit runs, so they are set even when that fit
    // returns an error.
    st_ToLocal(nPoint, adPoint, adNormal, adOrigin, adAxes, points.Get(), normals.Get(), adRangeX, adRangeY);
    double dDeviation = 0.0;
    if (const int iRc = fs_FitBestHeightPoly(nPoint, points.Get(), normals.Get(), piKind, adCoef, &dDeviation))
        return iRc;
    // For x in [0, 4] and dRatio 0.04 the margin is 0.16 and the wide range [-0.16, 4.16]. A
    // zero-length range gets no margin.
    const double lx = adRangeX[1] - adRangeX[0], ly = adRangeY[1] - adRangeY[0];
    adWideX[0] = adRangeX[0] - dRatio * lx;
    adWideX[1] = adRangeX[1] + dRatio * lx;
    adWideY[0] = adRangeY[0] - dRatio * ly;
    adWideY[1] = adRangeY[1] + dRatio * ly;
    return 0;
}

int srfitFitInitialPatch(int32_t nPoint, const double* adPoint, const double* adNormal, const double adOrigin[3],
                         const double adAxes[9], FlexFitParams zParams, int32_t* pbFound, FitSurfaceData* pzGuide,
                         double adRangeX[2], double adRangeY[2])
{
    if (nPoint < 0 || (nPoint > 0 && (adPoint == nullptr || adNormal == nullptr)) || adOrigin == nullptr ||
        adAxes == nullptr || pbFound == nullptr || pzGuide == nullptr || adRangeX == nullptr || adRangeY == nullptr)
        return 2;
    // Whatever the guide held is released first, so the caller must pass an initialised surface,
    // never raw memory.
    srfitFreeSurfData(pzGuide);
    SrfitWork<double> points(3 * int64_t(nPoint)), normals(3 * int64_t(nPoint));
    st_ToLocal(nPoint, adPoint, adNormal, adOrigin, adAxes, points.Get(), normals.Get(), adRangeX, adRangeY);
    HeightPolynomial poly;
    double dDeviation = 0.0;
    if (const int iRc = fs_FitBestHeightPoly(nPoint, points.Get(), normals.Get(), &poly.kind, poly.coefficients,
                                             &dDeviation))
        return iRc;
    if (nPoint > 7) {
        // m is the continuity and m + 1 the degree: 8 to 23 points give degree 2, 24 to 63 degree
        // 3, 64 and more degree 5. Passing the range ends as the only two breakpoints makes it a
        // single span.
        const int32_t m = nPoint <= 23 ? 1 : (nPoint <= 63 ? 2 : 4);
        int32_t bFit = 0;
        // The fit writes gaps and parameters for each point; they are dropped here because only
        // the patch is wanted.
        SrfitWork<double> gaps(nPoint), params(2 * int64_t(nPoint));
        const int iRc = srfitFitWithPolynomialGuide(
            nPoint, adPoint, adOrigin, adAxes, adRangeX, adRangeY, zParams.smoothing, zParams.smoothing, m + 1, m,
            m + 1, m, 2, adRangeX, 2, adRangeY, 1, 0.0002, poly.kind, poly.coefficients, &bFit, pzGuide, gaps.Get(),
            params.Get());
        if (iRc != 0 || !bFit) {
            srfitFreeSurfData(pzGuide);
            return 0;
        }
    } else {
        // Half the length goes on each side, so [0, 4] becomes [-2, 6]. A zero-length range stays
        // without width.
        const double hx = 0.5 * (adRangeX[1] - adRangeX[0]), hy = 0.5 * (adRangeY[1] - adRangeY[0]);
        const double boxX[2] = {adRangeX[0] - hx, adRangeX[1] + hx}, boxY[2] = {adRangeY[0] - hy, adRangeY[1] + hy};
        int32_t bPlane = 0;
        if (fs_CreatePlaneSurfData(adOrigin, adAxes, boxX, boxY, &bPlane, pzGuide) != 0 || !bPlane) {
            srfitFreeSurfData(pzGuide);
            return 0;
        }
    }
    // The guide counts as made only once its widened domain is in place.
    if (const int iRc = srfitExtendDomain(0.02, 1, pzGuide)) {
        // The unwidened guide is released, so *pbFound and the surface cannot disagree after an
        // error.
        srfitFreeSurfData(pzGuide);
        return 30 + iRc;
    }
    *pbFound = 1;
    return 0;
}
