// The start-point search of a 3D point on a surface, the kernel's entries
// over the geometry routines' search.
#ifndef AX_SCSTPT_H
#define AX_SCSTPT_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// adTol: point coincidence, underflow, fitting. The nearest point of the
// surface with its (u, v) and the search's extra value. 0 or gr_scstpt's
// code.
int ax_scstpt(const double adTol[3], const double adPoint[3], NF_SURFACE* pzSurface, double adFoot[3], double* pdU,
              double* pdV, double* pdExtra);
// With a start mode (0 falls back to a stationary point when nothing is
// near) and the second start: *piKind 0 none, 1 one start, 2 two. 0 or
// gr_scstpt2's code.
int ax_scstpt2(const double adTol[3], const double adPoint[3], NF_SURFACE* pzSurface, int32_t iMode, int32_t* piKind,
               double adFoot[3], double* pdU, double* pdV, double* pdExtra, double adFoot2[3], double* pdU2,
               double* pdV2, double* pdExtra2);

#endif
