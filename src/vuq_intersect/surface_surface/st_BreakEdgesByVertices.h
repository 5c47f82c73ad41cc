// Breaking the edges of the intersection graph at the vertices that lie on
// their inside, found through a square grid of cells over the vertices' UV
// box on the divided surface. A stage of the edge-sequence clean-up, shared
// with its other stages.
#ifndef ST_BREAK_EDGES_BY_VERTICES_H
#define ST_BREAK_EDGES_BY_VERTICES_H

#include "vuq_intersect/surface_surface/int_Ssi2CalculateEdgeSequences.h"

#include <vector>

namespace vuq {

using KitSsi2VertexList = std::vector<KitSsi2VertexPtr>;

// The distinct vertices of the edges (vertex 0, then vertex 1 of each edge
// in order), in order of first appearance.
KitSsi2VertexList st_CollectEdgesVertex(const KitSsi2EdgeList& vpzEdge);

// dTol: the UV tolerance, positive. Every edge with vertices lying on its
// inside (farther than dTol from its ends) is replaced by its pieces, in
// order from its vertex 0; the other edges are kept in order.
KitSsi2EdgeList st_BreakEdgesByVertices(double dTol, const KitSsi2EdgeList& vpzEdge);

// The vertices' UV box widened by dTol on every side.
void st_GetMMBOfVertices(double dTol, const KitSsi2VertexList& vpzVtx, double* pzMinAll, double* pzMaxAll);
// Appends each vertex index to cell nGrid * i + j of the grid.
void st_ClassifyVertices(const KitSsi2VertexList& vpzVtx, int nGrid, const double adLow[2],
                         const double adCell[2], std::vector<std::vector<int>>* pvviVtxInGrid);
// The cells the edge's UV segment, widened by dTol, can touch; none twice.
void st_CollectGridNearEdge(double dTol, const KitSsi2EdgePtr& pzEdge, int nGrid, const double adLow[2],
                            const double adCell[2], std::vector<int>* pviCell);
// Whether the UV point lies within dTol of the edge's UV segment and
// farther than dTol from both its ends; *pdParam gets the parameter (0..1)
// of the nearest point.
bool st_IsUvOnEdge(double dTol, const double adUv[2], const KitSsi2EdgePtr& pzEdge, double* pdParam);

} // namespace vuq

#endif
