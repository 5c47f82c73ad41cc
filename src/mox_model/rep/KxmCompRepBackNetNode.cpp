#include "mox_model/rep/KxmCompRepBackNetNode.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KxmCompRepBackNetNode::~KxmCompRepBackNetNode() = default;

KxmCompRepBackNetRUH* KxmCompRepBackNetNode::GetCompRepBackNetRUHForMoxInternalUse()
{
    return nullptr;
}

void KxmCompRepBackNetNode::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>&) const {}

KxmSmartPtr<KxmElement> KxmCompRepBackNetNode::GetSharedElementForMoxInternalUse() const
{
    return KxmSmartPtr<KxmElement>();
}

KxmSmartPtr<KxmElement> KxmCompRepBackNetNode::GetNextUserAsRingForMoxInternalUse() const
{
    // Only users sit in a ring of users.
    const void* m_pzPairRUH = nullptr;
    KXU_ASSERT(m_pzPairRUH != NULL);
    return KxmSmartPtr<KxmElement>();
}

void KxmCompRepBackNetNode::CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>&) const {}

KxmCompRepBackNet* KxmCompRepBackNetNode::GetCompRepBackNet()
{
    KxmCompRepBackNetRUH* pRUH = GetCompRepBackNetRUHForMoxInternalUse();
    if (pRUH == nullptr || pRUH->GetPairRUH() == nullptr)
        return nullptr;
    KxmCompRepScope* pScope = pRUH->GetPairRUH()->GetOwner();
    return pScope != nullptr ? static_cast<KxmCompRepBackNet*>(pScope) : nullptr;
}

KxmCompRepBackNetNode* KxmCompRepBackNetNode::FromObject(KxmObject* pObject)
{
    return dynamic_cast<KxmCompRepBackNetNode*>(pObject);
}

KxmCompRepElementKind KxmCompRepBackNetNode::GetKindOf(KxmObject* pObject)
{
    KxmCompRepBackNetNode* pNode = FromObject(pObject);
    return pNode != nullptr ? pNode->GetCompRepElementKind() : KXM_COMP_REP_OTHER;
}

void KxmCompRepBackNetNode::WalkUpToDown(KxmElement* pElement, const std::function<bool(KxmElement*)>& fnVisit)
{
    if (pElement == nullptr || !fnVisit(pElement))
        return;
    KxmCompRepBackNetNode* pNode = FromObject(pElement);
    if (pNode == nullptr)
        return;
    // Counted while walked: a visit may move elements between lists.
    std::vector<KxmSmartPtr<KxmElement>> vzBelow;
    pNode->CollectElementsBelowForMoxInternalUse(vzBelow);
    for (const KxmSmartPtr<KxmElement>& pzBelow : vzBelow)
        WalkUpToDown(pzBelow.Get(), fnVisit);
}

} // namespace mox
