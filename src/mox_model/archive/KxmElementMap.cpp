/*
 * Keeps the pairs of source element and copy and finds a copy by its source. The typed calls in
 * the header end in InsertByHeader and FindByHeader, which wrap the raw headers in smart pointers
 * and go through the virtual InsertElement and FindElement, so an override sees typed calls too.
 * Lookups never add a pair.
 */
#include "mox_model/archive/KxmElementMap.h"

#include "mox_utility/base/KxuGuard.h"

namespace mox {

KxmElementMap::~KxmElementMap() = default;

void KxmElementMap::InsertElement(const KxmSmartPtr<KxmElement>& pzKey, const KxmSmartPtr<KxmElement>& pzValue)
{
    KXU_GUARD("KxmElementMap::InsertElement", [&] {
        KXU_GUARD("st_InsertToMap", [&] {
            KXU_ASSERT(!pzKey.IsNull());
            KXU_ASSERT(!pzValue.IsNull());
            auto itFound = m_zPairs.find(pzKey);
            if (itFound == m_zPairs.end()) {
                m_zPairs.emplace(pzKey, pzValue);
                return;
            }
            // Reached only when the key is already there: after A -> B, entering A -> B again
            // passes, while A -> D throws and B stays.
            KXU_ASSERT(itFound->second == pzValue);
        });
    });
}

KxmSmartPtr<KxmElement> KxmElementMap::FindElement(const KxmSmartPtr<KxmElement>& pzKey)
{
    return KXU_GUARD("KxmElementMap::FindElement", [&]() -> KxmSmartPtr<KxmElement> {
        if (pzKey.IsNull())
            return KxmSmartPtr<KxmElement>();
        auto itFound = m_zPairs.find(pzKey);
        return itFound != m_zPairs.end() ? itFound->second : KxmSmartPtr<KxmElement>();
    });
}

void KxmElementMap::InsertByHeader(const char* acName, KxmObjectHeader* pKey, KxmObjectHeader* pValue)
{
    KXU_GUARD(acName, [&] { InsertElement(KxmSmartPtr<KxmElement>(pKey), KxmSmartPtr<KxmElement>(pValue)); });
}

KxmSmartPtr<KxmElement> KxmElementMap::FindByHeader(const char* acName, KxmObjectHeader* pKey)
{
    return KXU_GUARD(acName, [&]() -> KxmSmartPtr<KxmElement> { return FindElement(KxmSmartPtr<KxmElement>(pKey)); });
}

} // namespace mox
