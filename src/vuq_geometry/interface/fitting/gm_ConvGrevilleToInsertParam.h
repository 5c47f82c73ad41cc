// The knot value that puts a control point's Greville abscissa at a given
// parameter: where a knot goes so that the net gains a control point there.
#ifndef GM_CONV_GREVILLE_TO_INSERT_PARAM_H
#define GM_CONV_GREVILLE_TO_INSERT_PARAM_H

#include "nurbs/zb/zb_types.h"

// For x in Greville interval c of direction iDir (0 u, 1 v) and degree
// d = order - 1 > 1: d x - (t[c+2] + ... + t[c+d]), clamped to the
// direction's range; x itself (clamped) for degree 1 or less. 0; 1 Greville
// index or a null argument; 2 order; 3 start parameter; 4 end parameter; 5
// knot.
int gm_ConvGrevilleToInsertParam(const double adTol[3], const NF_SURFACE* pzSurface, int iDir, double x,
                                 double* pdParam);

#endif
