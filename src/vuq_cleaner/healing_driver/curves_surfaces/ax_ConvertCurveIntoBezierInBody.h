// The curves of the edges of a body converted into piecewise Bezier form. A
// failing edge is logged and the walk goes on.
#ifndef AX_CONVERT_CURVE_INTO_BEZIER_IN_BODY_H
#define AX_CONVERT_CURVE_INTO_BEZIER_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// bResetKnot: switch RESET_BEZIER_KNOT. 0, or the walk's code.
int ax_ConvertCurveIntoBezierInBody(AX_ELEMENT* pzBody, int bResetKnot);

#endif
