/*
 * Runs the projected-point routines of the geometry layer under the current model's tolerances.
 * Every entry point wraps its gr_ call in a lambda and hands it to st_WithTolerances, which reads
 * the tolerances first and calls the lambda only if that worked. No state is kept here: the
 * tolerances are read afresh on each call, and the tables and output arrays pass straight through
 * to the routine.
 */
#include "vuq_geometry/interface/query/curve_on_surface/gm_PrepareProjectedPoints.h"

#include "gr_geometry/routines/evaluation/gr_PrepareProjectedPoints.h"
#include "vuq_geometry/interface/query/tolerances/st_GetTol.h"

namespace {

// Reads the three tolerances and runs the routine with them.
template <class Routine>
int st_WithTolerances(Routine routine)
{
    // The null in the call below leaves out the model's gap tolerance, which none of these
    // routines takes.
    double dDist = 0.0, dAngle = 0.0, dUv = 0.0;
    // Returning here means the routine has not run, so no output pointer of the caller has been
    // touched.
    if (const int iRc = st_GetTol(&dDist, &dAngle, nullptr, &dUv))
        return iRc;
    // The order is fixed by the lambdas' parameters d0, d3 and dUv. All three are doubles, so an
    // exchange here would compile and alter every entry point at once.
    return routine(dDist, dAngle, dUv);
}

} // namespace

int gm_PrepareProjectedPoints3(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                               const double adStartUv[2], double dSmallestGap, int bPrecise, GR_GAP_TABLE* pzEarlier,
                               GR_GAP_TABLE* pzOutTable, int32_t** ppiTag, double** ppdParam, double** ppdPoint,
                               double** ppdUv, double* pdLargest)
{
    // Capturing by reference is enough, since st_WithTolerances runs the lambda before it returns
    // and does not store it; the parameters are still alive then.
    return st_WithTolerances([&](double d0, double d3, double dUv) {
        return gr_PrepareProjectedPoints3(adTol, d0, d3, dUv, pzCurve, pzSurface, adStartUv, dSmallestGap, bPrecise,
                                          pzEarlier, pzOutTable, ppiTag, ppdParam, ppdPoint, ppdUv, pdLargest);
    });
}

int gm_PrepareProjectedPoints2(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                               const double adStartUv[2], double dSmallestGap, GR_GAP_TABLE* pzEarlier,
                               GR_GAP_TABLE* pzOutTable, int32_t** ppiTag, double** ppdParam, double** ppdPoint,
                               double** ppdUv, double* pdLargest)
{
    // Differs from form 3 only in having no bPrecise to hand on.
    return st_WithTolerances([&](double d0, double d3, double dUv) {
        return gr_PrepareProjectedPoints2(adTol, d0, d3, dUv, pzCurve, pzSurface, adStartUv, dSmallestGap, pzEarlier,
                                          pzOutTable, ppiTag, ppdParam, ppdPoint, ppdUv, pdLargest);
    });
}

int gm_PrepareProjectedPoints(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                              const double adStartUv[2], GR_GAP_TABLE* pzOutTable, int32_t** ppiTag,
                              double** ppdParam, double** ppdPoint, double** ppdUv, double* pdLargest)
{
    // Neither a smallest gap nor an earlier table exists in this form, so pzOutTable follows the
    // start directly.
    return st_WithTolerances([&](double d0, double d3, double dUv) {
        return gr_PrepareProjectedPoints(adTol, d0, d3, dUv, pzCurve, pzSurface, adStartUv, pzOutTable, ppiTag,
                                         ppdParam, ppdPoint, ppdUv, pdLargest);
    });
}

int gm_ProjectPointsOnCrvOntoSrf2(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, double u0,
                                  double v0, GR_GAP_TABLE** ppzTable, const int32_t aiDensity[2], double* pdRunning,
                                  int32_t* pnCount, int32_t** ppiTag, double** ppdParam, double** ppdPoint,
                                  double** ppdUv, double* pdLargest, int32_t* piLargest)
{
    // The table is passed by address here, so the routine can exchange the caller's table pointer,
    // which the Prepare forms do not allow.
    return st_WithTolerances([&](double d0, double d3, double dUv) {
        return gr_ProjectPointsOnCrvOntoSrf2(adTol, d0, d3, dUv, pzCurve, pzSurface, u0, v0, ppzTable, aiDensity,
                                             pdRunning, pnCount, ppiTag, ppdParam, ppdPoint, ppdUv, pdLargest,
                                             piLargest);
    });
}

int gm_ProjectPointsOnCrvOntoSrf(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, double u0,
                                 double v0, GR_GAP_TABLE** ppzTable, double* pdRunning, int32_t* pnCount,
                                 int32_t** ppiTag, double** ppdParam, double** ppdPoint, double** ppdUv,
                                 double* pdLargest, int32_t* piLargest)
{
    // Same path as form 2 without aiDensity; a change to the shared arguments has to be made in
    // both.
    return st_WithTolerances([&](double d0, double d3, double dUv) {
        return gr_ProjectPointsOnCrvOntoSrf(adTol, d0, d3, dUv, pzCurve, pzSurface, u0, v0, ppzTable, pdRunning,
                                            pnCount, ppiTag, ppdParam, ppdPoint, ppdUv, pdLargest, piLargest);
    });
}
