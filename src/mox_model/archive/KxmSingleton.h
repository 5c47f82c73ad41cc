// The process-wide table of meaning codes: small positive numbers that stand
// for key texts, one numbering per category. Codes of a category count up from
// 1 without gaps and are never reused while the singleton lives.
#ifndef KXM_SINGLETON_H
#define KXM_SINGLETON_H

#include "mox_utility/base/KxuRefCount.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class KxuString;

namespace mox {

class KxmArchive;

enum KxmMeaningCodeCategory : int32_t {
    CODE_CATEGORY_RELATION = 0, // keys of generic relations
    CODE_CATEGORY_PROPERTY = 1, // property keys of elements
    CODE_CATEGORY_ENUM_COUNT = 2
};

class KxmMaterialColorContainer;
class KxmSingleton;
struct KxmSingletonRefPolicy;
using KxmSingletonPtr = KxuRefCountPtr<KxmSingleton, KxmSingletonRefPolicy>;

class KxmSingleton {
public:
    KxmSingleton(const KxmSingleton&) = delete;
    KxmSingleton& operator=(const KxmSingleton&) = delete;

    // Creates the singleton on first use; every reference counts.
    static KxmSingletonPtr GetInstance();
    // While on, the process holds one reference and the tables are locked.
    static void SetMultiThreadMode(bool bOn);
    static bool IsMultiThreadMode();

    void AddRef();
    // The last release destroys the singleton; the next GetInstance starts afresh.
    void Release();
    int32_t GetRefCount() const { return m_iRefCount.load(); }

    // The code of the key in the category, made on first use; never 0.
    int32_t PrepareMeaningCodeForMoxInternalUse(int32_t eCategory, const KxuString& strKey);
    // A new code with an empty key.
    int32_t MakeNewMeaningCodeForMoxInternalUse(int32_t eCategory);
    KxuString GetKeyFromMeaningCodeForMoxInternalUse(int32_t eCategory, int32_t iCode);

    // The relation-key table: its size, then per code in ascending order the
    // archive's index of the code and the key's UTF-8 text.
    void StoreMeaningCodes(KxmArchive& ar);
    // Prepares each key read; its code must map to the index written with it.
    // Logged by the caller.
    void LoadMeaningCodes(KxmArchive& ar);

    // The process-wide material colours, made on first use; the singleton
    // keeps ownership.
    KxmMaterialColorContainer* GetMaterialColorContainer();

private:
    KxmSingleton() = default;
    virtual ~KxmSingleton();

    std::atomic<int32_t> m_iRefCount{0};
    std::map<std::string, int32_t> m_mapPropertyKeyToMeaningCode[CODE_CATEGORY_ENUM_COUNT];
    // Element code - 1 holds the key of code, as first prepared.
    std::vector<KxuString> m_zMeaningCodeToPropertyKey[CODE_CATEGORY_ENUM_COUNT];
    // Owned; read without the lock once set.
    std::atomic<KxmMaterialColorContainer*> m_pzMaterialColorContainer{nullptr};
};

// Counted references to the singleton go through its own AddRef/Release.
struct KxmSingletonRefPolicy {
    static void AddRef(KxmSingleton* p) { p->AddRef(); }
    static void Release(KxmSingleton* p) { p->Release(); }
};

} // namespace mox

#endif
