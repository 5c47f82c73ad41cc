// Cheap measures of faces for the quick hole feature checks: a
// representative normal per face and its point, cached on the face; the
// normal of an S-face; perpendicularity to a direction; a cached min-max
// box per face from its mesh; spans of edges and faces along a direction.
#ifndef QF_FACE_NORMAL_AND_SPAN_H
#define QF_FACE_NORMAL_AND_SPAN_H

#include "hdr/ax_ElementRecord.h"

// The cached normal ("$QF_FaceRepNormal") and its point
// ("$QF_FaceCod4RepNormal"). Getters: 0 when present, -1 when absent or the
// face has no object-model element, 99. Setters replace the old value: 0,
// -1 without an element, 99.
int qf_GetFaceRepresentativeNormalVector(AX_ELEMENT* pzFace, double adNormal[3]);
int qf_SetFaceRepresentativeNormalVector(AX_ELEMENT* pzFace, const double adNormal[3]);
int qf_GetFaceCod4RepresentativeNormalVector(AX_ELEMENT* pzFace, double adPoint[3]);
int qf_SetFaceCod4RepresentativeNormalVector(AX_ELEMENT* pzFace, const double adPoint[3]);

// The cached unit normal, computed at one sampling point of the face and
// turned with the face's first face use when absent (or when the point is
// asked for and absent). adPoint may be null. 0 or 99.
int qf_GetFaceRepresentativeNormalVectorWithCalc(AX_ELEMENT* pzFace, double adNormal[3], double adPoint[3]);
// The unit sum of the normals of the S-face's faces; untouched (0) when it
// has none. 0 or 99.
int qf_GetSFaceRepresentativeNormal(AX_ELEMENT* pzSFace, double adNormal[3]);

// Yes when the face's normal stands within dAngleTol (radians) of a right
// angle to the direction; adNormal gets the normal, adPoint (may be null)
// its point. No on any failure.
bool qf_IsFaceWithNormalPerpendicular2Vector(double dAngleTol, const double adDir[3], AX_ELEMENT* pzFace,
                                             double adNormal[3], double adPoint[3]);
// Yes when every face of the S-face passes the face test; adNormalSum then
// gets the plain (not unit) sum of their normals. No without faces.
bool qf_IsSFaceWithNormalPerpendicular2Vector(double dAngleTol, const double adDir[3], AX_ELEMENT* pzSFace,
                                              double adNormalSum[3]);

// The face's min-max box property (min x, y, z, then max), computed from
// its mesh and stored when absent. 0 or 99.
int qf_GetFaceMinMaxBoxPropertyWithCalc(AX_ELEMENT* pzFace, double adBox[6]);

// Spans (low, high): the least and greatest dot product of the points with
// the direction as given; (1, -1) is the empty span, and a span counts as
// empty while low > high + tol1. Edges from the points at their knots,
// faces as the union of the spans of their loops' edges. 0 or 99.
int qf_CalcEdgeSpanInOpeningDir(AX_ELEMENT* pzEdge, const double adDir[3], double adSpan[2]);
int qf_CalcFaceSpanInOpeningDir(AX_ELEMENT* pzFace, const double adDir[3], double adSpan[2]);

#endif
