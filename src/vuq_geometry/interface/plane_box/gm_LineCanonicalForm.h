// A curve that is straight within the fitting tolerance replaced by the
// canonical line curve (degree 1, carrying the line form).
#ifndef GM_LINE_CANONICAL_FORM_H
#define GM_LINE_CANONICAL_FORM_H

#include "nurbs/zb/zb_types.h"

// adTol: coincident, underflow, fitting. A straight *ppzCurve is freed and
// replaced by the line from its start point along its chord; otherwise it
// is left alone. *piLine (optional): 1 replaced, 0 not, written on success
// only. A null ppzCurve gives flag 0. 0; 15 "Invalid input" (null
// tolerances); 25 the line recognition; 35 building the line curve.
int gm_LineCanonicalForm(const double adTol[3], NW_CURVE** ppzCurve, int* piLine);

#endif
