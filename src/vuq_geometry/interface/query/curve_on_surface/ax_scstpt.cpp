/*
 * Two plain passes to gr_scstpt and gr_scstpt2: the arguments go on unchanged and in the same
 * order, and the routines' codes come back. Nothing is checked here, so null pointers and the
 * start mode reach the routines as given.
 */
#include "vuq_geometry/interface/query/curve_on_surface/ax_scstpt.h"

#include "gr_geometry/routines/intersection/gr_scstpt2.h"

int ax_scstpt(const double adTol[3], const double adPoint[3], NF_SURFACE* pzSurface, double adFoot[3], double* pdU,
              double* pdV, double* pdExtra)
{
    return gr_scstpt(adTol, adPoint, pzSurface, adFoot, pdU, pdV, pdExtra);
}

int ax_scstpt2(const double adTol[3], const double adPoint[3], NF_SURFACE* pzSurface, int32_t iMode, int32_t* piKind,
               double adFoot[3], double* pdU, double* pdV, double* pdExtra, double adFoot2[3], double* pdU2,
               double* pdV2, double* pdExtra2)
{
    return gr_scstpt2(adTol, adPoint, pzSurface, iMode, piKind, adFoot, pdU, pdV, pdExtra, adFoot2, pdU2, pdV2,
                      pdExtra2);
}
