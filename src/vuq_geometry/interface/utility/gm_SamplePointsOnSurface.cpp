/*
 * Three ways into gr_SamplePointsOnSurface that differ in how much the caller supplies. The
 * shortest adds a pole mode and calls the _opt form, which fetches the tolerances and calls the
 * full form; the routine's code comes back unchanged through all of them.
 */
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"

#include "gr_geometry/routines/intersection/gr_SamplePointsOnSurface.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_SamplePointsOnSurface(const double adTol[3], NF_SURFACE* pzSurface, int iPoleMode, int nU, int nV,
                             int32_t* pnU, double** ppdU, int32_t* pnV, double** ppdV)
{
    return gr_SamplePointsOnSurface(adTol, pzSurface, iPoleMode, nU, nV, pnU, ppdU, pnV, ppdV);
}

int gm_SamplePointsOnSurface_opt(double dKnotTol, NF_SURFACE* pzSurface, int iPoleMode, int nU, int nV,
                                 int32_t* pnU, double** ppdU, int32_t* pnV, double** ppdV)
{
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail("gm_SamplePointsOnSurface_opt", iRc, "ax_GetTol");
    // Must follow ax_GetTol, which fills the array; the first and third values stay the model's.
    adTol[1] = dKnotTol;
    return gm_SamplePointsOnSurface(adTol, pzSurface, iPoleMode, nU, nV, pnU, ppdU, pnV, ppdV);
}

int gm_SamplePointsOnSurface(double dKnotTol, NF_SURFACE* pzSurface, int nU, int nV, int32_t* pnU, double** ppdU,
                             int32_t* pnV, double** ppdV)
{
    return gm_SamplePointsOnSurface_opt(dKnotTol, pzSurface, 0, nU, nV, pnU, ppdU, pnV, ppdV);
}
