#include "mox_model/rep/KxmCompRepBackNet.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KxmCompRepBackNet::KxmCompRepBackNet(KxmCompRepScope* pScope)
    : m_zVolumeList(pScope), m_zShellList(pScope), m_zFaceList(pScope), m_zTSurfaceList(pScope),
      m_zLoopList(pScope), m_zEdgeList(pScope), m_zVertexList(pScope)
{
}

KxmCompRepBackNet::~KxmCompRepBackNet() = default;

const KxmCompRepBackNetListRUH& KxmCompRepBackNet::GetBackNetList(KxmCompRepElementKind eKind) const
{
    return const_cast<KxmCompRepBackNet*>(this)->ModifyBackNetListForMoxInternalUse(eKind);
}

KxmCompRepBackNetListRUH& KxmCompRepBackNet::ModifyBackNetListForMoxInternalUse(KxmCompRepElementKind eKind)
{
    switch (eKind) {
    case KXM_COMP_REP_VOLUME: return m_zVolumeList;
    case KXM_COMP_REP_SHELL: return m_zShellList;
    case KXM_COMP_REP_FACE: return m_zFaceList;
    case KXM_COMP_REP_TSURFACE: return m_zTSurfaceList;
    case KXM_COMP_REP_LOOP: return m_zLoopList;
    case KXM_COMP_REP_EDGE: return m_zEdgeList;
    case KXM_COMP_REP_VERTEX: return m_zVertexList;
    default: KXU_THROW("KxmIsBackNetKind(eKind)");
    }
}

void KxmCompRepBackNet::RemoveAllBackNetForMoxInternalUse()
{
    m_zVertexList.RemoveAll(false);
    m_zEdgeList.RemoveAll(false);
    m_zLoopList.RemoveAll(false);
    m_zTSurfaceList.RemoveAll(false);
    m_zFaceList.RemoveAll(false);
    m_zShellList.RemoveAll(false);
    m_zVolumeList.RemoveAll(false);
}

KxmCompRepBackNetRUH* KxmCompRepBackNet::HookOf(KxmElement* pElement, KxmCompRepElementKind* peKind)
{
    if (pElement == nullptr)
        return nullptr;
    KxmCompRepBackNetNode* pNode = KxmCompRepBackNetNode::FromObject(pElement);
    const KxmCompRepElementKind eKind = pNode != nullptr ? pNode->GetCompRepElementKind() : KXM_COMP_REP_OTHER;
    KXU_ASSERT(KxmIsBackNetKind(eKind));
    KxmCompRepBackNetRUH* pRUH = pNode->GetCompRepBackNetRUHForMoxInternalUse();
    KXU_ASSERT(pRUH != NULL);
    if (peKind != nullptr)
        *peKind = eKind;
    return pRUH;
}

KxmCompRepBackNetRUH* KxmCompRepBackNet::PositionHookOf(const KxmCompRepBackNetListRUH& zList, KxmElement* pPos)
{
    if (pPos == nullptr)
        return nullptr;
    KxmCompRepBackNetNode* pNode = KxmCompRepBackNetNode::FromObject(pPos);
    KxmCompRepBackNetRUH* pzPos = pNode != nullptr ? pNode->GetCompRepBackNetRUHForMoxInternalUse() : nullptr;
    if (pzPos == nullptr || !zList.IsMember(pzPos))
        KXU_THROW("pzPos == NULL || pzPos->m_pzPairRUH == this");
    return pzPos;
}

void KxmCompRepBackNet::Insert(const KxmSmartPtr<KxmElement>& pzPos, const KxmSmartPtr<KxmElement>& pzElement)
{
    KXU_GUARD("KxmCompRepBackNet::Insert", [&] {
        KxmCompRepElementKind eKind = KXM_COMP_REP_OTHER;
        KxmCompRepBackNetRUH* pzPairRUH = HookOf(pzElement.Get(), &eKind);
        KXU_ASSERT(pzPairRUH != NULL);
        KxmCompRepBackNetListRUH& zList = ModifyBackNetListForMoxInternalUse(eKind);
        // The list announces scope and element, takes the hook from another
        // back net without telling that scope anything, and tells the
        // element's plug-in.
        zList.Insert(PositionHookOf(zList, pzPos.Get()), pzPairRUH);
    });
}

void KxmCompRepBackNet::MoveBefore(const KxmSmartPtr<KxmElement>& pzPos, const KxmSmartPtr<KxmElement>& pzElement)
{
    KXU_GUARD("KxmCompRepBackNet::MoveBefore", [&] {
        KxmCompRepElementKind eKind = KXM_COMP_REP_OTHER;
        KxmCompRepBackNetRUH* pzPairRUH = HookOf(pzElement.Get(), &eKind);
        KXU_ASSERT(pzPairRUH != NULL);
        KxmCompRepBackNetListRUH& zList = ModifyBackNetListForMoxInternalUse(eKind);
        KxmCompRepBackNetRUH* pzPosRUH = PositionHookOf(zList, pzPos.Get());
        zList.GetOwner()->PrepareChange();
        KXU_ASSERT(zList.IsMember(pzPairRUH));
        if (pzPosRUH == pzPairRUH)
            return;
        const bool bAlreadyThere =
            pzPosRUH != nullptr ? pzPairRUH->GetNextRUH() == pzPosRUH : pzPairRUH == zList.GetLastRUH();
        if (bAlreadyThere)
            return;
        // Out and in again; the member has not joined the list, so its
        // plug-in hears nothing.
        KxmCompRepScopeToElementRUHObserverForBackNet::MoveGuard zMoving;
        zList.DetachMember(pzPairRUH, false, false);
        zList.Insert(pzPosRUH, pzPairRUH);
    });
}

void KxmCompRepBackNet::SetFirstAsRing(const KxmSmartPtr<KxmElement>& pzElement)
{
    KXU_GUARD("KxmCompRepBackNet::SetFirstAsRing", [&] {
        KxmCompRepElementKind eKind = KXM_COMP_REP_OTHER;
        KxmCompRepBackNetRUH* pzPairRUH = HookOf(pzElement.Get(), &eKind);
        KXU_ASSERT(pzPairRUH != NULL);
        ModifyBackNetListForMoxInternalUse(eKind).SetFirstAsRing(pzPairRUH);
    });
}

KxmSmartPtr<KxmElement> KxmCompRepBackNet::GetNextAsRing(const KxmSmartPtr<KxmElement>& pzElement) const
{
    return KXU_GUARD("KxmCompRepBackNet::GetNextAsRing", [&] {
        KxmCompRepElementKind eKind = KXM_COMP_REP_OTHER;
        KxmCompRepBackNetRUH* pzPairRUH = HookOf(pzElement.Get(), &eKind);
        KXU_ASSERT(pzPairRUH != NULL);
        const KxmCompRepBackNetListRUH& zList = GetBackNetList(eKind);
        KXU_ASSERT(pzPairRUH->GetPairRUH() == NULL || zList.IsMember(pzPairRUH));
        return KxmSmartPtr<KxmElement>(MogNextMemberAsRing(pzPairRUH)->GetOwner());
    });
}

KxmSmartPtr<KxmElement> KxmCompRepBackNet::GetPrevAsRing(const KxmSmartPtr<KxmElement>& pzElement) const
{
    return KXU_GUARD("KxmCompRepBackNet::GetPrevAsRing", [&] {
        KxmCompRepElementKind eKind = KXM_COMP_REP_OTHER;
        KxmCompRepBackNetRUH* pzPairRUH = HookOf(pzElement.Get(), &eKind);
        KXU_ASSERT(pzPairRUH != NULL);
        const KxmCompRepBackNetListRUH& zList = GetBackNetList(eKind);
        KXU_ASSERT(pzPairRUH->GetPairRUH() == NULL || zList.IsMember(pzPairRUH));
        return KxmSmartPtr<KxmElement>(MogPrevMemberAsRing(pzPairRUH)->GetOwner());
    });
}

} // namespace mox
