// The cubic B-spline through a point row with given end tangents.
#ifndef GR_INTERPOL_PNTS_WITH_END_TANGENTS_H
#define GR_INTERPOL_PNTS_WITH_END_TANGENTS_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. Chord-length parameters
// normalised to [0, 1]; the tangents are the end derivatives times the
// first and the last parameter span (P1 = Q0 + start / 3). Hands out a new
// curve (nwFreNbs). 0; 1 a null argument or fewer than two points; 2 the
// row has no length or memory is short; 3 the control points; 4 the curve.
int gr_InterpolPntsWithEndTangents(const double adTol[3], int n, const double* adPoints,
                                   const double adStartTangent[3], const double adEndTangent[3],
                                   NW_CURVE** ppzCurve);

#endif
