// Which boundary rows of a surface's control net collapse to a point.
#ifndef GR_CHECK_NBF_COLLAPSED_BOUNDARY_H
#define GR_CHECK_NBF_COLLAPSED_BOUNDARY_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. Each flag (u start, u end,
// v start, v end; any may be null) is 1 when every control point of that
// boundary row lies within the fitting tolerance of the row's first point
// (Cartesian points). 0; 1 a null argument; the code of
// gr_CheckDgnBndOfNbf when a control point cannot be read.
int gr_CheckNbfCollapsedBoundary(const double adTol[3], const NF_SURFACE* pzSurface, int* piUStart, int* piUEnd,
                                 int* piVStart, int* piVEnd);

#endif
