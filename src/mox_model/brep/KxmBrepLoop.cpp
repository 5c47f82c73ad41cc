#include "mox_model/brep/KxmBrepLoop.h"

#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepLoop, KxmElement)

KxmBrepLoop::KxmBrepLoop()
    : KxmElement(), m_zFaceRUH(this), m_zTEdgeListRUH(this), m_zBackNetRUH(this), m_iLoopType(-1), m_aiUserValue{0, 0}
{
}

KxmBrepLoop::~KxmBrepLoop() = default;

uint8_t KxmBrepLoop::GetObjectTypeCode() const
{
    return 5;
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepLoop::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepLoop::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

void KxmBrepLoop::OnDeleteElement()
{
    KXU_GUARD("KxmBrepLoop::OnDeleteElement", [&] {
        m_zTEdgeListRUH.DeleteAllMembers();
        m_zFaceRUH.Detach(true);
        m_zBackNetRUH.Detach(true);
        KxmElement::OnDeleteElement();
    });
}

KxmCompRepElementKind KxmBrepLoop::GetCompRepElementKind() const
{
    return KXM_COMP_REP_LOOP;
}

KxmCompRepBackNetRUH* KxmBrepLoop::GetCompRepBackNetRUHForMoxInternalUse()
{
    return &m_zBackNetRUH;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepLoop::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepLoop::FindBelongingCompRepScope", [&] {
        if (m_zBackNetRUH.IsAttached())
            return MogGetBackNetScope(m_zBackNetRUH);
        if (const KxmBrepFaceLoopListRUH* pList = m_zFaceRUH.GetPairRUH())
            return pList->GetOwner()->FindBelongingCompRepScope();
        return KxmSmartPtr<KxmCompRepScope>();
    });
}

void KxmBrepLoop::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const
{
    for (const KxmSmartPtr<KxmBrepTEdge>& pzTEdge : m_zTEdgeListRUH.CollectMembers())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(pzTEdge));
}

KxmSmartPtr<KxmBrepFace> KxmBrepLoop::GetFace() const
{
    return m_zFaceRUH.GetPair();
}

} // namespace mox
