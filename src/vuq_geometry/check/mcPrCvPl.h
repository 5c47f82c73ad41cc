// A curve projected orthogonally onto a plane as a new cubic within the
// fitting tolerance, and the test whether a curve lies in a plane.
#ifndef MC_PR_CV_PL_H
#define MC_PR_CV_PL_H

#include "nurbs/zb/zb_types.h"

// Result codes of the projection besides the composed ones (code of the
// failing callee x 100 + step).
enum : int { MC_PRCVPL_RC_NO_MEMORY = 1, MC_PRCVPL_RC_LIMIT = 2, MC_PRCVPL_RC_NO_WORST_SPAN = 11 };

// adTol: point coincidence, underflow, fitting; they are the thread's NURBS
// tolerances for the call. The projections of the curve points at its
// distinct knots are interpolated with end tangents taken from the curve
// (the Bessel rule where the curve's end derivative has no projection); the
// worst span gets one more sample per round until every checked point of
// the projected curve lies within the fitting tolerance, at most 16 rounds
// per span (then 2). The new curve goes to *ppzCurve (nwFreNbs).
int mcPrCvPl(const double adTol[3], const NW_CURVE* pzCurve, const NF_PLANE* pzPlane, NW_CURVE** ppzCurve);

// *pbInPlane 1 when the 2k - 1 inner samples of every knot span (k the
// order; the span ends are not checked) lie within the fitting tolerance of
// the plane; else 0 and *piSpan the index of the first span that does not.
// 0, or code of the failing callee x 10 + step.
int mcCkCvPl(const double adTol[3], const NW_CURVE* pzCurve, const NF_PLANE* pzPlane, int* pbInPlane, int* piSpan);

#endif
