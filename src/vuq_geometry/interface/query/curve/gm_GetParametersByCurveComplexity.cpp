/*
 * Hands its arguments unchanged to gr_GetParametersByCurveComplexity and returns that routine's
 * code; nothing is checked here, so null pointers reach the routine as they are.
 */
#include "vuq_geometry/interface/query/curve/gm_GetParametersByCurveComplexity.h"

#include "gr_geometry/routines/evaluation/gr_ProjectPointsOnCrvOntoSrf.h"

int gm_GetParametersByCurveComplexity(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                                      const int32_t aiDensity[2], int32_t* pnCount, double** ppdParam,
                                      int32_t** ppiTag)
{
    return gr_GetParametersByCurveComplexity(adTol, pzCurve, pzSurface, aiDensity, pnCount, ppdParam, ppiTag);
}
