// The curve-approximation entries for callers without a geometry-routine
// context: each builds one from the current model.
#ifndef VUQ_MC_AP_NB36_H
#define VUQ_MC_AP_NB36_H

#include "nurbs/zb/zb_types.h"

// The cubic approximation of the geometry routines (mcApNb36 of the
// context) with dTol when positive, else the fitting tolerance, and
// nOption as its pass-point limit (callers pass -1). pdDeviation may be
// null. 0 a new curve in *ppzResult (the caller frees it); -1 a copy when
// the context forbids approximation; the routine's code otherwise.
int ax_ApproximateNbc(const double adTol[3], double dTol, int nOption, NW_CURVE* pzCurve, NW_CURVE** ppzResult,
                      double* pdDeviation);
// The same with the fitting tolerance, no limit and no deviation.
int mcApNb36(const double adTol[3], NW_CURVE* pzCurve, NW_CURVE** ppzResult);

#endif
