// Which face of a gap-marked edge keeps its surface when the edge is
// projected: a fixed cascade of rules (creation status, face sizes against
// the small-face tolerances, surface kind, boundary length, the existing
// gap, and optionally sharp loop connections at the edge's vertices).
#ifndef ST_PROJECTION_PRIORITY_H
#define ST_PROJECTION_PRIORITY_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

// Priority of a UV curve of the face under test.
enum : int {
    ST_PRIORITY_SKIP = -1,  // leave this UV curve, go on with the others
    ST_PRIORITY_NONE = 0,   // the face gets no projection at all
    ST_PRIORITY_WIN = 1,    // project this UV curve onto the face
};

// A boundary length: the sum of the edge-curve lengths of the UV curves
// visited, from 0; bSet 0 until a first length was added.
struct StLoopLength {
    double dSum;
    int bSet;
};

// The edge-curve length of the UV curve's edge added to the record (the
// lUserData of a walk over list 3). 0; 1 "NULL pointer"; 11, 12, 13 the
// edge, its curve, the length.
int st_AddEdgeLengthToLoopLength(AX_ELEMENT* pzUvc, int64_t lLength);
// Over every loop of the face (bOuterOnly: its first outer loop only).
// *pdLength 0 for a face without edges. 0; 1 "NULL pointer"; 11 the outer
// loop; 12 the walk.
int st_FaceBoundaryLength(AX_ELEMENT* pzFace, int bOuterOnly, double* pdLength);

// *piResult for the face (of boundary length dLength) and its UV curve.
// 0; 1 "NULL pointer"; 11, 12 the neighbours on the edge; 21 the range walk.
int st_CheckPriority(AX_ELEMENT* pzFace, double dLength, AX_ELEMENT* pzUvc, int* piResult);

// The cascade between the face and the neighbour of the partner UV curve:
// *piResult 1 the face wins, 0 it loses, -1 the UV curves already meet
// within model tolerance 0. 0; 1 "NULL pointer"; 2 the creation status; 11,
// 12 the surfaces or the neighbour's length; 21, 22 the type and length
// rules; 30 to 33 the gap rule.
int st_FaceIsPriorToAdjacentOne(AX_ELEMENT* pzFace, double dLength, AX_ELEMENT* pzNeighbour,
                                AX_ELEMENT* pzPartner, int* piResult);

// The size rule: 1 or 0 when it decides, -1 when it does not. 0; 1, 2 the
// model tolerances 5, 6.
int st_CheckPriorityByTooSmallFace(double dFaceLength, double dNeighbourLength, int* piResult);
// Rank of a surface kind: plane 3; cylinder, cone, sphere, torus and
// tabulated cylinder 2; revolution 1; anything else 0. 0; 1 "NULL pointer";
// 11 the type.
int st_GetNbfTypePriority(const NF_SURFACE* pzSurface, int* piRank);
// 1 when A ranks higher, -1 lower, 0 equal. 0; 1 "NULL pointer"; 11, 12
// the ranks.
int st_CompareNbfType(const NF_SURFACE* pzA, const NF_SURFACE* pzB, int* piResult);
// 1 when the face's length is greater. 0; 1 "NULL pointer".
int st_CheckPriorityByLoopLength(double dFaceLength, double dNeighbourLength, int* piResult);
// Sharp connections at the two vertices of the UV curve's edge: 1 only this
// face has them, -1 only other faces, 0 undecided. 0; 11, 12 the edge, its
// vertices; 21 a vertex.
int st_CheckPriorityByAcuteConnectionOfEdgesInLoop(AX_ELEMENT* pzFace, AX_ELEMENT* pzUvc, int* piResult);
// *pbAccurate 1 when the UV curve's gap mark, measured again, says no gap.
// 0; 21, 22 the measure, the read.
int st_IsAccurateUvc(AX_ELEMENT* pzUvc, int* pbAccurate);

#endif
