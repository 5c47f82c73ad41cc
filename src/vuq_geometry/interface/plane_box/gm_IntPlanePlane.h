// The segment in which two bounded planes meet: the part of their common
// line that lies inside both parameter rectangles.
#ifndef GM_INT_PLANE_PLANE_H
#define GM_INT_PLANE_PLANE_H

#include "nurbs/zb/zb_types.h"

// adTol: coincident, underflow (direction lengths), fitting (distances from
// the planes and the rectangle margin). dAngle: degrees; planes whose
// normals are closer than it to parallel or anti-parallel are parallel; <= 0
// judges by the length of the normals' cross product alone. *piAnswer, set
// on success only: 1 a segment (*ppzLine, optional, nwFreGeo), 0 no
// intersection, -1 parallel or coincident. *ppzLine is nulled on entry and
// set only with answer 1. 0; 11 "Illegal input"; 22, 32 reading a plane; 41
// the line direction cannot be normalised; 42 no common point of the three
// planes; 43 a vanishing normal in the angle test; 52, 62, 72, 82 the line
// in the frames of plane 1 and plane 2; 92 the line record.
int gm_IntPlanePlane2(const double adTol[3], double dAngle, const NF_PLANE* pzPlane1, const NF_PLANE* pzPlane2,
                      NW_LINE** ppzLine, int* piAnswer);

// The same with model tolerance 3 as the angle (0, the cross-product test,
// when it cannot be read).
int gm_IntPlanePlane(const double adTol[3], const NF_PLANE* pzPlane1, const NF_PLANE* pzPlane2, NW_LINE** ppzLine,
                     int* piAnswer);

#endif
