// Whether axis-parallel planes of the approximation, each limited to its
// region, cut through each other, and whether the planes around two planes
// of one axis do. Every test gives false when an exception reaches it
// (logged under its own name).
#ifndef ST_ISSELFINTERSECTINGAROUND2PLANES_H
#define ST_ISSELFINTERSECTINGAROUND2PLANES_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Two rectangles: normal axis, a point on the plane (the rectangle's
// centre) and a box of 6 doubles (two corners in any order; the half
// extents are taken by absolute value). Planes of one axis never cut.
bool st_IsIntersectingBasicPlanes(int eAxisA, const double adPntA[3], const double adBoxA[6], int eAxisB,
                                  const double adPntB[3], const double adBoxB[6]);

// The face shares an edge with the item's plane face.
bool st_IsFaceConnected2ValidationData(AX_ELEMENT* pzFace, vuq::ST_PLANE_VALIDATION_DATA* pzData);

// Whether the planar face pzStepFace, lying next to a plane whose region is
// ad2DRegion, cuts the target's plane face inside that region. The first
// two arguments are not consulted.
bool st_IsStepPlaneIntersectingWithTarget(_AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                          AX_ELEMENT* pzStepFace, vuq::ST_PLANE_VALIDATION_DATA* pzTarget,
                                          const double ad2DRegion[4]);

// Whether the planes of the S-faces or faces around one of the two items
// (of one axis) cut the other item's plane; with bNeedBothSides it must
// hold seen from each of the two.
bool st_IsSelfIntersectingAround2Planes(_AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                        vuq::ST_PLANE_VALIDATION_DATA* pzCurr, vuq::ST_PLANE_VALIDATION_DATA* pzChk,
                                        bool bNeedBothSides);

#endif
