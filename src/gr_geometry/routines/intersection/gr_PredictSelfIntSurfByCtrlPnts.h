// Cheap prediction of surface self-intersection from the control net: a net
// that runs monotone in the plane of its four corners (u legs one way, v legs
// a quarter turn on, nothing folding back) cannot cross itself. 1 means
// "possible, check further", 0 "none".
#ifndef GR_PREDICT_SELF_INT_SURF_BY_CTRL_PNTS_H
#define GR_PREDICT_SELF_INT_SURF_BY_CTRL_PNTS_H

#include "nurbs/zb/zb_types.h"

// adTol: point, underflow, fitting tolerance; dDist: legs shorter than it
// count as collapsed. The surface's pole flags are read, not stored.
// 0; 1 no output; 11, 12 counts; 21 corners; 23 pole flags; 31, 32 no
// memory; 34 control points; 35 the frame; 36, 37 orders; 38 the net test.
int gr_PredictSelfIntSurfByCtrlPnts(const double adTol[3], double dDist, NF_SURFACE* pzSurface, int* piPredicted);

#endif
