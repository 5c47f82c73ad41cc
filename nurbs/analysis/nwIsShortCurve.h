// Whether a curve, or a piece of it, is shorter than a length.
#ifndef NA_NW_IS_SHORT_CURVE_H
#define NA_NW_IS_SHORT_CURVE_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// iWhole: the curve's own range, else [t0, t1]. Without iPrecise a quick
// length at least the limit decides "not short"; otherwise the precise
// length decides (*piPreciseUsed 1). Optional outputs may be null. 0, or 1
// without a short-flag output, 11 range, 12 quick length, 13 length.
int nwIsShortCurve2(const ZB_TOL* pzTol, double dLimit, const NW_CURVE* pzCurve, int iWhole, double t0, double t1,
                    int iPrecise, int* piShort, double* pdLength, int* piPreciseUsed);
int nwIsShortCurve(const ZB_TOL* pzTol, double dLimit, const NW_CURVE* pzCurve, int iWhole, double t0, double t1,
                   int* piShort, double* pdLength, int* piPreciseUsed);

} // extern "C"

#endif
