// The analytic form of a curve whose type is unknown, when one reproduces
// it.
#ifndef GM_CHECK_UNKNOWN_CURVE_H
#define GM_CHECK_UNKNOWN_CURVE_H

#include "nurbs/zb/zb_types.h"

// A line, circle or ellipse recognised within adTol[2] and lying within it
// of the curve at five parameters comes back as a new curve of that type
// in *ppzCurve (nulled on entry; nwFreNbs). 0; 2 the type is not unknown
// (-1); answers, not logged: -1 nothing recognised, -2 a parabola or
// hyperbola, -3 the form's size is unusable, -4 the form's curve strays
// from the input; failures: 1 type, 3 recognition, 11 size check, 4
// conversion, 12 distance check, 5 type set, 6 rationality.
int gm_CheckUnKnownCurve(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE** ppzCurve);

#endif
