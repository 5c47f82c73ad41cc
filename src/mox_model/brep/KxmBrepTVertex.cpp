/*
 * Joins one end of an edge to a vertex through two links: the edge link leads up to the scope, the
 * vertex link down to the shared vertex and across to its other uses. The connection value tells
 * which end this is and is archived, while the two user values are not. Deletion cuts only the
 * edge link and RemoveFromVertex only the vertex link, so the element can outlive either relation.
 */
#include "mox_model/brep/KxmBrepTVertex.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmRUHNTo1ObserverForCompRepBackNet.h"
#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepTVertex, KxmElement)

KxmBrepTVertex::KxmBrepTVertex()
    : KxmElement(), m_zEdgeRUH(this), m_zVertexRUH(this), m_iConnection(-1), m_aiUserValue{0, 0}
{
}

// The members go in reverse order: vertex hook, then edge link.
KxmBrepTVertex::~KxmBrepTVertex() = default;

void KxmBrepTVertex::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepTVertex::SerializeContents", [&] {
        KxmElement::SerializeContents(ar);
        // Starts at -1 and becomes 1 or 2 once an edge takes the trimmed vertex as its start or
        // end, so it must travel with the links.
        MogSerializeCompactInt32(ar, m_iConnection);
    });
}

void KxmBrepTVertex::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepTVertex::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        // Edge link first, then vertex link, both after the base class's relations; an existing
        // archive depends on this sequence.
        m_zEdgeRUH.Serialize(ar);
        m_zVertexRUH.Serialize(ar);
    });
}

uint8_t KxmBrepTVertex::GetObjectTypeCode() const
{
    return 1;
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepTVertex::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepTVertex::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

void KxmBrepTVertex::OnDeleteElement()
{
    KXU_GUARD("KxmBrepTVertex::OnDeleteElement", [&] {
        // Unpaired from this side; the edge's reference goes last.
        m_zEdgeRUH.Unlink(true);
        // The vertex link is still in place when the base class runs and afterwards, so a deleted
        // trimmed vertex stays in its vertex's list until it is destroyed.
        KxmElement::OnDeleteElement();
    });
}

KxmCompRepElementKind KxmBrepTVertex::GetCompRepElementKind() const
{
    return KXM_COMP_REP_TVERTEX;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepTVertex::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepTVertex::FindBelongingCompRepScope", [&] {
        // Only the edge is asked. A vertex finds its own scope through its uses, so turning to it
        // from here would lead back to this method. Without an edge the answer is null even when a
        // vertex is linked.
        if (const KxmBrepEdgeTVertexRUH* pPair = m_zEdgeRUH.GetPairRUH())
            return pPair->GetOwner()->FindBelongingCompRepScope();
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

void KxmBrepTVertex::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const
{
    if (const KxmBrepVertexTVertexListRUH* pList = m_zVertexRUH.GetPairRUH())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(pList->GetOwner()));
}

KxmSmartPtr<KxmElement> KxmBrepTVertex::GetSharedElementForMoxInternalUse() const
{
    const KxmBrepVertexTVertexListRUH* pList = m_zVertexRUH.GetPairRUH();
    return pList != nullptr ? KxmSmartPtr<KxmElement>(pList->GetOwner()) : KxmSmartPtr<KxmElement>();
}

KxmSmartPtr<KxmElement> KxmBrepTVertex::GetNextUserAsRingForMoxInternalUse() const
{
    return KXU_GUARD("KxmBrepTVertex::GetNextUserAsRingForMoxInternalUse",
                     [&] { return KxmSmartPtr<KxmElement>(MogNextMemberAsRing(&m_zVertexRUH)->GetOwner()); });
}

void KxmBrepTVertex::RemoveFromVertex()
{
    // The edge link is untouched, so the edge keeps this trimmed vertex as its end, only without a
    // vertex under it.
    KXU_GUARD("KxmBrepTVertex::RemoveFromVertex", [&] { m_zVertexRUH.Detach(true); });
}

KxmSmartPtr<KxmCompRep> KxmBrepTVertex::FindBelongingCompRep() const
{
    return KXU_GUARD("KxmBrepTVertex::FindBelongingCompRep",
                     [&] { return MogGetCompRepOfScope(FindBelongingCompRepScope()); });
}

void KxmBrepTVertex::SetConnectionForVuqInternalUse(int32_t iValue)
{
    KXU_GUARD("KxmBrepTVertex::SetConnectionForVuqInternalUse", [&] {
        // Comes before the assignment so that it runs while the old connection value still stands.
        PrepareChange();
        m_iConnection = iValue;
    });
}

int32_t KxmBrepTVertex::GetUserValueForVuqInternalUse(int iIndex) const
{
    return KXU_GUARD("KxmBrepTVertex::GetUserValueForVuqInternalUse",
                     [&] { return MogUserValueAt(m_aiUserValue, iIndex); });
}

void KxmBrepTVertex::SetUserValueForVuqInternalUse(int iIndex, int32_t iValue)
{
    // Goes straight into the array without PrepareChange, in contrast to the connection value.
    KXU_GUARD("KxmBrepTVertex::SetUserValueForVuqInternalUse",
              [&] { MogUserValueAt(m_aiUserValue, iIndex) = iValue; });
}

KxmSmartPtr<KxmBrepEdge> KxmBrepTVertex::GetEdge() const
{
    return m_zEdgeRUH.GetPair();
}

KxmSmartPtr<KxmBrepVertex> KxmBrepTVertex::GetVertex() const
{
    return m_zVertexRUH.GetPair();
}

} // namespace mox
