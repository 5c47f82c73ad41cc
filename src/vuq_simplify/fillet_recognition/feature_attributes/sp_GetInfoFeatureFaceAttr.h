// Readers of the fillet-face and chamfer-face attributes: the face (the
// first related element), the fields of the data record, the side parts
// read through the side attributes (arrays of 2 x count uv-curve handles,
// ax_calloc, the caller's) and the end edges (both set to null, then filled
// in order). Outputs are written only on success.
//
// Fillet-face codes: 0; 1 no attribute ("NULL pointer"); 11 the type query;
// 12 "Illegal attribute type!"; 21 the related elements; 31 the data length;
// 32 an entry that cannot be read (a missing or out-of-range number); 33
// "internal error" (a part count below 0, or related elements that are not
// the face, the side attributes and at most two end edges); 41 side-1
// array; 42 a side attribute or the side-2 array.
// Chamfer-face codes: as above up to 21; 31 the data length query; 32
// "Illegal attribute data" (not 6 entries); 33..38 entries 0..5; 41
// "internal error" (counts) or the side-1 array; 42 as above.
#ifndef SP_GET_INFO_FEATURE_FACE_ATTR_H
#define SP_GET_INFO_FEATURE_FACE_ATTR_H

#include "hdr/ax_ElementRecord.h"

// Kinds 503, 1000077 and 1000101; every output may be null. The convexity
// sign is +1 convex, -1 concave, 0 not decided.
int sp_GetInfoFilletFaceAttr2(AX_ELEMENT* pzFilletFace, AX_ELEMENT** ppzFace, int* piCircularDir, double* pdMinRadius,
                              double* pdMaxRadius, double* pdMaxArcAngle, double* pdDisplacement1,
                              double* pdDisplacement2, int* pnSide1Part, AX_ELEMENT*** papzSide1Part,
                              int* pnSide2Part, AX_ELEMENT*** papzSide2Part, AX_ELEMENT* apzEndEdge[2],
                              int* piConvexity);
// The same reader with fewer outputs.
int sp_GetInfoFilletFaceAttr(AX_ELEMENT* pzFilletFace, AX_ELEMENT** ppzFace, int* piCircularDir, double* pdMinRadius,
                             double* pdMaxRadius, double* pdMaxArcAngle, int* pnSide1Part,
                             AX_ELEMENT*** papzSide1Part, int* pnSide2Part, AX_ELEMENT*** papzSide2Part,
                             AX_ELEMENT* apzEndEdge[2]);
// Every field; for kinds 503 and 1000077 the smallest arc angle reads -1.0
// and the points are left as they are.
int sp_GetInfoExtendedFilletFaceAttr(AX_ELEMENT* pzFilletFace, AX_ELEMENT** ppzFace, int* piCircularDir,
                                     double* pdMinRadius, double* pdMaxRadius, double adMinRadiusPoint[3],
                                     double adMaxRadiusPoint[3], double* pdMinArcAngle, double* pdMaxArcAngle,
                                     double* pdDisplacement1, double* pdDisplacement2, int* pnSide1Part,
                                     AX_ELEMENT*** papzSide1Part, int* pnSide2Part, AX_ELEMENT*** papzSide2Part,
                                     AX_ELEMENT* apzEndEdge[2], int* piConvexity);
// Kind 509: the face, the direction, two widths, four angles, four leg
// lengths, the side parts (first and last uv-curve of each) and the end
// edges.
int sp_GetInfoChamferFaceAttr(AX_ELEMENT* pzChamferFace, AX_ELEMENT** ppzFace, int* piDir, double adWidth[2],
                              double adAngle[4], double adLegLength[4], int* pnSide1Part, AX_ELEMENT*** papzSide1Part,
                              int* pnSide2Part, AX_ELEMENT*** papzSide2Part, AX_ELEMENT* apzEndEdge[2]);

// The same with the convexity (1 convex, -1 concave) last.
int sp_GetInfoChamferFaceAttr2(AX_ELEMENT* pzChamferFace, AX_ELEMENT** ppzFace, int* piDir, double adWidth[2],
                               double adAngle[4], double adLegLength[4], int* pnSide1Part,
                               AX_ELEMENT*** papzSide1Part, int* pnSide2Part, AX_ELEMENT*** papzSide2Part,
                               AX_ELEMENT* apzEndEdge[2], int* piConvexity);
#endif
