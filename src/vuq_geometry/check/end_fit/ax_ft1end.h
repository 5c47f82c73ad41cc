// One end of a curve moved onto a point by the library's end adjustment.
#ifndef AX_FT1END_H
#define AX_FT1END_H

#include "nurbs/zb/zb_types.h"

// iEnd 1 the start, anything else the end. A null target, or one within the
// underflow tolerance of that end, gives a copy. *ppzNew must hold null and
// is written only on 0. 0; 7 the adjustment failed; 11 evaluation; 12 copy;
// 21 tolerance setting.
int ax_ft1end(const double adTol[3], int iEnd, const double* adTarget, NW_CURVE* pzCurve, NW_CURVE** ppzNew);

#endif
