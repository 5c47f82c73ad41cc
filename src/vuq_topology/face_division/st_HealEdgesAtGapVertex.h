// The healing stage of the edge-gap repair at a vertex: whether an edge that
// earlier work inserted may be healed, whether an edge lies on a surface
// boundary, and the trimming of a healed curve where it now crosses its
// neighbour in the loop.
#ifndef ST_HEAL_EDGES_AT_GAP_VERTEX_H
#define ST_HEAL_EDGES_AT_GAP_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// *pbMayHeal 0 only for a bad edge with an id above iIdLimit between two
// faces that just continues, through a vertex of two edges, a good edge
// between the same two faces. 0; 11 vertices; 12, 27 bad-edge tests; 13
// uv-curves; 14, 26 faces; 21, 22 a vertex's uses and edges; 23, 24 the
// other edge's curve; 25 its uv-curves.
int st_CanHealInsertedEdge(int iIdLimit, AX_ELEMENT* pzEdge, int* pbMayHeal);

// *pbBoundary 1 when a uv-curve of the edge carries boundary flag 1 to 4.
// 0; 11 uv-curves; 12 a flag.
int st_IsFullBoundaryEdge(AX_ELEMENT* pzEdge, int* pbBoundary);

// For each uv-curve of the edge whose terminal at the vertex stands off its
// loop neighbour's by dTol or more: where the two curves cross once, nearer
// the vertex than the edge's far end, the edge's curve is cut there and the
// vertex moves to the crossing when every other edge at the vertex already
// ends there. *pbStop 1 when the crossing lies at the edge's far end
// (nothing changed). 0; the failing step's code (changes made stay).
int st_HealCurveIntersectionAroundVertex(double dTol, AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex, int* pbStop);

#endif
