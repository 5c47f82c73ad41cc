// Guarded splits of a surface at a parameter: surfaces degenerate in the split
// direction are refused, a parameter within a tolerance of a knot is snapped
// onto it, and splits at the very ends hand back a copy. Functions return 0
// (or the negative end answers below) or a positive code after one entry on
// the error stack. Directions are 0 for u and 1 for v.
#ifndef NF_BREAK_H
#define NF_BREAK_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// 0: both parts; -1: t lies at the start (first null, second a copy);
// -2: t lies at the end (first a copy, second null). When t was snapped to a
// knot, the facing end knots of the parts are set to t.
int apUBreak(const ZB_TOL* pzTol, double t, const NF_SURFACE* pzSurface, NF_SURFACE** ppzFirst,
             NF_SURFACE** ppzSecond);
int apVBreak(const ZB_TOL* pzTol, double t, const NF_SURFACE* pzSurface, NF_SURFACE** ppzFirst,
             NF_SURFACE** ppzSecond);

// The split with tolerance and range checks; the parts get the input's flags
// with closedness and the pole of the split direction corrected. -1 and -2 are
// passed on with no parts.
int nfBrkNb3(const ZB_TOL* pzTol, int iDir, double t, const NF_SURFACE* pzSurface, NF_SURFACE** ppzFirst,
             NF_SURFACE** ppzSecond);

// nfBrkNb3 with the expected refusals as *piStatus: 0 split, 1 t at the
// start, 2 t at the end, 3 refused in u, 4 refused in v (stack cleared).
int nfBrkNb4(const ZB_TOL* pzTol, int iDir, double t, const NF_SURFACE* pzSurface, int* piStatus,
             NF_SURFACE** ppzFirst, NF_SURFACE** ppzSecond);

} // extern "C"

#endif
