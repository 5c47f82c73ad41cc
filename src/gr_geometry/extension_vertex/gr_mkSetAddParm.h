// A pass parameter added at the arc-length middle of one span.
#ifndef GR_MK_SET_ADD_PARM_H
#define GR_MK_SET_ADD_PARM_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. adParam holds n ascending
// parameters of the curve and room for one more; the parameter halfway
// along the chord length of [adParam[i], adParam[i + 1]] (two nested
// tenfold divisions) goes in at i + 1. 0; 1 the middle was not found (also
// a null argument or i outside 0 .. n - 2); 3 a chord shorter than the
// underflow tolerance holds the middle; e x 10 + 2 an evaluation failing
// with e.
int gr_mkSetAddParm(const double adTol[3], NW_CURVE* pzCurve, int n, int i, double* adParam);

#endif
