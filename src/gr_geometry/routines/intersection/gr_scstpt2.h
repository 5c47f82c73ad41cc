// Start-point search of a 3D point on a surface: the entries of the
// geometry routines over the parameter-curve library's search.
#ifndef GR_SCSTPT2_H
#define GR_SCSTPT2_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// The search with the triple's fitting tolerance. *piKind -1, then 0 none,
// 1 one start, 2 two starts (the second outs then filled). iMode 0 falls
// back to a stationary point when nothing is near. 0 or the search's code.
int gr_scstpt2(const double adTol[3], const double adPoint[3], NF_SURFACE* pzSurface, int32_t iMode,
               int32_t* piKind, double adFoot[3], double* pdU, double* pdV, double* pdExtra, double adFoot2[3],
               double* pdU2, double* pdV2, double* pdExtra2);
// Mode 0 without the kind and the second start.
int gr_scstpt(const double adTol[3], const double adPoint[3], NF_SURFACE* pzSurface, double adFoot[3], double* pdU,
              double* pdV, double* pdExtra);

#endif
