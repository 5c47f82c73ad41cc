// Plausibility checks of the traced intersection curves of one feature face,
// run before anything is stored.
#ifndef ST_VERIFY_INTERSECTION_GEOMETRY_H
#define ST_VERIFY_INTERSECTION_GEOMETRY_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

// Fillets and chamfers: the curve ends must lie near the side vertices (or
// the side curves) and curves that are together shorter than the distance
// tolerance must start near the feature face's surface. Angle in radians.
// *pbValid 1 valid, 0 not valid. 0; 1 null argument or a bad count; 11
// gm_IsShortCurve; 12 ax_GetFaceSurfGeometryPtr; 13 "zero arc length"; 21
// gm_GetNbcTerminals; 22 nfSfPrp0; 31 ax_GetVertexGeometry (also an end
// without a vertex); 32 gm_GetNbcTerminals; 41 ax_GetUvc3DCurveGeometryPtr.
// A failure leaves the verdict not valid.
int st_VerifyIntersectionGeometry(const double adTol[3], double dDistTol, int iKind, AX_ELEMENT* pzFace, int nGeom,
                                  const SP_INTERSECTION_GEOMETRY* azGeom, double dRadius, double dAngle,
                                  int* pbValid);

// Bridges: starts, mid points and the last end of the curves must stay near
// the two side curves. 0; 1 null argument or a bad count; 11
// gm_GetCurveParamRange; 12 ax_gtptvc; 21 ax_GetUvc3DCurveGeometryPtr. A
// failure leaves the verdict not valid.
int st_VerifyIntersectionGeometryForBridge(const double adTol[3], double dDistTol, int nGeom,
                                           const SP_INTERSECTION_GEOMETRY* azGeom, int* pbValid);

#endif
