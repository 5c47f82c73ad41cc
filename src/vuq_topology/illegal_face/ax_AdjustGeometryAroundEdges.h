// Geometry around a chain of edges after they were merged, broken or
// rebuilt: each edge repaired within its tolerance, the vertices between
// consecutive edges and at the chain's ends refitted where the edge ends
// around them leave a gap, short edges around those vertices removed, and
// the faces of removed short edges cleaned of spikes and degenerated faces.
#ifndef AX_ADJUST_GEOMETRY_AROUND_EDGES_H
#define AX_ADJUST_GEOMETRY_AROUND_EDGES_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances; x overrides every per-edge tolerance
// when above the underflow tolerance (-1: none); adEdgeTol optional, n
// values (raised to the underflow tolerance). Null edges are skipped.
// iMode 0 repair only; 1 also remove edges shorter than model tolerance 5
// around the touched vertices; 2 also clean the faces of removed edges.
// *pnChanged (optional) and *pppzChanged (optional, ax_calloc, null when
// none) the chain edges that survive, in order. 0; 1, 3 allocation; 2 edge
// id; 11 to 14 the repair retry; 21 single-edge fit; 22 edge vertices; 23,
// 30, 41 gap tests; 61 to 65 vertex list full; 51 edge collection; 52
// short-edge removal; 53 face cleaning.
int ax_AdjustGeometryAroundEdges2(const double adTol[3], double x, const double* adEdgeTol, int n,
                                  AX_ELEMENT** apzEdge, int iMode, int* pnChanged, AX_ELEMENT*** pppzChanged);
int ax_AdjustGeometryAroundEdges(const double adTol[3], int n, AX_ELEMENT** apzEdge, int iMode);
// *pbGap 1 when the curve end of some edge at the vertex lies farther than
// dTol from the vertex. 0; 1 null output; 11 vertex position; 12 the walk
// (24 inside: an edge use with a connection other than 1 or 2).
int ax_EdgeGapExistAroundVtx(double dTol, AX_ELEMENT* pzVertex, int* pbGap);

#endif
