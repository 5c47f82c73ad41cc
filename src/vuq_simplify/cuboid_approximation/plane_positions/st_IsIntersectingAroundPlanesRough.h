// A rough intersection test of two parallel planes of the approximation by
// edges alone: an edge that starts on one side of a plane and ends on the
// other at a point inside the plane's face penetrates it.
#ifndef ST_IS_INTERSECTING_AROUND_PLANES_ROUGH_H
#define ST_IS_INTERSECTING_AROUND_PLANES_ROUGH_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include <cstdint>
#include <utility>
#include <vector>

// Whether the edge crosses the plane normal to eAxis at dPlanePos inside
// pzFace: its ends must not both lie more than dTol to one side, and its
// start moved onto the plane must project strictly inside the face. adTol:
// the calculation tolerances. False also after an exception (logged).
bool st_EdgeIsPenetratingPlane(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int eAxis, double dPlanePos,
                               AX_ELEMENT* pzFace);

// The edges that two of the faces share (used exactly twice by them), in
// the order they are first met; *papzInternalEdge from ax_calloc (null when
// there is none), freed by the caller with ax_free. 0; 99 (logged) for a
// missing output or a failed collection.
int st_GetInternalEdgeOfFaces(int nFace, AX_ELEMENT* const* apzFace, int* pnInternalEdge,
                              AX_ELEMENT*** papzInternalEdge);

// Whether the faces around the single faces of the two items' S-faces run
// through the other plane (both planes normal to eAxis). *pbIsTouching:
// the two lie at one position. A crossing at different positions appends
// (id of the first plane face, id of the second) to vecFacePairs. False
// also after an exception (logged), with nothing appended.
bool st_IsIntersectingAroundPlanesRough(vuq::ST_PLANE_VALIDATION_DATA_SFACE* pzDataA,
                                        vuq::ST_PLANE_VALIDATION_DATA_SFACE* pzDataB, int eAxis,
                                        std::vector<std::pair<int32_t, int32_t>>& vecFacePairs, bool* pbIsTouching);

#endif
