// The NURBS curve of an edge, with its polynomial segments prepared for the
// many evaluations of an intersection.
#ifndef INT_SETUP_CURVE_DATA_H
#define INT_SETUP_CURVE_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// *ppzCurveElement and *ppzCurve (the edge's own record, not a copy).
// 0; 10c + 1 the curve element, 10c + 2 its geometry failed with c; the
// preparation's own code (logged, outputs set) when it fails.
int int_SetupCurveData(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzCurveElement, NW_CURVE** ppzCurve);

#endif
