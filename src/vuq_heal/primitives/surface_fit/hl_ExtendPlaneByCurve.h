// A plane surface grown so that it covers curves that pass its sides.
#ifndef HL_EXTEND_PLANE_BY_CURVE_H
#define HL_EXTEND_PLANE_BY_CURVE_H

#include "nurbs/zb/zb_types.h"

// Every side of the plane that the curves pass moves out by dFactor (at
// least 1) times the amount they pass it; the new plane (same origin and
// axes) goes to *ppzOut (may be null; the caller frees it with nfFreNbf),
// which stays null when no side moved and the curves lie within the
// fitting tolerance of the plane. *pdGap (may be null) the largest distance
// of the curves from the plane. 0; 1 gm_AttachAnalyticSurface; 2
// ac_GetNbfPlane; 3 ac_GetPlaneAll; 11 gm_CalcDistCurveAndPlane; 21
// ac_CreatePlane; 22 gm_CnvPlaneToNURB.
int hl_ExtendPlaneByCurve(const double adTol[3], double dFactor, NF_SURFACE* pzPlane, int nCurve,
                          NW_CURVE* const* apzCurve, NF_SURFACE** ppzOut, double* pdGap);

#endif
