// Orientation of a loop in UV space: its signed area.
#ifndef AX_CLLPAR_H
#define AX_CLLPAR_H

#include "hdr/ax_ElementRecord.h"

// The sampling density of loop-direction checks.
enum { AX_CLLPAR_SIGNED_AREA = 4 };

// *pdValue twice the signed area that the loop's UV curves enclose, the
// contour integral of (u dv - v du), positive counter-clockwise; each UV
// curve is run in its loop direction and integrated along its 2D geometry
// (Simpson's rule per knot span, the chord polygon where the curve has a
// kink); gaps between consecutive UV curves count as straight segments.
// iDensity (raised to 2) sets the steps per span. When some UV curve is
// rough and the loop's sample polyline crosses itself, the loop gets
// precise UV curves and the area is computed again. 0; 1 failure (null
// argument, a UV curve without 2D geometry, evaluation); the code of the
// precise UV computation when that fails.
int ax_cllpar(int iDensity, AX_ELEMENT* pzLoop, double* pdValue);

#endif
