#include "mox_model/object/KxmMeaningCodeCache.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

namespace mox {

KxmMeaningCodeCache::KxmMeaningCodeCache() : m_eCategory(CODE_CATEGORY_ENUM_COUNT) {}

KxmMeaningCodeCache::~KxmMeaningCodeCache() = default;

void KxmMeaningCodeCache::Init(int32_t eCategory, int32_t nKey, const char* const* aacKey)
{
    KXU_GUARD("KxmMeaningCodeCache::Init", [&] {
        KXU_ASSERT(0 <= nKey);
        KXU_ASSERT(nKey == 0 || aacKey != nullptr);
        // Built aside and swapped in, so a failure leaves the cache as it was.
        std::vector<KxuString> vecKey;
        vecKey.reserve(static_cast<size_t>(nKey));
        const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
        for (int32_t i = 0; i < nKey; ++i) {
            KXU_ASSERT(aacKey[i] != nullptr);
            vecKey.emplace_back(aacKey[i], eMode);
        }
        std::vector<int32_t> vecCode(static_cast<size_t>(nKey), 0);
        KxmSingletonPtr pzSingleton = KxmSingleton::GetInstance();
        m_eCategory = eCategory;
        m_pzSingleton = std::move(pzSingleton);
        m_vecKey.swap(vecKey);
        m_vecCode.swap(vecCode);
    });
}

int32_t KxmMeaningCodeCache::PrepareMeaningCode(int32_t iPosition)
{
    return KXU_GUARD("KxmMeaningCodeCache::PrepareMeaningCode", [&] {
        KXU_ASSERT(!m_pzSingleton.IsNull());
        if (iPosition < 0 || static_cast<size_t>(iPosition) >= m_vecCode.size()) {
            KXU_THROW("invalid vector<T> subscript");
        }
        int32_t& iCode = m_vecCode[static_cast<size_t>(iPosition)];
        if (iCode == 0) {
            iCode = m_pzSingleton->PrepareMeaningCodeForMoxInternalUse(m_eCategory,
                                                                      m_vecKey[static_cast<size_t>(iPosition)]);
        }
        return iCode;
    });
}

} // namespace mox
