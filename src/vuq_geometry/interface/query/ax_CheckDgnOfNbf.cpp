/*
 * Forwards the pole query of a NURBS surface unchanged to gr_CheckDgnOfNbf, without logging a
 * failure.
 */
#include "vuq_geometry/interface/query/ax_CheckDgnOfNbf.h"

#include "vuq_geometry/interface/query/gr_CheckDgnOfSurface.h"

int ax_CheckDgnOfNbf(const double adTol[3], int iDirection, const NF_SURFACE* pzSurface, int* piCode)
{
    return gr_CheckDgnOfNbf(adTol, iDirection, pzSurface, piCode);
}
