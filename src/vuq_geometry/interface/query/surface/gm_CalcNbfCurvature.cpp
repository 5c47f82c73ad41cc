/*
 * Passes curvature requests to nfCurvat2 for the surface or nfPatchCurvat for one patch, and sorts
 * the returned code by sign. Positive codes are logged under the name of the entry point; 0 and
 * negative codes go back silently.
 */
#include "vuq_geometry/interface/query/surface/gm_CalcNbfCurvature.h"

#include "nurbs/analysis/na_surface_diff.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_CalcNbfCurvature(const double adTol[3], const NF_SURFACE* pzSurface, const double adUv[2], int iDirMode,
                        const double adDir[3], double adNormal[3], double* pdK1, double* pdK2, double* pdMean,
                        double* pdGauss, double* pdNormal)
{
    // Only the tolerances are checked here; the other pointers are handed on as they come.
    if (adTol == nullptr)
        return ax_Fail("gm_CalcNbfCurvature", 1, "NULL pointer");
    const int iRc = nfCurvat2(adTol, pzSurface, adUv, iDirMode, adDir, adNormal, pdK1, pdK2, pdMean, pdGauss,
                              pdNormal);
    // The test is for positive, not non-zero, so that the ordinary answer at a degenerate point
    // does not fill the log.
    if (iRc > 0)
        return ax_Fail("gm_CalcNbfCurvature", iRc, "nfCurvat2");
    return iRc;
}

int gm_CalcNbfCurvaturePatch(const double adTol[3], NF_SURFACE* pzSurface, const int32_t aiPatch[2],
                             const double adUv[2], int iDirMode, const double adDir[3], double adNormal[3],
                             double* pdK1, double* pdK2, double* pdMean, double* pdGauss, double* pdNormal)
{
    if (adTol == nullptr)
        return ax_Fail("gm_CalcNbfCurvaturePatch", 1, "NULL pointer");
    const int iRc = nfPatchCurvat(adTol, pzSurface, aiPatch, adUv, iDirMode, adDir, adNormal, pdK1, pdK2, pdMean,
                                  pdGauss, pdNormal);
    if (iRc > 0)
        return ax_Fail("gm_CalcNbfCurvaturePatch", iRc, "nfPatchCurvat");
    return iRc;
}
