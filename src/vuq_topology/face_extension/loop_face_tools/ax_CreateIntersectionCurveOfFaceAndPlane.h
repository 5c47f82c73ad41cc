// The curves in which a plane cuts a face, as new NURBS curves. The face
// changes only by getting its UV curves and boundary flags computed.
#ifndef AX_CREATE_INTERSECTION_CURVE_OF_FACE_AND_PLANE_H
#define AX_CREATE_INTERSECTION_CURVE_OF_FACE_AND_PLANE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The methods of ax_CreateIntersectionCurveOfFaceAndPlane2.
enum : int { AX_FACE_PLANE_TRIMMED_SURFACE = 0, AX_FACE_PLANE_FACE_FACE = 1 };

// adPoint a point of the plane, adNormal its normal. *papzIntCurve: a new
// array (ax_calloc; null for none) of *pnIntCurve new curves (nwFreNbs
// each, then ax_free the array). The trimmed-surface method keeps the
// sections of the face's trimmed surface that are curves, not points; the
// face-face method (any other flag) intersects the face with a planar face
// covering its surface's box widened by 5 on each side. 0; -1 the
// trimmed-surface intersection failed (logged, outputs unchanged); 99
// another failure (logged under "ax_CreateIntersectionCurveOfFaceAndPlane2").
int ax_CreateIntersectionCurveOfFaceAndPlane2(const double adTol[3], AX_ELEMENT* pzFace, const double adPoint[3],
                                              const double adNormal[3], int iMethod, int* pnIntCurve,
                                              NW_CURVE*** papzIntCurve);
// The trimmed-surface method.
int ax_CreateIntersectionCurveOfFaceAndPlane(const double adTol[3], AX_ELEMENT* pzFace, const double adPoint[3],
                                             const double adNormal[3], int* pnIntCurve, NW_CURVE*** papzIntCurve);

#endif
