/*
 * A plain pass-through to gr_GetNbfGeometry: arguments keep their order, and neither checks nor
 * logging are added, so its code arrives unchanged.
 */
#include "vuq_geometry/interface/query/surface/gm_GetNbfGeometry.h"

#include "gr_geometry/routines/intersection/gr_GetNbfGeometry.h"

int gm_GetNbfGeometry(const NF_SURFACE* pzSurface, int32_t* piUOrd, int32_t* piVOrd, int32_t* pnU, int32_t* pnV,
                      int32_t* pnUKnot, int32_t* pnVKnot, double** ppdCpnt, double** ppdUKnot, double** ppdVKnot)
{
    return gr_GetNbfGeometry(pzSurface, piUOrd, piVOrd, pnU, pnV, pnUKnot, pnVKnot, ppdCpnt, ppdUKnot, ppdVKnot);
}
