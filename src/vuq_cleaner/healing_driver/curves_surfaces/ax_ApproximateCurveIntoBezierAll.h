// Edge curves approximated into Bezier form with the curve data-reduction
// tolerance, counting the spans saved.
#ifndef AX_APPROXIMATE_CURVE_INTO_BEZIER_ALL_H
#define AX_APPROXIMATE_CURVE_INTO_BEZIER_ALL_H

#include "hdr/ax_ElementRecord.h"

// dTol below 0: the fitting tolerance. A curve that cannot be reduced keeps
// its geometry (its spans count unchanged); the spans before and after and
// the edges approximated are shown as INFO messages at level 2. 0 (a body
// without edges: no report); 5 the tolerances; 11 the edges; 20 an edge's
// curve, 21 its geometry, 22 its knots; 32 the new knots; 33 storing the
// new geometry. These end the walk; what was replaced stays.
int st_ApproximateCurveIntoBezierInBody(AX_ELEMENT* pzBody, double dTol);
int ax_ApproximateCurveIntoBezierInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_ApproximateCurveIntoBezierAll();

#endif
