// General steps on single curved wall SFaces that turn like a U, whose two
// opposite boundary stretches have the same convexity: both convex (check
// mode bit 2, the faces beyond them become side 0) or both concave (bit 4,
// side 1). At most one step per SFace.
//
// Results: 0, or 99 after logging the failure under the function's name;
// predicates answer false after a failure.
#ifndef ST_CHECK_GENERAL_STEP_WITH_U_SHAPE_WALL_ALL_IN_BODY_H
#define ST_CHECK_GENERAL_STEP_WITH_U_SHAPE_WALL_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

// dAngleTol in degrees (negative: 10 degrees).
int st_CheckGeneralStepWithUShapeWallAllInBody(AX_ELEMENT* pzBody, double dHeightLimit, double dAngleTol);
// -1 when the SFace has no faces, no SLoop or no boundary loop.
int st_CheckGeneralStepWithUShapeWall4SFace(AX_ELEMENT* pzSFace, double dHeightLimit, double dAngleTol);
// -1 when no uv curve of the neighbour STEdge has a measurable length.
int st_GetSTEdgeDominantNeighborFace(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzDominantNeighborFace);
// -1 when the walk around the edge runs past its uv curves.
int st_CalcNormalOfCurrSFaceAtVtx(AX_ELEMENT* pzUvc, AX_ELEMENT* pzVertex, int nFace, AX_ELEMENT* const* apzFace,
                                  double adNormal[3]);
bool st_IsUShapeUvcArray(double dAngleTol, const std::vector<AX_ELEMENT*>& vpzUvc, int nFace,
                         AX_ELEMENT* const* apzFace, AX_ELEMENT* pzStartFace, AX_ELEMENT* pzEndFace);
bool st_IsUvcArrayWithinThreshold(double dThreshold, const std::vector<AX_ELEMENT*>& vpzUvc, NF_SURFACE* pzSurface,
                                  double* pdMaxDist, double aadLocMaxDist[2][3]);
// The array is the caller's (ax_free).
int st_CollectAllWallFace(AX_ELEMENT* pzSFace, AX_ELEMENT* const apzSideFace[2], int* pnWallFace,
                          AX_ELEMENT*** papzWallFace);
bool st_IsSurroundedBySFaces(AX_ELEMENT* pzSFace, const st_ElementIdSet& zSFaces);
int st_CreateGeneralStepAttr4UShapeSFace(int nWall, AX_ELEMENT* const* apzWall, int iSideType,
                                         AX_ELEMENT* const apzSideFace[2], double dHeight, const double aadLoc[2][3]);

#endif
