// Edge curves approximated into Bezier form with the curve data-reduction tolerance.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_APPROXIMATE_CURVE_INTO_BEZIER_ALL_H
#define AX_APPROXIMATE_CURVE_INTO_BEZIER_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_ApproximateCurveIntoBezierInBody(AX_ELEMENT* pzBody);
int ax_ApproximateCurveIntoBezierAll();

#endif
