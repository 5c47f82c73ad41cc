// An edge of the current body with the sense in which a chain runs through
// it. Small and copyable: a counted reference to the edge's object and the
// direction, -1 for against the edge and anything else for along it.
#ifndef KTP_DIRECTED_EDGE_H
#define KTP_DIRECTED_EDGE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

class KtpDirectedEdge {
public:
    // A null handle gives an empty directed edge; a handle of another kind
    // than an edge raises "Invalid Type".
    KtpDirectedEdge(AX_ELEMENT* pzEdge, int iDirection)
        : m_pzEdge(KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepEdge>(pzEdge)), m_iDirection(iDirection)
    {
        // The handle is the header; keep it even when its object was already
        // ended, so that IsValid answers for it.
        if (pzEdge != nullptr && m_pzEdge.GetObjectHeader() == nullptr)
            m_pzEdge = mox::KxmSmartPtr<mox::KxmBrepEdge>(ax_HeaderOfHandle(pzEdge));
    }

    // The edge still lives in the model.
    bool IsValid() const
    {
        const mox::KxmBrepEdge* pz = m_pzEdge.Get();
        return pz != nullptr && !pz->IsDeletedObject();
    }

    // Null for an empty directed edge; a deleted edge raises "IsValid()".
    AX_ELEMENT* GetEdge() const
    {
        if (m_pzEdge.GetObjectHeader() == nullptr)
            return nullptr;
        if (!IsValid())
            throw KxuRuntimeError("IsValid()", "vuq_topology/KtpDirectedEdge", __LINE__);
        return ax_HandleOfHeader(m_pzEdge.GetObjectHeader());
    }

    bool IsReversed() const { return m_iDirection == -1; }

    // The same edge object run the same way.
    bool operator==(const KtpDirectedEdge& o) const
    {
        return m_pzEdge.GetObjectHeader() == o.m_pzEdge.GetObjectHeader() && IsReversed() == o.IsReversed();
    }
    bool operator!=(const KtpDirectedEdge& o) const { return !(*this == o); }

    AX_ELEMENT* GetStartVertex() const
    {
        return KxuLogRethrow("KtpDirectedEdge::GetStartVertex", "vuq_topology/KtpDirectedEdge", __LINE__,
                             [&] { return Vertex(IsReversed() ? 2 : 1); });
    }
    AX_ELEMENT* GetEndVertex() const
    {
        return KxuLogRethrow("KtpDirectedEdge::GetEndVertex", "vuq_topology/KtpDirectedEdge", __LINE__,
                             [&] { return Vertex(IsReversed() ? 1 : 2); });
    }
    AX_ELEMENT* GetStartVtxEdg() const
    {
        return KxuLogRethrow("KtpDirectedEdge::GetStartVtxEdg", "vuq_topology/KtpDirectedEdge", __LINE__,
                             [&] { return VtxEdg(!IsReversed()); });
    }
    AX_ELEMENT* GetEndVtxEdg() const
    {
        return KxuLogRethrow("KtpDirectedEdge::GetEndVtxEdg", "vuq_topology/KtpDirectedEdge", __LINE__,
                             [&] { return VtxEdg(IsReversed()); });
    }

private:
    AX_ELEMENT* Vertex(int iWhich) const
    {
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_GetEdgeVertex(GetEdge(), iWhich, &pzVertex) != 0)
            AX_RAISE("ax_GetEdgeVertex");
        return pzVertex;
    }
    AX_ELEMENT* VtxEdg(bool bEdgeStart) const
    {
        AX_ELEMENT* pzVxe = nullptr;
        if (bEdgeStart) {
            if (ax_GetEdgeStartVtxEdg(GetEdge(), &pzVxe) != 0)
                AX_RAISE("ax_GetEdgeStartVtxEdg");
        } else if (ax_GetEdgeEndVtxEdg(GetEdge(), &pzVxe) != 0) {
            AX_RAISE("ax_GetEdgeEndVtxEdg");
        }
        return pzVxe;
    }

    mox::KxmSmartPtr<mox::KxmBrepEdge> m_pzEdge;

public:
    // Read directly by the users; set only with a whole directed edge.
    int m_iDirection;
};

} // namespace vuq

#endif
