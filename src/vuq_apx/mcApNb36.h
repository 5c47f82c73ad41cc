// Entry of the cubic approximation of a rational curve for callers that hold
// no geometry-routine context.
#ifndef MC_AP_NB36_H
#define MC_AP_NB36_H

#include "nurbs/zb/zb_types.h"

// A non-rational cubic approximating pzCurve within the fitting tolerance
// adTol[2] into *ppzResult (new, the caller frees it). Not available yet:
// refuses every curve with 31 after its error record, writing nothing; 1
// for null arguments.
int mcApNb36(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE** ppzResult);

#endif
