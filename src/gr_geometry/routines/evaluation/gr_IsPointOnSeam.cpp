#include "gr_geometry/routines/evaluation/gr_IsPointOnSeam.h"

#include "vuq_geometry/interface/query/surface/gm_IsPointOnSeam.h"

// One implementation: the geometry layer's test already answers as this one.
int gr_IsPointOnSeam(const double adTol[3], const NF_SURFACE* pzSurface, int iDirection, const double adUv[2],
                     const double adPoint[3], int* piSide)
{
    return gm_IsPointOnSeam(adTol, pzSurface, iDirection, adUv, adPoint, piSide);
}
