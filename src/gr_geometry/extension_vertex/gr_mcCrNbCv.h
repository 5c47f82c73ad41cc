// The cubic NURBS curve through an ordered row of points with prescribed
// end tangents.
#ifndef GR_MC_CR_NB_CV_H
#define GR_MC_CR_NB_CV_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. m >= 2 points of three
// doubles; adTs and adTe are used as given (callers scale unit tangents by
// the first and last chords). The result has order 4, weight 1, m + 2
// control points and the chord-length knots of the row scaled to [0, 1],
// so that point k sits at knot 3 + k; the caller frees it with nwFreNbs.
// 0; 1 a null argument or m < 2; 2 a polyline shorter than the underflow
// tolerance or of no length, or no memory; 10 x r + 3 when the tridiagonal
// solve (gr_mcClTriD) returns r (-7 for a degenerate system, two points at
// one parameter among them); 10 x r + 4 when nwStNURB returns r. *ppzCurve
// is null on failure.
int gr_mcCrNbCv(const double adTol[3], int m, const double* adPoints, const double adTs[3], const double adTe[3],
                NW_CURVE** ppzCurve);

#endif
