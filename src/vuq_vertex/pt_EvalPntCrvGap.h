// Distance from a point to one end of a curve, measured against the curve's
// extension when the point lies beyond that end: the distance primitive of
// the vertex computation, called for every edge end at a vertex.
#ifndef PT_EVAL_PNT_CRV_GAP_H
#define PT_EVAL_PNT_CRV_GAP_H

#include "nurbs/zb/zb_types.h"

// iEnd 1 searches from the curve's start, 2 from its end. The curve is not
// changed (its polynomial form may be prepared; a circle form refreshed).
// adNear may be null. Reads model tolerance 0 and the calculation
// tolerances of the current model. 0; 1 "NULL pointer"; 11, 12 the start or
// end parameter; 13 "start - end is not specified correctly"; 14 the
// projection; 20 the curve length; 21 the measure against the extension.
int pt_EvalPntCrvGap(const double adPoint[3], NW_CURVE* pzCurve, int iEnd, double* pdGap, double adNear[3]);

#endif
