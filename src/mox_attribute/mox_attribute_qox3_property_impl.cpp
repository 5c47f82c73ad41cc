/*
 * Turns the relations an attribute holds under a property key into a count and, on request, a
 * newly allocated array of element pointers. Both outputs are reset before the look-up, so a
 * failed call leaves nothing stale behind.
 */
#include "mox_attribute/mox_attribute_qox3_property_impl.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <vector>

namespace mox {

int st_GetElementProperty(KxmAttribute* pzAttribute, const KxmPropertyKey& key, int32_t* pnElement,
                          KxmElement*** pppElement)
{
    return KXU_GUARD("st_GetElementProperty", [&]() -> int {
        KXU_ASSERT(pzAttribute != NULL);
        KXU_ASSERT(pnElement != NULL);
        *pnElement = 0;
        if (pppElement != nullptr)
            *pppElement = nullptr;
        int32_t nRelation = 0;
        std::vector<KxmGenericRUHListRelation*> vecRelation;
        if (!pzAttribute->GetElementProperty(key.GetText().c_str(), &nRelation, &vecRelation) ||
            vecRelation.empty())
            return -1;
        // Without an array the count covers every relation, even those whose element is gone: with
        // three relations, one of them empty, this gives 3, while a call with an array gives 2.
        if (pppElement == nullptr) {
            *pnElement = static_cast<int32_t>(vecRelation.size());
            return 0;
        }
        // Sized for all relations, so it can hold more slots than *pnElement reports. If no
        // element is left, the result is still 0 with a count of 0.
        KxmElement** ppOut = static_cast<KxmElement**>(MogCallocMemory(vecRelation.size(), sizeof(KxmElement*)));
        int32_t nStored = 0;
        for (KxmGenericRUHListRelation* pRelation : vecRelation) {
            KxmElement* pElement = pRelation != nullptr ? pRelation->GetSlaveElementPointer() : nullptr;
            if (pElement != nullptr)
                ppOut[nStored++] = pElement;
        }
        *pppElement = ppOut;
        *pnElement = nStored;
        return 0;
    });
}

} // namespace mox
