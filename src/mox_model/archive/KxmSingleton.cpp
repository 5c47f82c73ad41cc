#include "mox_model/archive/KxmSingleton.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

#include <mutex>

namespace mox {

namespace {

// Re-entrant: preparing a code makes a new one under the same lock.
class KxmCriticalSection {
public:
    virtual ~KxmCriticalSection() = default;
    void Enter() { m_mutex.lock(); }
    void Leave() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};

KxmCriticalSection& CriticalSection()
{
    static KxmCriticalSection s_criticalSection;
    return s_criticalSection;
}

// Guards the instance pointer together with the last release, so that a
// thread asking for the instance never takes up one that another thread is
// deleting, and two threads never make one each. Taken in either mode: it
// costs little and the first sessions of separate threads may start before
// anyone switched the multi-thread mode on. Never destroyed, as references
// may still be released while the process exits.
std::mutex& InstanceMutex()
{
    static std::mutex* const s_pMutex = new std::mutex;
    return *s_pMutex;
}

KxmSingleton* s_pInstance = nullptr;
std::atomic<bool> s_bMultiThread{false};

// The reference the process keeps while the multi-thread mode is on.
KxmSingletonPtr& Holder()
{
    static KxmSingletonPtr s_zHolder;
    return s_zHolder;
}

// Locks only in multi-thread mode; leaves what it entered even when the mode
// changed meanwhile.
class KxmAutoLock {
public:
    KxmAutoLock() : m_pCriticalSection(&CriticalSection()), m_bEntered(s_bMultiThread.load())
    {
        if (m_bEntered) {
            m_pCriticalSection->Enter();
        }
    }
    KxmAutoLock(const KxmAutoLock&) = delete;
    KxmAutoLock& operator=(const KxmAutoLock&) = delete;
    virtual ~KxmAutoLock()
    {
        if (m_bEntered) {
            m_pCriticalSection->Leave();
        }
    }

private:
    KxmCriticalSection* m_pCriticalSection;
    bool m_bEntered;
};

void CheckCategory(int32_t eCategory)
{
    KXU_ASSERT(0 <= eCategory && eCategory < CODE_CATEGORY_ENUM_COUNT);
}

} // namespace

KxmSingleton::~KxmSingleton()
{
    delete m_pzMaterialColorContainer.load();
}

KxmSingletonPtr KxmSingleton::GetInstance()
{
    return KXU_GUARD("KxmSingleton::GetInstance", [&] {
        std::lock_guard<std::mutex> zLock(InstanceMutex());
        if (s_pInstance == nullptr) {
            s_pInstance = new KxmSingleton;
        }
        return KxmSingletonPtr(s_pInstance);
    });
}

void KxmSingleton::SetMultiThreadMode(bool bOn)
{
    if (bOn == s_bMultiThread.load()) {
        return;
    }
    if (bOn) {
        // Taken while the flag is still off, so the count changes plainly.
        Holder() = GetInstance();
        s_bMultiThread.store(true);
    } else {
        s_bMultiThread.store(false);
        Holder().Reset();
    }
}

bool KxmSingleton::IsMultiThreadMode()
{
    return s_bMultiThread.load();
}

void KxmSingleton::AddRef()
{
    m_iRefCount.fetch_add(1);
}

void KxmSingleton::Release()
{
    {
        std::lock_guard<std::mutex> zLock(InstanceMutex());
        if (m_iRefCount.fetch_sub(1) != 1) {
            return;
        }
        if (s_pInstance == this) {
            s_pInstance = nullptr;
        }
    }
    // Unreachable now: nobody can take a new reference to it.
    delete this;
}

int32_t KxmSingleton::PrepareMeaningCodeForMoxInternalUse(int32_t eCategory, const KxuString& strKey)
{
    return KXU_GUARD("KxmSingleton::PrepareMeaningCodeForMoxInternalUse", [&] {
        CheckCategory(eCategory);
        const std::string strUtf8 = strKey.GetUTF8String();
        KxmAutoLock lock;
        std::map<std::string, int32_t>& mapCode = m_mapPropertyKeyToMeaningCode[eCategory];
        const auto it = mapCode.find(strUtf8);
        if (it != mapCode.end()) {
            return it->second;
        }
        std::vector<KxuString>& vecKey = m_zMeaningCodeToPropertyKey[eCategory];
        const int32_t iCode = MakeNewMeaningCodeForMoxInternalUse(eCategory);
        // A failure past this point takes the new code back: a failed call changes nothing.
        try {
            vecKey[iCode - 1] = strKey;
            mapCode.emplace(strUtf8, iCode);
        } catch (...) {
            vecKey.pop_back();
            throw;
        }
        return iCode;
    });
}

int32_t KxmSingleton::MakeNewMeaningCodeForMoxInternalUse(int32_t eCategory)
{
    return KXU_GUARD("KxmSingleton::MakeNewMeaningCodeForMoxInternalUse", [&] {
        CheckCategory(eCategory);
        KxmAutoLock lock;
        KXU_ASSERT((int32_t)m_zMeaningCodeToPropertyKey[eCategory].size() < 0x7FFFFFFF);
        m_zMeaningCodeToPropertyKey[eCategory].push_back(KxuString("", KxuString::GetCurrentCharSetMode()));
        return static_cast<int32_t>(m_zMeaningCodeToPropertyKey[eCategory].size());
    });
}

KxuString KxmSingleton::GetKeyFromMeaningCodeForMoxInternalUse(int32_t eCategory, int32_t iCode)
{
    return KXU_GUARD("KxmSingleton::GetKeyFromMeaningCodeForMoxInternalUse", [&] {
        CheckCategory(eCategory);
        KxmAutoLock lock;
        KXU_ASSERT(0 < iCode && iCode <= (int32_t)m_zMeaningCodeToPropertyKey[eCategory].size());
        return m_zMeaningCodeToPropertyKey[eCategory][iCode - 1];
    });
}

void KxmSingleton::StoreMeaningCodes(KxmArchive& ar)
{
    KXU_GUARD("KxmSingleton::StoreMeaningCodes", [&] {
        // A copy taken under the lock; the archive may ask the table again.
        std::vector<KxuString> vecKey;
        {
            KxmAutoLock lock;
            vecKey = m_zMeaningCodeToPropertyKey[CODE_CATEGORY_RELATION];
        }
        ar.WriteCompactUInt32(static_cast<uint32_t>(vecKey.size()));
        for (size_t i = 0; i < vecKey.size(); ++i) {
            const int32_t iCode = static_cast<int32_t>(i + 1);
            ar.WriteCompactUInt32(ar.MapMeaningCode(iCode));
            ar << vecKey[i];
        }
    });
}

void KxmSingleton::LoadMeaningCodes(KxmArchive& ar)
{
    const uint32_t nCount = ar.ReadCompactUInt32();
    // An entry is at least its index byte and its length byte.
    ar.CheckRemaining(nCount, 2);
    for (uint32_t i = 0; i < nCount; ++i) {
        const uint32_t iCodeIndex = ar.ReadCompactUInt32();
        KxuString strKey;
        ar >> strKey;
        const int32_t iCode = PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_RELATION, strKey);
        KXU_ASSERT(iCodeIndex == ar.MapMeaningCode(iCode));
    }
}

KxmMaterialColorContainer* KxmSingleton::GetMaterialColorContainer()
{
    return KXU_GUARD("KxmSingleton::GetMaterialColorContainer", [&] {
        KxmMaterialColorContainer* pzContainer = m_pzMaterialColorContainer.load();
        if (pzContainer != nullptr) {
            return pzContainer;
        }
        KxmAutoLock lock;
        pzContainer = m_pzMaterialColorContainer.load();
        if (pzContainer == nullptr) {
            pzContainer = new KxmMaterialColorContainer;
            m_pzMaterialColorContainer.store(pzContainer);
        }
        return pzContainer;
    });
}

} // namespace mox
