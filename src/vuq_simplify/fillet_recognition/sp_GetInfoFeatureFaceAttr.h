// Readers of the fillet-face and chamfer-face attributes for the S-brep.
//
// The fillet-face reader gives the face (the first related element) and
// the fields of the data record; the side parts and end edges, which are
// read through the side attributes, come with the fillet recognition: until
// then a reader asked for them refuses (AX_RC_NOT_AVAILABLE), as does the
// chamfer-face reader, rather than answer without them.
//
// Codes: 0; 1 no attribute ("NULL pointer"); 11 the type query; 12
// "Illegal attribute type!"; 21 the related elements; 31 the data length;
// 32 a record that cannot be read; AX_RC_NOT_AVAILABLE.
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
