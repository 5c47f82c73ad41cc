// Control points lying far from the curve they define: a control point is
// far when its distance from the curve exceeds dFarRatio times the curve's
// length.
//
// This form measures the length and the distances on a dense sample of the
// curve, and proposes for each far control point the midpoint of the
// widest knot span of its support, where an inserted knot draws the
// control polygon towards the curve.
#ifndef GM_CHECK_NBC_HAS_FAR_CPT_H
#define GM_CHECK_NBC_HAS_FAR_CPT_H

#include "nurbs/zb/zb_types.h"

// *piHas 1 when there is a far control point; *pnKnot values in *padKnot
// (ascending, from ax_calloc, the caller's to free with ax_free; null when
// none). A curve shorter than the coincidence tolerance has none. 0; 1 null
// argument ("NULL pointer"); 2 the curve cannot be read or evaluated; 3 no
// memory.
int gm_CheckNbcHasFarCpt(const double adTol[3], const NW_CURVE* pzCurve, double dFarRatio, int* piHas,
                         int* pnKnot, double** padKnot);

#endif
