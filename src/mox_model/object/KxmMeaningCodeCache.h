// Names a fixed list of keys once and hands out their meaning codes by
// position, asking the process-wide singleton at most once per key.
#ifndef KXM_MEANING_CODE_CACHE_H
#define KXM_MEANING_CODE_CACHE_H

#include "mox_model/archive/KxmSingleton.h"

#include <cstdint>
#include <vector>

class KxuString;

namespace mox {

class KxmMeaningCodeCache {
public:
    KxmMeaningCodeCache();
    KxmMeaningCodeCache(const KxmMeaningCodeCache&) = delete;
    KxmMeaningCodeCache& operator=(const KxmMeaningCodeCache&) = delete;
    virtual ~KxmMeaningCodeCache();

    // (Re)names the keys, texts in the current character-set mode; every
    // prepared code is forgotten. The category is checked when a code is prepared.
    void Init(int32_t eCategory, int32_t nKey, const char* const* aacKey);
    int32_t PrepareMeaningCode(int32_t iPosition);

private:
    // One past the last category until Init, so that nothing can be prepared.
    int32_t m_eCategory;
    KxmSingletonPtr m_pzSingleton;
    std::vector<KxuString> m_vecKey;
    std::vector<int32_t> m_vecCode; // 0: not prepared yet
};

} // namespace mox

#endif
