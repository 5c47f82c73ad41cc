// The intersection curves of the faces beside one fillet, chamfer or bridge
// face, computed from its feature attribute, and their edge form.
#ifndef SP_CREATE_INTERSECTION_CURVE4_FILLET_FACE_H
#define SP_CREATE_INTERSECTION_CURVE4_FILLET_FACE_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

struct QVector;

namespace mox {
class KxmAttribute;
}

// The traced and verified curves of the feature attribute (fillet face 503,
// chamfer face 509 or bridge face 1000086). Angle tolerance in degrees,
// above 0. iOrderRequest 0 decide, 1 or -1 forced. The records are the
// caller's (sp_DestroyIntersectionGeometryArray); ppzFace (null for a
// bridge) and ppzFaceIds (ids of the faces whose surfaces were extended,
// the caller's) may be null. *piType 1 when the curves were traced. 0; 1
// ax_GetAttrType; 2 "invalid attribute type"; 3 "invalid angle tolerance";
// 11 the bridge loop; 12 the attribute; 13 no effective uv curve; 21 the
// computation (24 inside it: "Intersection curve is far away from the
// surface").
int sp_CalculateIntersectionGeometry4RecognizedFeature(const double adTol[3], double dDistTol, double dTol0,
                                                       double dAngleTol, AX_ELEMENT* pzFeatureAttr, int iOrderRequest,
                                                       AX_ELEMENT** ppzFace, int* piType, int* pnGeom,
                                                       SP_INTERSECTION_GEOMETRY** papzGeom, QVector** ppzFaceIds);

// The computation for one pair of side runs (first, last uv curve each).
// Codes as in the failure table: 10, 1, 12-16, 21, 22, 31, -1, 24.
int st_CalculateIntersectionGeometry4OneUvcArrayPair(const double adTol[3], double dDistTol, double dTol0,
                                                     double dAngleTol, const SP_RECOGNIZED_FEATURE_INFO* pzInfo,
                                                     AX_ELEMENT* apzSide0[2], AX_ELEMENT* apzSide1[2],
                                                     int iOrderRequest, int* piType, int* pnGeom,
                                                     SP_INTERSECTION_GEOMETRY** papzGeom, QVector** ppzFaceIds);

// Each computed curve of the fillet face as an edge of the current body,
// joined to the start vertex (may be null) when its start lies within
// model tolerance 0; the first and last edges carry the fillet-face
// intersection-edge mark. The edge array is the caller's (ax_free). 0; -1
// "Unsupported intersection type"; 254 "No intersection calculated"; 1, 2,
// 11, 12, 21-23, 31-33, 41-45 a failed step.
int sp_CreateIntersectionCurve4FilletFace(const double adTol[3], double dDistTol, double dAngleTol,
                                          AX_ELEMENT* pzFilletFace, AX_ELEMENT* pzStartVertex, int iOrderRequest,
                                          int* pnEdge, AX_ELEMENT*** papzEdge, AX_ELEMENT** ppzEndVertex);

// Each computed curve of the fillet face as an intersection-curve
// attribute with connectors at its ends (the first reusing the start
// connector, may be null, where it continues it) and adjacent-surface
// attributes for its two side surfaces. The attribute array is the
// caller's (ax_free). 0; -1 "Unsupported intersection type"; -3 negligible
// curves (nothing made); 254 "No intersection calculated"; 1-4, 11, 12,
// 21-23, 30-33, 41, 44-46, 51, 22 a failed step; 99 an exception. What was
// made before a failure stays, counted in *pnIntCrv.
int sp_CreateIntCrv4FilletFace(const double adTol[3], double dDistTol, double dAngleTol, AX_ELEMENT* pzFilletFace,
                               mox::KxmAttribute* pzStartCon, int iOrderRequest, int* pnIntCrv,
                               mox::KxmAttribute*** papzIntCrv, mox::KxmAttribute** ppzEndCon);

#endif
