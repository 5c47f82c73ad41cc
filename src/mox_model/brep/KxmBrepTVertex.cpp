#include "mox_model/brep/KxmBrepTVertex.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepVertex.h"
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

KxmSmartPtr<KxmBrepEdge> KxmBrepTVertex::GetEdge() const
{
    return m_zEdgeRUH.GetPair();
}

KxmSmartPtr<KxmBrepVertex> KxmBrepTVertex::GetVertex() const
{
    return m_zVertexRUH.GetPair();
}

} // namespace mox
