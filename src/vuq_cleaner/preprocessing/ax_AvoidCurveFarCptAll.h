// Knots inserted into edge curves whose control polygon runs far from the
// curve (a control point farther from the curve than farRatio times its
// length).
#ifndef AX_AVOID_CURVE_FAR_CPT_ALL_H
#define AX_AVOID_CURVE_FAR_CPT_ALL_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 ax_GetTol, 2 ax_GetEdgeGeometryPtr, 11 gm_CheckNbcHasFarCpt, 21
// nwCpyNbs, 12 nwInsNt or nwMdfKnt, 13 ax_ReplaceEdgeGeometry.
int st_CheckOneEdge(AX_ELEMENT* pzEdge, const double* pdFarRatio);
int ax_AvoidCurveFarCptInBody(AX_ELEMENT* pzBody, double dFarRatio);
int ax_AvoidCurveFarCptAll(double dFarRatio);

#endif
