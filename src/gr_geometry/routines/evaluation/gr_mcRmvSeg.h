// Removal of short segments from a curve.
#ifndef GR_MC_RMV_SEG_H
#define GR_MC_RMV_SEG_H

#include "nurbs/zb/zb_types.h"

// *ppzResult (nulled first): a new curve (nwFreNbs) without its short
// segments (knot spans whose polyline is shorter than the fitting
// tolerance, collapsed onto the piece before them), or null when there was
// none. adTol: point coincidence, underflow, fitting. 0 on success; a
// positive code (the segment removal's) on failure.
int gr_mcRmvSeg(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE** ppzResult);

#endif
