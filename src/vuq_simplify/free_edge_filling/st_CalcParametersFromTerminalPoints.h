// The facing sections of two opposite edge curves: for each curve the
// parameter interval that lies opposite the other curve. Used to cut bridge
// sides and to store the terminal parameters of opposite pairs.
#ifndef ST_CALC_PARAMETERS_FROM_TERMINAL_POINTS_H
#define ST_CALC_PARAMETERS_FROM_TERMINAL_POINTS_H

#include "nurbs/zb/zb_types.h"

// The curves in their own parametrisation. adParam: p0, p1 on curve 0 (the
// images of curve 1's start and end, moved to range ends where the other
// curve reaches beyond), p2, p3 likewise on curve 1; an interval may come
// out descending. 0; -1 when both terminals of one curve project onto one
// point of the other (nothing to cut); 99 after a logged failure.
int st_CalcParametersFromTerminalPoints(const double adTol[3], NW_CURVE* pzCurve0, NW_CURVE* pzCurve1,
                                        double adParam[4]);

#endif
