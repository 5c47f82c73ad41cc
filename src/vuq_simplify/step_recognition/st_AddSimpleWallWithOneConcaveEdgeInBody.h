// Simple walls of a body's S-brep as general steps: an SFace of one SLoop
// whose B-rep-edge STEdges are all convex but one concave, no wider from
// that concave edge than the height limit and, when an angle tolerance is
// given, meeting its neighbours at about a right angle.
#ifndef ST_ADD_SIMPLE_WALL_WITH_ONE_CONCAVE_EDGE_IN_BODY_H
#define ST_ADD_SIMPLE_WALL_WITH_ONE_CONCAVE_EDGE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Every SFace of the body not yet the wall of a general step; a failing
// SFace is logged and the next taken. A negative limit or angle (degrees)
// is no limit. 0; 99.
int st_AddSimpleWallWithOneConcaveEdgeInBody(AX_ELEMENT* pzBody, double dHeightLimit, double dAngleTolDeg);
// One SFace (angle in radians). 0 whether or not a wall was found; 99.
int st_CheckSFaceWithOneConcaveSEdge(AX_ELEMENT* pzSFace, double dHeightLimit, double dAngleTol);
// Whether a face of the SFace is a wall of a general step; false on failure.
bool st_IsSFaceUsedByStepWall(AX_ELEMENT* pzSFace);
// The widest span from the concave STEdge's curve to the curves of the
// other STEdges, with its two ends (on the far STEdge, on the concave one).
// 0 with the width; -1 no width can be measured; 99.
int st_CalcWidthOfSLoopFromSTEdge(double dHeightLimit, int nSTEdge, AX_ELEMENT* const* apzSTEdge,
                                  AX_ELEMENT* pzConcave, double* pdWidth, double aadLoc[2][3]);
// The faces of the SFace beyond the STEdge (none without a neighbour); the
// caller frees them (ax_free). 0; 99.
int st_GetFaceAtAnotherSide(AX_ELEMENT* pzSTEdge, int* pnFace, AX_ELEMENT*** papzFace);
// The angle between the face normals across the STEdge (a stored face
// angle first). 0; -1 none can be had; 99.
int st_CalcFaceAngleAtSTEdge(AX_ELEMENT* pzSTEdge, double* pdAngle);

#endif
