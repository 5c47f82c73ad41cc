// Merging of the pieces of surfaces of revolution again across edges that
// are not at a halfway position, and removal of slivers that the
// fixed-angle cuts made.
#ifndef ST_MERGE_REVOLUTION_SURF_AT_EDGES_OF_NON_FIXED_ANGLE_ALL_IN_BODY_H
#define ST_MERGE_REVOLUTION_SURF_AT_EDGES_OF_NON_FIXED_ANGLE_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>
#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

// The target faces of the fixed-angle division merged across every edge
// that st_IsEdge2BeMerged accepts. 0; 99 (logged).
int st_MergeRevolutionSurfAtEdgesOfNonFixedAngleAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// Marks the faces around each such edge of the list's faces as mergeable.
// The edge set is accepted and left untouched. 0; 99 (logged).
int st_CollectEdge2BeMergedInOneDir(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                    const std::vector<AX_ELEMENT*>& vTargetFace, int eAxis,
                                    std::set<int32_t>* psEdge);

// The edge lies between two coaxial faces of the list with surfaces of one
// type, off the axis, and its circumferential direction is more than the
// fixed angle away from both halfway diagonals. False after an error.
bool st_IsEdge2BeMerged(AX_ELEMENT* pzEdge, int eAxis, const std::vector<AX_ELEMENT*>& vTargetFace,
                        const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// Faces with ids above nMaxFace that are slivers of the options' first
// fillet value in width are removed and their gaps closed, unless they
// turn through the fixed angle about their axis. 0; 99 (logged).
int st_RemoveNewlyCreatedSliverFaceAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                             int32_t nMaxFace);

#endif
