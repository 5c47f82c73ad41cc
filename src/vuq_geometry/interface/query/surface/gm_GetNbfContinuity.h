// The lowest parametric continuity at the inner knots of a surface.
#ifndef GM_GET_NBF_CONTINUITY_H
#define GM_GET_NBF_CONTINUITY_H

#include "nurbs/zb/zb_types.h"

// aiContinuity[0] for u, [1] for v: the minimum over the inner distinct
// knots (under the underflow tolerance) of order - multiplicity - 1; -1
// without an inner knot. A direction stays unset after its failure. 0; 1 a
// null argument; 11 the order; 12 the knots.
int gm_GetNbfContinuity(const double adTol[3], const NF_SURFACE* pzSurface, int aiContinuity[2]);

#endif
