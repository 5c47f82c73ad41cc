// A trimmed vertex: one end of one edge standing on a vertex. The edge
// holds it; it holds its vertex.
#ifndef KXM_BREP_T_VERTEX_H
#define KXM_BREP_T_VERTEX_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmBrepEdge;
class KxmBrepVertex;
class KxmCompRepScope;

class KxmBrepTVertex : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepTVertex)

    KxmBrepTVertex();
    // Quietly leaves the vertex (releasing it), then the edge.
    ~KxmBrepTVertex() override;

    // ---- Overrides ----
    uint8_t GetObjectTypeCode() const override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Leaves the edge; the vertex stays until the trimmed vertex is destroyed.
    void OnDeleteElement() override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    // The edge's scope, else null.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const override;
    KxmSmartPtr<KxmElement> GetSharedElementForMoxInternalUse() const override;
    // The next use of the same vertex, the first after the last.
    KxmSmartPtr<KxmElement> GetNextUserAsRingForMoxInternalUse() const override;

    KxmSmartPtr<KxmBrepEdge> GetEdge() const;
    KxmSmartPtr<KxmBrepVertex> GetVertex() const;

    KxmBrepTVertexEdgeRUH& GetEdgeRUHForMoxInternalUse() { return m_zEdgeRUH; }
    KxmBrepTVertexVertexRUH& GetVertexRUHForMoxInternalUse() { return m_zVertexRUH; }
    const KxmBrepTVertexVertexRUH& GetVertexRUHForMoxInternalUse() const { return m_zVertexRUH; }

private:
    KxmBrepTVertexEdgeRUH m_zEdgeRUH;
    KxmBrepTVertexVertexRUH m_zVertexRUH;
    int32_t m_iConnection;
    int32_t m_aiUserValue[2];
};

using KxmBrepTVertexPtr = KxmSmartPtr<KxmBrepTVertex>;

} // namespace mox

#endif
