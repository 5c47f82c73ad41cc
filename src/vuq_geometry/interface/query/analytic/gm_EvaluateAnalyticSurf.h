// Whether the analytic form a NURBS surface carries is usable: a cylinder
// or cone neither collapsed below the fitting tolerance nor beyond any
// reasonable size. Optionally a missing form is attached first, and an
// unusable one dropped so that a later check decides the type again.
#ifndef GM_EVALUATE_ANALYTIC_SURF_H
#define GM_EVALUATE_ANALYTIC_SURF_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. bAttach: attach a form
// (gm_AttachAnalyticSurface, under the current model's angle tolerance)
// when the surface has none. bDrop: an unusable form is removed and the
// type set to -1 (undecided). *pbBad 1 for an unusable form. A surface
// without a form (after the attach, when asked) is 0 with *pbBad 0. 0; 1
// null output (also a null tolerance or surface); 11 the first form check
// or the attach; 12 the second form check; 21 the evaluation; 22, 23
// removing the form, resetting the type.
int gm_EvaluateNbfAnalytic(const double adTol[3], int bAttach, int bDrop, NF_SURFACE* pzSurface, int* pbBad);

// Whether a form record is unusable: a cylinder (iType 2) or cone (3)
// smaller than the current model's tolerance 2 or larger than dUpper; other
// types are not bad. The accessor's code when the tolerance is unreadable,
// else gr_EvaluateAnalyticSurf's (0; 1 null output; 11, 12 a null form).
int gm_EvaluateAnalyticSurf(double dUpper, int iType, const void* pForm, int* pbBad);

#endif
