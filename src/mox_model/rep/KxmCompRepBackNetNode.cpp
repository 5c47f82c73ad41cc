#include "mox_model/rep/KxmCompRepBackNetNode.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>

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
    if (pObject == nullptr)
        return nullptr;
    // A cast across the hierarchy searches the whole class graph, and every
    // relation of a part asks it. For one dynamic type the node sits at one
    // distance from the object (or is not there): the types met keep theirs,
    // per thread, in a slot picked by the type. A part meets a few dozen
    // types in turn; a short list taken round would lose them all.
    struct Known {
        const std::type_info* pType = nullptr;
        std::ptrdiff_t iOffset = 0;
        bool bNode = false;
    };
    constexpr unsigned KNOWN_BITS = 7;
    thread_local Known s_azKnown[size_t(1) << KNOWN_BITS];
    const std::type_info* pType = &typeid(*pObject);
    char* pcObject = reinterpret_cast<char*>(pObject);
    const uint64_t nMixed = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pType)) * 0x9E3779B97F4A7C15ull;
    Known& z = s_azKnown[static_cast<size_t>(nMixed >> (64 - KNOWN_BITS))];
    if (z.pType == pType)
        return z.bNode ? reinterpret_cast<KxmCompRepBackNetNode*>(pcObject + z.iOffset) : nullptr;
    KxmCompRepBackNetNode* pNode = dynamic_cast<KxmCompRepBackNetNode*>(pObject);
    z.pType = pType;
    z.bNode = pNode != nullptr;
    z.iOffset = pNode != nullptr ? reinterpret_cast<char*>(pNode) - pcObject : 0;
    return pNode;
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
