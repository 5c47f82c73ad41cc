// Knot spans of a curve shorter than the fitting tolerance: finding them and
// collapsing them.
#ifndef GR_MCRMVSEG_H
#define GR_MCRMVSEG_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. A short segment is a knot
// span of parameter length at least the underflow tolerance whose polyline
// length (order + 1 points) is below the fitting tolerance. *pnCount gets
// their number; the optional arrays (ts_calloc, one entry per knot span,
// ts_free) the index of each one's start knot and its length. 0; 1 null
// count; 11 the counts; 12, 13 no memory; 21 start, 22 a knot unreadable;
// 23 a length.
int mcCheckShortSegment2(const double adTol[3], const NW_CURVE *pzCurve,
                         int *pnCount, int **ppiSpan, double **ppdLength);
// As mcCheckShortSegment2 without the lengths.
int mcCheckShortSegment(const double adTol[3], const NW_CURVE *pzCurve,
                        int *pnCount, int **ppiSpan);

// New curve (nwFreNbs) without its short segments: each one is collapsed onto
// the piece before it (onto the start point when it starts the curve). With
// iKeepContinuity 1 the knots raised for the collapse are removed again where
// this moves the curve by no more than the fitting tolerance. The input is
// not changed; a null ppzResult drops the result. 0; -1 no short segment
// (nothing handed out); 11 the input cannot be copied; 15 too many passes;
// 25 a pass failed (80 inside: the curve would keep fewer points than its
// order); 35 copy; 45 unexpected state.
int mcRmvSeg2(const double adTol[3], const NW_CURVE *pzCurve,
              int iKeepContinuity, NW_CURVE **ppzResult);
// mcRmvSeg2 without restoring continuity.
int mcRmvSeg(const double adTol[3], const NW_CURVE *pzCurve,
             NW_CURVE **ppzResult);

#endif
