// Re-trimming of the face beside a removed feature by one chain of new
// edges (start edge, intersection edges, end edge) while the sharp edge is
// rebuilt: the face is cut back to the chain, or keeps its loop while the
// cut-off part becomes a new face, or a new middle face is built on the
// side's substitute surface.
#ifndef ST_MODIFY_TRIMMING_EDGE_OF_FACE_H
#define ST_MODIFY_TRIMMING_EDGE_OF_FACE_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

// What one side's pass of the rebuilding shares with the re-trimming.
struct SP_SHARP_EDGE_TOPOLOGY {
    AX_ELEMENT* pzStartEdge;  // may be null
    AX_ELEMENT* pzEndEdge;
    AX_ELEMENT* pzEndVertex;  // end vertex of the last intersection edge
    int32_t nGeom;
    SP_INTERSECTION_GEOMETRY* azGeom;
    AX_ELEMENT* pzFace;  // the feature face
};

// Side kind of a record's side that marks an intruding fillet's surface.
enum : int32_t { SP_SIDE_KIND_INTRUDED = 2 };

// The chain of records iStart..iEnd on side iSide. All new uv curves are
// made before the loop changes, and the uv curves they replace leave the
// loop before they go in; a failure on the way takes them back (and a face
// made for them) and puts the replaced ones back. The replaced ones are
// deleted last: a failed deletion (14) leaves the loop closed. A missing start vertex of the side is taken from
// the start edge. Edges gone with spike cleaning leave the records and the
// state. 0; 1 start vertex; 2 end vertex; 3 "NULL pointer"; 4, 5 ids; 11
// direction; 12, 13 middle face; 14 removal; 15 trimmed surface; 21-26,
// 31-36 uv curves and insertion; 41, 42 shells; 51, 53, 54 the face; 55
// spikes; 61 the new face; 99.
int st_ModifyTrimmingEdgeOfFace(const double adTol[3], int iSide, SP_INTERSECTION_GEOMETRY* azGeom, int iStart,
                                int iEnd, SP_SHARP_EDGE_TOPOLOGY* pzState, AX_ELEMENT** ppzEndEdge, int bNewFace);

// Whether the chain runs with the loop of N (*pbSame) and the uv curve
// before (same) or after (different) which it goes in. 0; 1; 11; 12; 13.
int st_CheckLoopDirectionAndIntDirection(AX_ELEMENT* pzNeighborUvc, AX_ELEMENT* pzStartVertex,
                                         AX_ELEMENT* pzEndVertex, AX_ELEMENT* pzFirstIntEdge, int* pbSame,
                                         AX_ELEMENT** ppzPosition);

// A closed uv curve against an edge by their start tangents. 0; 1; 2; 3;
// 11, 12; 21, 22.
int st_CompareDirectionOfClosedCurve(AX_ELEMENT* pzUvc, AX_ELEMENT* pzEdge, int* pbSame);

// The first uv curve from N on forwards starting at the vertex (same), or
// backwards ending at it (different). 0; 12; 13; 21; 22; 31 "Internal error
// or illegal topology".
int st_SearchInsPosInSameDirCase(AX_ELEMENT* pzVertex, AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPosition);
int st_SearchInsPosInDifferentDirCase(AX_ELEMENT* pzVertex, AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPosition);

// The cleaning of spike edges of the face. 0; 11; 12; 13.
int st_CleanSpikeEdges(AX_ELEMENT* pzFace);

#endif
