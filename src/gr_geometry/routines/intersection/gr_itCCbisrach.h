// One bisection search for an intersection of two curves near a parameter pair.
#ifndef GR_IT_CC_BISRACH_H
#define GR_IT_CC_BISRACH_H

#include "gr_geometry/routines/intersection/gr_CurveIntersectionRecords.h"
#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. A search that runs out of
// steps is resumed once, in its second mode, from where it stopped. 0; 1 a
// missing out record (or tolerances, curves); 11 the search failed. The
// record is written only on success.
int gr_itCCbisrach(const double adTol[3], const NW_CURVE* pzA, const NW_CURVE* pzB, double tA, double tB,
                   CurveBisectionResult* pzResult);

#endif
