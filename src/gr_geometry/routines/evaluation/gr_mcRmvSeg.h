// Removal of runs of short segments from a curve.
#ifndef GR_MC_RMV_SEG_H
#define GR_MC_RMV_SEG_H

#include "nurbs/zb/zb_types.h"

// *ppzResult (nulled first): a new curve without the short segments, or
// null when nothing was removed. adTol: point coincidence, underflow,
// fitting; a knot span whose end points lie closer than the coincidence is
// short. <= 0 on success. Only curves without short spans are answered so
// far (nothing to remove); a curve with one is refused with 90 "not
// available yet".
int gr_mcRmvSeg(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE** ppzResult);

#endif
