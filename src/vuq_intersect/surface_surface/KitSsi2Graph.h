// The intersection graph of the second-generation surface-surface
// intersection: vertices with their parameters on the divided and the
// reference surface, straight edges between them, and the graph that finds
// the one edge of a vertex pair. Edges own their vertices through counted
// references; a vertex lists the edges that end at it without owning them.
// Counts are plain integers: a graph and its objects stay on one thread.
#ifndef KIT_SSI2_GRAPH_H
#define KIT_SSI2_GRAPH_H

#include "mox_utility/base/KxuNonCopyable.h"
#include "mox_utility/base/KxuRefCount.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace vuq {

class KitSsi2Vertex;
class KitSsi2Edge;

using KitSsi2VertexPtr = KxuRefCountPtr<KitSsi2Vertex, KxuRefCountPtrInterfacePolicy>;
using KitSsi2EdgePtr = KxuRefCountPtr<KitSsi2Edge, KxuRefCountPtrInterfacePolicy>;

// A graph vertex. Made through Create only (as a counted object).
class KitSsi2Vertex : public KxuRefCountPointeeInterface {
public:
    // Class of the vertex's point against the reference surface.
    enum PointClass : int32_t { PC_ON = 0, PC_POSITIVE = 1, PC_NEGATIVE = 2, PC_UNDETERMINED = 3 };

    // A vertex with no related edges. iRefBoundaryPos: position of adUvRef
    // on the border of the reference surface's rectangle, (in u) + 3 * (in
    // v), each 0 inside, 1 at the minimum, 2 at the maximum.
    static KitSsi2VertexPtr Create(int32_t iClass, const double adUvDiv[2], const double adUvRef[2],
                                   int32_t iRefBoundaryPos);

    // Index of the first related entry that is pzEdge; -1 when absent.
    int FindEdgeIndex(const KitSsi2EdgePtr& pzEdge) const;
    // The cyclic neighbours of a related edge ("0 <= iCur" when it is not
    // related).
    KitSsi2EdgePtr GetNextEdge(const KitSsi2EdgePtr& pzEdge) const;
    KitSsi2EdgePtr GetPrevEdge(const KitSsi2EdgePtr& pzEdge) const;
    // Moves every edge of this vertex onto pzVtx. Edges that thereby join
    // pzVtx with itself are appended to *pvpzLoopEdge when it is given;
    // removing them is the caller's business.
    void MergeTo(const KitSsi2VertexPtr& pzVtx, std::vector<KitSsi2EdgePtr>* pvpzLoopEdge);
    // Removes every entry that is pEdge, keeping the order of the others.
    void RemoveRelatedEdge(const KitSsi2Edge* pEdge);
    // Orders the related edges by the counter-clockwise angle from +u of
    // their direction away from this vertex in the divided surface's
    // parameters; ties keep their order, edges without direction go last.
    void SortRelatedEdgeInCcw(double dTol);

    int32_t m_iClass;
    double m_adUvDiv[2];
    double m_adUvRef[2];
    int32_t m_iRefBoundaryPos;
    // The edges ending here, once per end; not counted.
    std::vector<KitSsi2Edge*> m_vpzRelatedEdge;

    // For the counted form only; use Create.
    KitSsi2Vertex(int32_t iClass, const double adUvDiv[2], const double adUvRef[2], int32_t iRefBoundaryPos);
    ~KitSsi2Vertex() override;
};

// A straight graph edge from vertex 0 to vertex 1. Made through Create only.
class KitSsi2Edge : public KxuRefCountPointeeInterface {
public:
    // Throws "!pzVtx0.IsNull() && !pzVtx1.IsNull()" or "pzVtx0 != pzVtx1".
    static KitSsi2EdgePtr Create(const KitSsi2VertexPtr& pzVtx0, const KitSsi2VertexPtr& pzVtx1,
                                 bool bAtPatchBoundary);

    // Makes pzVtx vertex iVtx (0 or 1), taking the edge off the old one.
    void SetVertex(int iVtx, const KitSsi2VertexPtr& pzVtx);
    // Takes the edge off both vertices and lets them go. Never throws.
    void DetachFromVertices();
    // Splits the edge at pzVtx into (vertex 0, pzVtx) and (pzVtx, vertex 1),
    // both with this edge's patch-boundary count, and detaches this edge.
    // Null out arguments are skipped. The pieces join no graph.
    void BreakByVertex(const KitSsi2VertexPtr& pzVtx, KitSsi2EdgePtr* ppzEdge0, KitSsi2EdgePtr* ppzEdge1);
    // Merges this edge (a duplicate) into pzEdge: an in-patch side makes
    // the result in-patch, else the counts add; this edge is detached.
    void MergeTo(const KitSsi2EdgePtr& pzEdge);

    bool IsPatchBoundary() const { return m_nPatchBoundary > 0; }
    // Vertex i (0 or 1; null when detached).
    KitSsi2VertexPtr GetVertex(int i) const;
    // 0 or 1 when pzVtx is that vertex (0 tested first), else -1.
    int GetVertexIndex(const KitSsi2VertexPtr& pzVtx) const;

    KitSsi2VertexPtr m_apzVtx[2];
    // 0 inside a patch; else how many patch boundaries produced the edge.
    int32_t m_nPatchBoundary;

    // For the counted form only; use Create.
    explicit KitSsi2Edge(int32_t nPatchBoundary);
    ~KitSsi2Edge() override;
};

// The edges of one intersection: at most one edge per vertex pair, an
// in-patch edge winning over a boundary one.
class KitSsi2Graph : public KxuNonCopyable {
public:
    KitSsi2Graph();
    ~KitSsi2Graph() override;

    // The pair's edge: a new boundary edge (count 1, from pzVtx0), or the
    // existing one, whose count rises by one when it is a boundary edge.
    KitSsi2EdgePtr CreateEdgeAtPatchBoundary(const KitSsi2VertexPtr& pzVtx0, const KitSsi2VertexPtr& pzVtx1);
    // The pair's in-patch edge, replacing a boundary edge of the pair.
    KitSsi2EdgePtr CreateEdgeInPatch(const KitSsi2VertexPtr& pzVtx0, const KitSsi2VertexPtr& pzVtx1);
    // Erases every entry of pzEdge from m_vpzEdge; the map and the edge's
    // vertices are untouched.
    void RemoveEdge(const KitSsi2EdgePtr& pzEdge);

    // Orders the pair keys by address (lookups only; never iterated).
    struct KeyLess {
        bool operator()(const std::pair<KitSsi2VertexPtr, KitSsi2VertexPtr>& a,
                        const std::pair<KitSsi2VertexPtr, KitSsi2VertexPtr>& b) const;
    };

    // The edges in creation order.
    std::vector<KitSsi2EdgePtr> m_vpzEdge;
    // The edge of a vertex pair, lower address first.
    std::map<std::pair<KitSsi2VertexPtr, KitSsi2VertexPtr>, KitSsi2EdgePtr, KeyLess> m_mapEdge;

private:
    // The pair's slot, made empty when absent.
    KitSsi2EdgePtr& Slot(const KitSsi2VertexPtr& pzVtx0, const KitSsi2VertexPtr& pzVtx1);
};

} // namespace vuq

#endif
