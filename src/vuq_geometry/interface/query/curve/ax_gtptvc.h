// A point of a NURBS curve with its first derivative and principal normal.
#ifndef AX_GTPTVC_H
#define AX_GTPTVC_H

#include "nurbs/zb/zb_types.h"

// nDerivatives 0, 1 or 2; adFirst and adSecond (triples) are optional and
// written only when the count asks for them. With 2, adSecond gets the unit
// vector of (d1 x d2) x d1, the zero vector where d2 vanishes.
// 0, or 1 null argument, 2 a derivative count outside 0..2, 3 evaluation failed.
int ax_gtptvc(const double adTol[2], int nDerivatives, double t, NW_CURVE* pzCurve, double adPoint[],
              double* adFirst, double* adSecond);

#endif
