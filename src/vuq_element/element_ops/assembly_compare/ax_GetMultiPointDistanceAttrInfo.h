// The points of a polygon distance group (attribute type 408) of a model
// comparison: the multi-point, multi-polyline or multi-triangle points
// whose distance to the other model was measured, as 3D position arrays
// ("$rkd-poly-dist-multi-point-cod", "-multi-polyline-cod", "-multi-tri-cod").
#ifndef AX_GET_MULTI_POINT_DISTANCE_ATTR_INFO_H
#define AX_GET_MULTI_POINT_DISTANCE_ATTR_INFO_H

#include "hdr/ax_ElementRecord.h"

// Replace the points: 3 * nPoint doubles; nPoint positive (polylines even,
// triangles a multiple of 3). 0; 99 a broken condition.
int ax_SetMultiPointDistanceAttrInfo(AX_ELEMENT* pzAttr, int nPoint, const double* adPoint);
int ax_SetMultiPolylineDistanceAttrInfo(AX_ELEMENT* pzAttr, int nPoint, const double* adPoint);
int ax_SetMultiTriangleDistanceAttrInfo(AX_ELEMENT* pzAttr, int nPoint, const double* adPoint);
// The number of points and, when a buffer of 3 * count doubles is given,
// the points. 0; -1 the attribute holds no such points (no record); 99.
int ax_GetMultiPointDistanceAttrInfo(AX_ELEMENT* pzAttr, int* pnPoint, double* adPoint);
int ax_GetMultiPolylineDistanceAttrInfo(AX_ELEMENT* pzAttr, int* pnPoint, double* adPoint);
int ax_GetMultiTriangleDistanceAttrInfo(AX_ELEMENT* pzAttr, int* pnPoint, double* adPoint);

#endif
