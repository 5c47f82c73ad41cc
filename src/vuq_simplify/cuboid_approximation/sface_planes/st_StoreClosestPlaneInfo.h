// The closest facing planes of a list of plane validation items, and the
// tests it uses: whether two planes come from one original face, and
// whether the outer loops of two plane faces overlap seen along an axis.
#ifndef ST_STORECLOSESTPLANEINFO_H
#define ST_STORECLOSESTPLANEINFO_H

#include "vuq_simplify/cuboid_approximation/sface_planes/KspACPlaneDistances.h"
#include "vuq_simplify//cuboid_approximation/records/KspACPlaneValidationData.h"

#include <vector>

// One point of a 2D poly loop: (u, v) on the in-plane axes of an axis and
// the coordinate (0 u, 1 v) that varies from it to the next point. The
// loop is closed: the last point runs to the first.
using ST_POLY_LOOP_POINT = vuq::ST_POLY_LOOP_VERTEX;
using ST_POLY_LOOP = std::vector<ST_POLY_LOOP_POINT>;

// Sets every item's nearest lower and upper partner (its own index when it
// has none) and its closest planes; the relation is symmetric. nNewerThan
// 0 makes every plane count as new. 0 (an empty list is left alone), or 99.
int st_StoreClosestPlaneInfo(double dMaxDistance, bool bOppositeOnly, std::vector<vuq::ST_PLANE_VALIDATION_DATA*>& vItem,
                             int nNewerThan, bool bSkipGapTest, bool bRequireOverlapIn2D, bool bSkipWallAndMovable);

// Both planes stand for pieces of one original face (ids above 0).
bool st_IsPlanePairFromSameFace(const vuq::ST_PLANE_VALIDATION_DATA* pzA, const vuq::ST_PLANE_VALIDATION_DATA* pzB);
// The stored id shared by the faces of an S-face item, the face's own
// index for one face without a stored id; -1 otherwise.
int st_GetOriginalFaceId(const vuq::ST_PLANE_VALIDATION_DATA* pzItem);
// The plane faces of both items overlap seen along the first item's axis.
bool st_IsIntersectingIn2D(const vuq::ST_PLANE_VALIDATION_DATA* pzA, const vuq::ST_PLANE_VALIDATION_DATA* pzB);
// Appends the outer loop of the face, made axis-parallel, on the in-plane
// axes of eAxis. 0; -1 for a face without loops; 99.
int st_GetFaceOuterPolyLoop(AX_ELEMENT* pzFace, int eAxis, ST_POLY_LOOP* pvPoly);
// The segment from adStart to adEnd, varying along coordinate eDir,
// crosses the loop.
bool st_Is2dLineCrossingPolyLoop(double dTol, const double adStart[2], const double adEnd[2], int eDir,
                                 const ST_POLY_LOOP& vPoly);
#endif
