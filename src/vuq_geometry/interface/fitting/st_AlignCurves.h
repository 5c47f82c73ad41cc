// Orients a chain of boundary curves head to tail before a surface is fitted
// to them.
#ifndef ST_ALIGN_CURVES_H
#define ST_ALIGN_CURVES_H

#include "nurbs/zb/zb_types.h"

// The first two curves take the pairing of their ends that lies closest (on
// ties the earlier of start-start, start-end, end-start, end-end); each
// further curve is reversed when its end lies closer to the chain's end than
// its start. A reversed curve is replaced by a reversed copy in its slot (the
// old one freed). Fewer than two curves: nothing to do. 0; 1 null array or
// Tol; 11 range, 12 start point, 13 end point of curve 0 or 1; 3 start
// parameter, 4 start point, 5 end parameter, 6 end point of a further curve;
// 7 reversal. Curves reversed before a failure stay reversed.
int st_AlignCurves(const double adTol[3], int nCount, NW_CURVE** apzCurves);

#endif
