// A rational curve whose weights are all equal, as the same curve without
// weights.
#ifndef GM_UNRATIONALIZE_NBC_WITH_SAME_WEIGHTS_H
#define GM_UNRATIONALIZE_NBC_WITH_SAME_WEIGHTS_H

#include "nurbs/zb/zb_types.h"

// *piDone 1 with a new non-rational curve in *ppzCurve (nwFreNbs) when the
// curve is rational and all its weights agree with the first within
// adTol[1]; else 0 and null. 0; 1 null argument; 11 rationality check; 12
// the weights ("weight is zero" for a common weight below adTol[1]); 13
// the new curve.
int gm_UnrationalizeNbcWithSameWeights(const double adTol[3], const NW_CURVE* pzCurve, int* piDone,
                                       NW_CURVE** ppzCurve);

#endif
