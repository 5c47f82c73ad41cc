// Whether a NURBS curve (its whole range, or [t0, t1]) is shorter than a
// length (nwIsShortCurve2, whose codes these return). pdLength and
// piPrecise (1 when the exact length decided) may be null.
#ifndef GM_IS_SHORT_CURVE_H
#define GM_IS_SHORT_CURVE_H

#include "nurbs/zb/zb_types.h"

// iMode 0: a quick estimate that reaches dLength decides "not short"; the
// exact length is measured only otherwise. Non-zero: always exact.
int gm_IsShortCurve2(const double adTol[3], double dLength, NW_CURVE* pzCurve, int bWhole, double t0, double t1,
                     int iMode, int* pbShort, double* pdLength, int* piPrecise);
// Mode 0.
int gm_IsShortCurve(const double adTol[3], double dLength, NW_CURVE* pzCurve, int bWhole, double t0, double t1,
                    int* pbShort, double* pdLength, int* piPrecise);

#endif
