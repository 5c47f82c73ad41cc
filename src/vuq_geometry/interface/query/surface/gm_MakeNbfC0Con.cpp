/*
 * Packs the three tolerances into a ZB_TOL and leaves the work to st_ValidateKnot, passing its
 * code and outputs straight back.
 */
#include "vuq_geometry/interface/query/surface/gm_MakeNbfC0Con.h"

#include "nurbs/nf/nf_validate_knot.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_MakeNbfC0Con(const double adTol[3], const NF_SURFACE* pzSurface, int* piChanged, NF_SURFACE** ppzSurface)
{
    if (adTol == nullptr)
        return ax_Fail("gm_MakeNbfC0Con", 1, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return st_ValidateKnot(&zTol, pzSurface, piChanged, ppzSurface);
}
