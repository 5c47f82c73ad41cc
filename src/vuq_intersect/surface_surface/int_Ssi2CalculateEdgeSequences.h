// Edge sequences from the intersection graph of the second-generation
// surface-surface intersection: the graph is cleaned (vertices merged in the
// divided surface's parameters and in space, edges broken at the vertices
// lying on them, duplicate and internal edges dropped) and then chained into
// sequences, each of which becomes one intersection curve.
#ifndef INT_SSI2_CALCULATE_EDGE_SEQUENCES_H
#define INT_SSI2_CALCULATE_EDGE_SEQUENCES_H

#include "vuq_intersect/surface_surface/KitSsi2Graph.h"
#include "vuq_intersect/surface_surface/KitSsi2Option.h"

#include "nurbs/zb/zb_types.h"

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace vuq {

using KitSsi2EdgeList = std::vector<KitSsi2EdgePtr>;
using KitSsi2EdgeSequences = std::vector<KitSsi2EdgeList>;
// UV points (u, v) of the divided surface.
using KitSsi2UvPointList = std::vector<std::pair<double, double>>;

// Vertices ordered by identity.
struct KitSsi2VertexByIdentity {
    bool operator()(const KitSsi2VertexPtr& a, const KitSsi2VertexPtr& b) const
    {
        return std::less<const KitSsi2Vertex*>()(a.Get(), b.Get());
    }
};
// The known-point vertices: those matched to points where the intersection
// is already known (the boundary intersection).
using KitSsi2VertexSet = std::set<KitSsi2VertexPtr, KitSsi2VertexByIdentity>;

} // namespace vuq

// *pvpzEdgeIn is emptied by the call: from then on the sequences hold the only
// references to the surviving edges. vBoundaryUv: UV points of the divided
// surface where the intersection is known. pzVertexSet (optional) receives
// the vertices matched to them. The reference surface is not read.
// 0, or 99 with a record under the function's name (the vertex set and the
// sequences are then empty).
int int_Ssi2CalculateEdgeSequences(const vuq::KitSsi2Option& zOption, vuq::KitSsi2EdgeList* pvpzEdgeIn,
                                   NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
                                   const vuq::KitSsi2UvPointList& vBoundaryUv,
                                   vuq::KitSsi2VertexSet* pzVertexSet, vuq::KitSsi2EdgeSequences* pvvpzSequenceEdge);

#endif
