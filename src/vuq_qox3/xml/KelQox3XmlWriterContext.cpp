#include "vuq_qox3/xml/KelQox3XmlWriterContext.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <vector>

using mox::KxmElement;
using mox::KxmSmartPtr;

namespace vuq {

namespace {

bool st_IsHidden(const mox::KxmAttribute& zAttribute)
{
    return mox::KxmEnumAttributeType(zAttribute.GetAttributeType()).IsHiddenAttribute();
}

// The number of an attribute without an id of its own, as told at
// GetElementIdNumber; its own id when its owner's ring does not hold it.
int32_t st_NumberOfUnnumberedAttribute(const mox::KxmAttribute& zAttribute)
{
    const KxmSmartPtr<mox::KxmElementOwnerScope> pzScope = zAttribute.GetElementOwnerScope();
    if (pzScope.IsNull())
        return zAttribute.GetElementId();
    std::set<int32_t> setTaken;
    std::vector<const mox::KxmAttribute*> vpzUnnumbered;
    std::vector<const mox::KxmAttribute*> vpzHidden;
    for (const KxmSmartPtr<mox::KxmAttribute>& pzAttribute : pzScope->GetAttributeList()) {
        if (pzAttribute.IsNull())
            continue;
        const bool bHidden = st_IsHidden(*pzAttribute);
        if (pzAttribute->GetElementId() > 0) {
            // Hidden attributes are not written: their numbers do not shift
            // those of the written ones, which a read gives back.
            if (!bHidden)
                setTaken.insert(pzAttribute->GetElementId());
        } else {
            (bHidden ? vpzHidden : vpzUnnumbered).push_back(pzAttribute.Get());
        }
    }
    int32_t iNumber = 0;
    auto fnNext = [&] {
        do {
            ++iNumber;
        } while (setTaken.count(iNumber) != 0);
        return iNumber;
    };
    for (const mox::KxmAttribute* p : vpzUnnumbered) {
        const int32_t iNext = fnNext();
        if (p == &zAttribute)
            return iNext;
    }
    // A hidden one named by a reference avoids every number of the owner.
    for (const KxmSmartPtr<mox::KxmAttribute>& pzAttribute : pzScope->GetAttributeList())
        if (!pzAttribute.IsNull() && pzAttribute->GetElementId() > 0)
            setTaken.insert(pzAttribute->GetElementId());
    for (const mox::KxmAttribute* p : vpzHidden) {
        const int32_t iNext = fnNext();
        if (p == &zAttribute)
            return iNext;
    }
    return zAttribute.GetElementId();
}

} // namespace

KelQox3XmlWriterContext::~KelQox3XmlWriterContext() = default;

std::string KelQox3XmlWriterContext::GetElementInitial(const KxmSmartPtr<KxmElement>& pElem) const
{
    return KXU_GUARD("KelQox3XmlWriterContext::GetElementInitial", [&] {
        KXU_ASSERT(!pElem.IsNull());
        const KxmElement* p = pElem.Get();
        if (p->IsKindOf(mox::KxmOccurrence::GetThisClass()))
            return std::string("o");
        if (p->IsKindOf(mox::KxmAttribute::GetThisClass()))
            return std::string("a");
        if (p->IsKindOf(mox::KxmOccTree::GetThisClass()))
            return std::string("t");
        if (p->IsKindOf(mox::KxmCompRep::GetThisClass()))
            return std::string("r");
        if (p->IsKindOf(mox::KxmComponent::GetThisClass()))
            return std::string("c");
        if (p->IsKindOf(mox::KxmOccInst::GetThisClass()))
            return std::string("oi");
        return std::string("u");
    });
}

std::string KelQox3XmlWriterContext::GetElementIdText(const KxmSmartPtr<KxmElement>& pElem) const
{
    return KXU_GUARD("KelQox3XmlWriterContext::GetElementIdText", [&] {
        KXU_ASSERT(!pElem.IsNull());
        return GetElementInitial(pElem) + std::to_string(GetElementIdNumber(pElem));
    });
}

int32_t KelQox3XmlWriterContext::GetElementIdNumber(const KxmSmartPtr<KxmElement>& pElem)
{
    return KXU_GUARD("KelQox3XmlWriterContext::GetElementIdNumber", [&] {
        KXU_ASSERT(!pElem.IsNull());
        const int32_t iId = pElem->GetElementId();
        if (iId > 0)
            return iId;
        const mox::KxmAttribute* pzAttribute = dynamic_cast<const mox::KxmAttribute*>(pElem.Get());
        return pzAttribute != nullptr ? st_NumberOfUnnumberedAttribute(*pzAttribute) : iId;
    });
}

} // namespace vuq
