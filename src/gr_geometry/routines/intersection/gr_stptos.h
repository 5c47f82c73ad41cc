// Projection of a 3D point onto a surface through the start-point search.
#ifndef GR_STPTOS_H
#define GR_STPTOS_H

#include "nurbs/zb/zb_types.h"

// The foot point, its (u, v) and the search's extra output. 0; 2 the search failed.
int gr_stptos(const double adTol[3], NF_SURFACE* pzSurface, const double adPoint[3], double adFoot[3], double* pdU,
              double* pdV, double* pdExtra);

#endif
