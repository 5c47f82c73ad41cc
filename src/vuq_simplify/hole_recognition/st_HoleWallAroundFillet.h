// Hole walls that meet an SLoop only at the ends of a fillet SEdge: at a
// terminal of a fillet STEdge of the loop, a pair of walls, one across the
// next sharp convex SEdge and one beside it across a concave SEdge that
// touches the same fillet. And the clean-up at the end of wall detection:
// an SFace with a parent and more than 20 children is no wall. Results: 0,
// -1 where given, 99 after a logged failure.
#ifndef ST_HOLE_WALL_AROUND_FILLET_H
#define ST_HOLE_WALL_AROUND_FILLET_H

#include "vuq_simplify/hole_recognition/st_DetectHoleWall.h"

// More children than this make an SFace with a parent no wall.
inline constexpr int ST_HOLE_CHILD_LIMIT = 20;

int st_DetectHoleWallRelated2Fillet(AX_ELEMENT* pzSLoop, const ST_SLOOP_SHAPE& shape, bool* pbFound,
                                    st_ElementIdSet* psetChild);
// Whether the loop goes on G1-continuously at the record's start (false)
// or end (true). Raises (after logging) on a failure inside.
bool st_IsG1ContinuousTerminal(const ST_SLOOP_SHAPE& shape, size_t iRecord, bool bAtEnd);
// apzWalls (two entries) get the two walls when *pbIsWall is true.
int st_IsWallAroundFillet(AX_ELEMENT* pzFilletSEdge, AX_ELEMENT* pzAdjacentSTEdge, bool* pbIsWall,
                          AX_ELEMENT* apzWalls[2]);
int st_IsConnectingAtOuterLoopOfFaceInSFace(AX_ELEMENT* pzSTEdge, AX_ELEMENT* pzSFace, bool* pbOnOuterLoop);
// apzNeighbours: previous, next (cyclic); -1 when the STEdge is not in its
// SLoop.
int st_GetSTEdgeNeighborInSLoop(AX_ELEMENT* pzSTEdge, AX_ELEMENT* apzNeighbours[2]);
int st_IsRelated2FilletWithConvexSEdge(AX_ELEMENT* pzSTEdge, int nFilletFace, AX_ELEMENT* const* apzFilletFace,
                                       bool* pbIsSecondWall);
int st_CheckFIlletFacesSharingTerminalEdge(AX_ELEMENT* pzFace, int nFilletFace, AX_ELEMENT* const* apzFilletFace,
                                           bool* pbIsSharing);
int st_AvoidTooComplexChild(AX_ELEMENT* pzSFace);

#endif
