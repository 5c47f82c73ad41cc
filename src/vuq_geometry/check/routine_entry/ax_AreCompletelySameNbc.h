// Whether two curves are the same record for record: order, counts, knots
// and control points.
#ifndef AX_ARE_COMPLETELY_SAME_NBC_H
#define AX_ARE_COMPLETELY_SAME_NBC_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Control points closer than dTol agree; knots within the thread's
// underflow value. *piSame 1 the same, 0 not.
int ax_AreCompletelySameNbc(double dTol, const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2, int32_t* piSame);
// With bAllowReversed curve 2 may also match read backwards; *piDir (may be
// null) 1 same direction, -1 reversed, 0 not the same.
int ax_AreCompletelySameNbc2(const double adTol[3], double dTol, int32_t bAllowReversed, const NW_CURVE* pzCurve1,
                             const NW_CURVE* pzCurve2, int32_t* piSame, int32_t* piDir);

#endif
