// Points and derivatives at the two ends of a curve.
#ifndef GM_GET_NBC_TERMINAL2_H
#define GM_GET_NBC_TERMINAL2_H

#include "nurbs/zb/zb_types.h"

// nDeriv 0 to 2 derivatives at each end; every output may be null, the end
// whose point is null is not evaluated. 0; 1 start, 2 end parameter
// unreadable; 3 nDeriv outside 0 to 2 ("Illegal input"); 4 start, 5 end
// evaluation failed.
int gm_GetNbcTerminal2(const double adTol[3], NW_CURVE* pzCurve, int nDeriv, double adStart[3], double adEnd[3],
                       double adStartD1[3], double adEndD1[3], double adStartD2[3], double adEndD2[3]);
// Without second derivatives.
int gr_GetNbcTerminals(const double adTol[3], NW_CURVE* pzCurve, int nDeriv, double adStart[3], double adEnd[3],
                       double adStartD1[3], double adEndD1[3]);

#endif
