// Gaps of a proposed vertex point to the vertex's edge ends and faces, and
// the flags that grade the proposal against the current point: newflg (1
// when it differs), wgood and sgood (1 better, 0 no clear change, -1 worse)
// for the edges and the faces. S below is switch 19 (HEAL_EDGE_ON_FACE), T
// model tolerance 0.
#ifndef PT_CKGAPS_H
#define PT_CKGAPS_H

#include "vuq_vertex/pt_VertexTables.h"

// The new gaps, nearest points and maxima of adPoint: every edge row, and
// every face row from its current (u, v). The edges' new maximum counts the
// edges bounding two or more table faces (all edges in the open-face cases).
// 0; 1, 2 no table; 3 fewer than two edges; 4 no face row; 5 gm_SfPrp1; 6
// no surface; 11 no curve; 12 pt_EvalPntCrvGap; 13 ax_GetEdgeAllUvc.
int pt_ckgaps(const double adPoint[3], PT_EDGE_TABLE* pzEdges, PT_FACE_TABLE* pzFaces);
// The edge rows only, the maximum over all. 0; 1 no table; 2 no edges; 3 no
// curve; 4 pt_EvalPntCrvGap.
int pt_ckgapw(const double adPoint[3], PT_EDGE_TABLE* pzEdges);

// The three flags for a vertex with faces, and for a wire vertex (sgood 0).
int pt_stflgs(AX_ELEMENT* pzVertex, const double adPoint[3], const PT_EDGE_TABLE* pzEdges,
              const PT_FACE_TABLE* pzFaces, int* piNew, int* piWGood, int* piSGood);
int pt_stflgw(AX_ELEMENT* pzVertex, const double adPoint[3], const PT_EDGE_TABLE* pzEdges, int* piNew,
              int* piWGood, int* piSGood);

// newflg: the point lies farther from the vertex's stored point than model
// tolerance 1 (S at most 2) or 0.1 x T (S 3 or more).
int pt_gtnewf(AX_ELEMENT* pzVertex, const double adPoint[3], int* piNew);
// The stored point of the vertex's point element. 0; 2 not readable.
int pt_gtorip(AX_ELEMENT* pzVertex, double adPoint[3]);
// wgood from the old and new edge maxima and the per-edge changes.
int pt_gtwgdf(const PT_EDGE_TABLE* pzEdges, int* piWGood);
// sgood from the old and new face maxima, guarded for few faces.
int pt_gtsgdf(const PT_FACE_TABLE* pzFaces, int* piSGood);

#endif
