// Crossings of the curves of one loop with each other.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef AX_CHECKLOOPSELFINTERSECT_H
#define AX_CHECKLOOPSELFINTERSECT_H

#include "hdr/ax_ElementRecord.h"

// *pnIntPoint crossings and, in *padIntPoint (the caller's, ax_free), six
// doubles each: the point on the first edge curve, then on the second.
int ax_GetLoopSelfIntersectPoint(int fCheckWithUv3d, int bSingleCurve, int bOmit, AX_ELEMENT* pzLoop, double dTol1,
                                 double dTol2, int* pnIntPoint, double** padIntPoint);

#endif
