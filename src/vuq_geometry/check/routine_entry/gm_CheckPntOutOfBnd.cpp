/*
 * The entry collects what the geometry routine needs from the current model: calculation
 * tolerances first, then tolerances 0 and 3, then a context built on the model. Each step can end
 * the call with its own code before gr_CheckPntOutOfBnd runs, so piOut and pdSigned are untouched
 * on those paths.
 */
#include "vuq_geometry/check/routine_entry/gm_CheckPntOutOfBnd.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_CheckPntOutOfBnd.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_ModelTolerances.h"

int gm_CheckPntOutOfBnd(double dTol, const double adPoint[3], const double adFoot[3], double dFootParam, int32_t fBnd,
                        NF_SURFACE* pzSurface, int32_t* piOut, double* pdSigned)
{
    static const char* const NAME = "gm_CheckPntOutOfBnd";
    // The two points are tested because the copies below read them here; the other pointers are
    // only passed on.
    if (adPoint == nullptr || adFoot == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(NAME, iRc, "ax_GetTol");
    double dTol0 = 0.0, dTol3 = 0.0;
    // The reader has logged its failure, so the code goes back without ax_Fail.
    if (const int iRc = gm_GetModelTol0And3(NAME, &dTol0, &dTol3))
        return iRc;
    // The routine may move its points; the caller's stay.
    const double adP[3] = {adPoint[0], adPoint[1], adPoint[2]};
    const double adF[3] = {adFoot[0], adFoot[1], adFoot[2]};
    const GrgGeometryRoutines zCtx(ax_GetModel());
    return gr_CheckPntOutOfBnd(&zCtx, adTol, dTol0, dTol3, dTol, adP, adF, dFootParam, fBnd, pzSurface, piOut,
                               pdSigned);
}
