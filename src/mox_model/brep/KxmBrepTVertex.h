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

class KxmArchive;
class KxmBrepEdge;
class KxmBrepVertex;
class KxmCompRep;
class KxmCompRepScope;

class KxmBrepTVertex : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepTVertex)

    KxmBrepTVertex();
    // Quietly leaves the vertex (releasing it), then the edge.
    ~KxmBrepTVertex() override;

    // ---- Overrides ----
    // The connection value, in every archive.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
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

    // Leaves the vertex with notifications, releasing it; nothing when detached.
    void RemoveFromVertex();
    KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;

    // -1 at construction; the edge stores its end type here.
    int32_t GetConnectionForVuqInternalUse() const { return m_iConnection; }
    void SetConnectionForVuqInternalUse(int32_t iValue);
    // Index 0 or 1; never archived.
    int32_t GetUserValueForVuqInternalUse(int iIndex) const;
    void SetUserValueForVuqInternalUse(int iIndex, int32_t iValue);

    KxmSmartPtr<KxmBrepEdge> GetEdge() const;
    KxmSmartPtr<KxmBrepVertex> GetVertex() const;

    KxmBrepTVertexEdgeRUH& GetEdgeRUHForMoxInternalUse() { return m_zEdgeRUH; }
    const KxmBrepTVertexEdgeRUH& GetEdgeRUHForMoxInternalUse() const { return m_zEdgeRUH; }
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
