// Whether the trim box of a loop can be trusted while its UV curves are
// rough: near the sides of the surface's range a rough curve's control
// polygon may stay inside the box while the real curve leaves it.
#ifndef AX_CKRGUV_H
#define AX_CKRGUV_H

#include "hdr/ax_ElementRecord.h"

// adBox: u-min, v-min, u-max, v-max. dLimit the base distance of the
// location test (not positive: the model's base coincidence tolerance).
// Only box sides within model tolerance 1 of the range's sides are
// watched: between control points of a rough UV curve (not on a side)
// that stray past the box shrunk by a tenth, points of the edge's 3D curve
// are projected onto the surface; one outside the box sets *pbNeedPrecise.
// Nothing is changed. 0; 1 null loop; the surface's look-up codes; a UV
// curve's code: 1 "UV curve is not calculated", 2 "Internal error" (a
// status other than 1 or 2), 6 "Internal error" (counts of control points
// that differ), or its projection's.
int ax_ckrguv(double dLimit, AX_ELEMENT* pzLoop, const double adBox[4], int* pbNeedPrecise);

#endif
