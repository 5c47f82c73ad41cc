// Surfaces approximated into Bezier form with the surface data-reduction tolerance and gap limit.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_APPROXIMATE_SURFACE_INTO_BEZIER_ALL_H
#define AX_APPROXIMATE_SURFACE_INTO_BEZIER_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_ApproximateSurfaceIntoBezierInBody(AX_ELEMENT* pzBody);
int ax_ApproximateSurfaceIntoBezierAll();

#endif
