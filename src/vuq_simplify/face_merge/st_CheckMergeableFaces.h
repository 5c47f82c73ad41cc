// The steps the detection of mergeable faces shares between its source
// files: the geometric test of two faces and the test that a merge would
// close on itself or cross a seam.
#ifndef ST_CHECK_MERGEABLE_FACES_H
#define ST_CHECK_MERGEABLE_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Whether one NURBS surface can carry both faces of the edge (with their
// groups when they have mergeable-faces attributes); *ppzSurface (in/out,
// the caller's) the candidate surface when *pbMergeable is 1. dTol the
// merge tolerance, dTol5/dTol6 model tolerances 5 and 6, dAngleValue the
// angle tolerance in degrees, dAngle the angle between the surfaces along
// the edge in radians; bShort the short-edge flag; iOption bits 1 and 4
// the same-isoparameter test (4 with a fitted match), 2 the extended
// surface test; iPass the base face. 0; 2 "Invalid flag"; 11, 12 the
// shared trimmed surface; 22 to 24 the working surfaces; 31 to 33 the
// extended-surface test; 41 to 43 the same-isoparameter test; the
// builder's negative code.
int st_CheckMergeableFacesByGeometry(const double adTol[3], double dTol, double dTol5, double dTol6,
                                     double dAngleValue, double dSecond, AX_ELEMENT* pzEdge, int bShort, int iOption,
                                     int iPass, AX_ELEMENT* const apzFace[2], AX_ELEMENT* const apzUvc[2],
                                     AX_ELEMENT* const apzAttr[2], double dAngle, int* pbMergeable,
                                     NF_SURFACE** ppzSurface);

// Whether merging the two faces onto the candidate surface gives a bad
// face (closed on itself, around a pole, across a seam). It may replace
// *ppzSurface by the same surface with a moved seam. 0; 99 a failure
// (logged).
int st_IsInvalidMerge(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* const apzFace[2],
                      AX_ELEMENT* const apzAttr[2], NF_SURFACE** ppzSurface, bool* pbIsInvalid);

#endif
