/*
 * Supplies the current model's tolerances to the projection of curve samples on a surface.
 * st_GetTol reads the three values, and gr_PrepareProjectedPoints3 then does the projecting and
 * fills the outputs. No argument is checked for null here apart from ppzCache.
 */
#include "vuq_geometry/interface/query/gm_PrepareProjectedPoints3.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Model tolerances 0 and 3 and the model's UV tolerance 0. 0 or the first
// failing reader's code.
int st_GetTol(double* pdTol0, double* pdTol3, double* pdUvTol)
{
    static const char* const acName = "st_GetTol";
    // The readers run in a fixed order and stop at the first failure, so the code passed to
    // ax_Fail is that of the reader which failed.
    if (const int iRc = ax_GetTolByIndex(0, pdTol0))
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetTolByIndex(3, pdTol3))
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetModelUVTolerance(ax_GetModel(), 0, pdUvTol))
        return ax_Fail(acName, iRc, "ax_GetModelUVTolerance");
    return 0;
}

} // namespace

int gm_PrepareProjectedPoints3(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                               const double adStartUv[2], double dDistTol, int iCheckSwitch, GR_GAP_TABLE** ppzCache,
                               GR_GAP_TABLE* pzOutTable, int32_t** ppiTag, double** ppdParam, double** ppdPoint,
                               double** ppdUv, double* pdLargest)
{
    double dTol0 = 0.0, dTol3 = 0.0, dUvTol = 0.0;
    if (const int iRc = st_GetTol(&dTol0, &dTol3, &dUvTol))
        return ax_Fail("gm_PrepareProjectedPoints3", iRc, "st_GetTol");
    // Both a null ppzCache and one that holds null end up as a null earlier table. Only the
    // pointer's value goes on, so the caller's *ppzCache is not replaced by this call.
    GR_GAP_TABLE* pzEarlier = ppzCache != nullptr ? *ppzCache : nullptr;
    return gr_PrepareProjectedPoints3(adTol, dTol0, dTol3, dUvTol, pzCurve, pzSurface, adStartUv, dDistTol,
                                      iCheckSwitch, pzEarlier, pzOutTable, ppiTag, ppdParam, ppdPoint, ppdUv,
                                      pdLargest);
}
