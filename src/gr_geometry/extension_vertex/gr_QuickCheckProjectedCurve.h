// The check of gr_CheckProjectedCurve answered by a local search inside the
// cubic's own spans where that is enough to be sure.
#ifndef GR_QUICK_CHECK_PROJECTED_CURVE_H
#define GR_QUICK_CHECK_PROJECTED_CURVE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Arguments and outputs as gr_CheckProjectedCurve, without the coincident
// case. A projected point between pass points i and i + 1 is measured from
// the cubic near knots 3 + i and 4 + i, from a start in proportion to the
// chords of the projected points, by Gauss-Newton steps on the cubic. 0
// answered; 1 not answered, nothing written (a foot outside the spans next
// to its own, a search that does not settle, a failed evaluation): the
// general check decides. Pushes nothing.
int gr_QuickCheckProjectedCurve(const double adTol[3], int32_t n, const double* adPoints, NW_CURVE* pzCurve,
                                int32_t nPass, const int32_t* piPassIndex, int32_t* piAccepted, int32_t* piWorst);

#endif
