// Breaks of a NURBS curve (interior knots repeated as often as the order)
// whose pieces lie apart by more than a tolerance.
#ifndef GM_IS_CURVE_WITH_GAP_H
#define GM_IS_CURVE_WITH_GAP_H

#include "nurbs/zb/zb_types.h"

// *pnCount (required) counts the gaps. *ppiPairs (control-point indices
// before and after each gap) and *ppdDistances are optional, nulled on
// entry, and handed out (ax_calloc, sized for all breaks, freed by the
// caller with ax_free) when the curve has a break at all, even with no gap.
// 0; 1 null count; 2 tolerances; 11 orders; 12, 13 knots; 21, 22 break
// lists; 31 break search; 32, 33 outputs; 41, 42 control points.
int gm_IsCurveWithGap2(NW_CURVE* pzCurve, double dGapTol, int* pnCount, int** ppiPairs, double** ppdDistances);
int gm_IsCurveWithGap(NW_CURVE* pzCurve, double dGapTol, int* pnCount, int** ppiPairs);

#endif
