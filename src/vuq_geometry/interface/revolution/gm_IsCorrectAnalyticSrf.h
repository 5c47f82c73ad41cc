// Whether the analytic form a surface carries is correct: it can be derived
// again from the NURBS surface and the net rebuilt from it.
#ifndef GM_IS_CORRECT_ANALYTIC_SRF_H
#define GM_IS_CORRECT_ANALYTIC_SRF_H

#include "nurbs/zb/zb_types.h"

// The surface is not changed (the work is done on a copy). *piCorrect is
// 0 on entry and 1 when the form is correct; a plane is correct only when
// its whole net lies on it within model tolerance 0. 0; 1 null flag
// pointer (or surface); 2 type read; 3 no analytic form; 4 copy; 11
// deriving the form failed; 12 rebuilding the net (or reading it back)
// failed; 99 an exception.
int gm_IsCorrectAnalyticSrf(const double adTol[3], const NF_SURFACE* pzSurface, int* piCorrect);

#endif
