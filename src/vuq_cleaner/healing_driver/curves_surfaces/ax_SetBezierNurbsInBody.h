// The curves of a body's edges put into Bezier form.
#ifndef AX_SET_BEZIER_NURBS_IN_BODY_H
#define AX_SET_BEZIER_NURBS_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Every edge (progress 0 to 100, error mode 0) with
// ax_ConvertCurveIntoBezier(tolerances, iValue, curve): a failing edge is
// logged. 0; 1 null body; else the walk's code.
int ax_SetBezierNurbsInBody(AX_ELEMENT* pzBody, int iValue);

#endif
