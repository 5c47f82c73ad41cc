// Non-manifold edges made manifold, and the pairing of the free edges an
// unstitched edge left behind: the free edges of one group are paired by
// shell, by a walk round their end vertices or by the order of the faces
// round the edge, and each pair is merged back into one edge.
#ifndef AX_CLEAN_NONMANIFOLD_EDGES_ALL_H
#define AX_CLEAN_NONMANIFOLD_EDGES_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <set>

struct QVector;

// Every loaded body of the current model, error mode 0.
int ax_CleanNonmanifoldEdgesAll();
// The body is made current for the call. Spikes and faces bounded only by
// non-manifold edges go first; then every edge of more than two uses is
// cut into free edges, which are paired and merged back, the vertices of
// separate fans split and the shells' flags, or the shells and volumes,
// renewed. 0; 1 null body; 2 the body cannot be made current; 10
// cleaning; 11 the group list; 12 unstitching; 13 the shells; 14 the
// largest shell id; 15, 21, 23 the pairing in mode 0, 1, 2; 22 a lone
// edge's merge; 31-36 the shells and volumes; 99 an exception. Nothing is
// undone after a failure.
int ax_CleanNonmanifoldEdgesInBody(AX_ELEMENT* pzBody);

// One use of an unstitched edge; iId -1 until read. Live while the body's
// edge of that id is this handle, so items of merged-away edges drop out.
struct ST_EDGE_ITEM {
    AX_ELEMENT* pzEdge;
    int32_t iId;
};

// pzGroup holds ST_EDGE_ITEMs (element size 16). iMode 0 pairs by shell, 1
// by the vertex walk and then by shell, 2 by face orientation. The ids of
// the group's first free edge's vertices that survive go into psVertexIds;
// *pnFree (optional) the free edges left, *pbSeparated (optional) 1 when a
// shell was split into its islands.
int st_MergeIdenticalEdgeGroups(QVector* pzGroup, int iMode, std::set<int32_t>* psVertexIds, int* pnFree,
                                int* pbSeparated);
// Walks from apzEdge[iIndex] round its start (iSide 1) or end (2) vertex
// face by face to an unpaired free edge of the array: *piMate its index (-1
// none) and *piSteps the faces passed.
int st_FindMergingMate(int n, AX_ELEMENT* const* apzEdge, const int* aiMate, int iIndex, int iSide, int* piMate,
                       int* piSteps);
int st_DetermineMergingPairByShell(int n, AX_ELEMENT* const* apzEdge, int bAllowSeparation, int* aiMate,
                                   int* pnRemaining, int* pbSeparated);
int st_DetermineMergingPairByFaceOrientation(int n, AX_ELEMENT* const* apzEdge, int* aiMate, int* pnRemaining);
// The (u, v) of the foot of adPoint on pzSurface, started from the UV
// curve's middle (or the surface's nearest point without 2D curve).
int st_GetNearestSurfUvForEdgePnt(const double adTol[3], const double adPoint[3], AX_ELEMENT* pzUvc,
                                  NF_SURFACE* pzSurface, double adUv[2]);
// The shell of the face of the edge's first UV curve when that face has
// exactly one face use, else null.
int st_GetRelatedShell(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzShell);
// A group left with one free edge: merged with the only other free edge
// between the same two vertices. *pbMerged 1 when merged.
int st_MergeEdgesWithCommonVertices(QVector* pzGroup, int* pbMerged);

#endif
