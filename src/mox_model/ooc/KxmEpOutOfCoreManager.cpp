/*
 * Keeps a process-wide table of keys and, per key, a manager that limits how many data objects
 * stay in memory and moves the others to a swap storage. AllocateKey records a key's limit,
 * GetManager builds the manager on first request, and the destructor gives the key back for reuse.
 * Touch and Detach keep a set for membership and a chain through the objects for age, and the
 * resident count follows the set. Storage calls share one path: enabled check, guarded call,
 * ReportResult. The temporary directory must be set before a manager with a positive limit is
 * first requested.
 */
#include "mox_model/ooc/KxmEpOutOfCoreManager.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpOutOfCoreData.h"
#include "mox_model/ooc/KxmEpOutOfCoreManagerKeyOwner.h"
#include "mox_model/ooc/KxmEpOutOfCoreMemoryStorage.h"
#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace mox {

namespace {

// Attempts at a free pair of swap-file names per manager.
constexpr int32_t STORAGE_ATTEMPTS = 10;

// Both vectors are indexed by key. The limit has its own table because a key is given its limit
// before its manager exists. setReleased holds the keys whose manager is gone.
struct Registry {
    std::vector<KxmEpOutOfCoreManager*> vecManager;
    std::vector<int32_t> vecLimit;
    std::set<uint32_t> setReleased;
    KxuString strTemporaryDirectory;
    bool bDisabled = false;
};

// Never destroyed: managers may still be released while static objects of
// other files are torn down.
Registry& TheRegistry()
{
    static Registry* s_pzRegistry = new Registry;
    return *s_pzRegistry;
}

// An index beyond the table gives -1, which means a manager that is not enabled and keeps
// everything in memory.
int32_t LimitOf(const Registry& zRegistry, uint32_t nIndex)
{
    return nIndex < zRegistry.vecLimit.size() ? zRegistry.vecLimit[nIndex] : -1;
}

// Processor time, process id and a pseudo-random number, so that managers
// of one process and of processes sharing the directory differ.
std::string FormatBaseName()
{
    // Large enough: at most 20 characters for the 64-bit value, 11 for each 32-bit one and two
    // underscores.
    char acName[96];
    std::snprintf(acName, sizeof(acName), "%" PRId64 "_%" PRId32 "_%d", static_cast<int64_t>(std::clock()),
                  static_cast<int32_t>(getpid()), std::rand());
    return acName;
}

// Only the attempt number changes between tries: directory "/d", base name "5_6_7" and attempt 0
// give "/d/KXMEP5_6_7_0".
std::string FormatBasePath(const std::string& strDirectory, const std::string& strBaseName, int32_t nAttempt)
{
    char acAttempt[16];
    std::snprintf(acAttempt, sizeof(acAttempt), "_%" PRId32, nAttempt);
    return strDirectory + "/KXMEP" + strBaseName + acAttempt;
}

} // namespace

// The key stays -1 until GetManager enters the manager in the table, so one given up before that
// leaves the table untouched when destroyed.
KxmEpOutOfCoreManager::KxmEpOutOfCoreManager(int32_t nLimit, const KxuString& strTemporaryDirectory)
    : m_nKey(-1), m_strTemporaryDirectory(strTemporaryDirectory), m_pzStorage(nullptr), m_bClosing(false),
      m_nLimit(nLimit), m_nRefCount(0), m_nResidentCount(0), m_pzOldest(nullptr), m_pzNewest(nullptr)
{
}

KxmEpOutOfCoreManager::~KxmEpOutOfCoreManager()
{
    // By now every object should have been detached. Leftovers are reported, but destruction goes
    // on.
    if (m_nResidentCount != 0)
        MogCallEpErrorHook();
    if (m_pzOldest != nullptr)
        MogCallEpErrorHook();
    if (m_pzNewest != nullptr)
        MogCallEpErrorHook();
    // An exception leaving a destructor would end the process, so it is stopped here. A result
    // other than 0 is only reported.
    KXU_GUARD_CLEAR("KxmEpOutOfCoreManager::~KxmEpOutOfCoreManager", "ignore unexpected exception", [&] {
        if (st_DeleteOutOfCoreMemoryStorage(&m_pzStorage) != 0)
            MogCallEpErrorHook();
    });
    m_pzStorage = nullptr;

    Registry& zRegistry = TheRegistry();
    if (m_nKey >= 0) {
        const uint32_t nIndex = static_cast<uint32_t>(m_nKey);
        // The slot is cleared only if it holds this manager, so another one entered under the key
        // would survive.
        if (nIndex < zRegistry.vecManager.size() && zRegistry.vecManager[nIndex] == this)
            zRegistry.vecManager[nIndex] = nullptr;
        if (nIndex < zRegistry.vecLimit.size())
            zRegistry.vecLimit[nIndex] = -1;
        // Key 0 can land here too; AllocateKey steps over it when it looks for a key to reuse.
        zRegistry.setReleased.insert(nIndex);
        m_nKey = -1;
    }
}

// The returned manager carries no reference for the caller, and a new one starts at a count of 0;
// whoever keeps it calls AddRef.
KxmEpOutOfCoreManager* KxmEpOutOfCoreManager::GetManager(int32_t nKey)
{
    Registry& zRegistry = TheRegistry();
    // A negative key turns into a very large index and so fails the range checks below.
    const uint32_t nIndex = static_cast<uint32_t>(nKey);
    if (zRegistry.bDisabled) {
        // Managers built before the switch keep serving their objects: a
        // swapped-out payload lives nowhere but in its manager's storage.
        return nIndex < zRegistry.vecManager.size() ? zRegistry.vecManager[nIndex] : nullptr;
    }
    // Key 0 works without AllocateKey: its slot is made on demand with limit -1, so its manager
    // never swaps.
    if (nIndex == 0 && zRegistry.vecManager.empty()) {
        zRegistry.vecLimit.push_back(-1);
        zRegistry.vecManager.push_back(nullptr);
    }
    if (nIndex >= zRegistry.vecManager.size()) {
        MogCallEpErrorHook();
        return nullptr;
    }
    if (zRegistry.vecManager[nIndex] == nullptr) {
        const std::string strBaseName = FormatBaseName();
        // Held by the unique_ptr until it is entered in the table, so a failed or throwing storage
        // creation frees it.
        std::unique_ptr<KxmEpOutOfCoreManager> pzManager(
            new KxmEpOutOfCoreManager(LimitOf(zRegistry, nIndex), zRegistry.strTemporaryDirectory));
        if (pzManager->m_nLimit > 0) {
            // Our files take names in the current mode, whatever mode the
            // directory was given in.
            const std::string strDirectory = KxuString(pzManager->m_strTemporaryDirectory).GetString();
            // An empty directory skips the loop, which leaves the storage null and leads to the
            // switch-off below.
            for (int32_t n = 0; !strDirectory.empty() && n < STORAGE_ATTEMPTS; ++n) {
                const std::string strBasePath = FormatBasePath(strDirectory, strBaseName, n);
                if (st_CreateOutOfCoreMemoryStorage(strBasePath.c_str(), &pzManager->m_pzStorage) == 0)
                    break;
            }
            if (pzManager->m_pzStorage == nullptr) {
                zRegistry.bDisabled = true;
                return nullptr;
            }
        }
        // A manager can also be built for a key that was released. Taking the key out of the set
        // keeps AllocateKey from choosing it while it is in use.
        zRegistry.setReleased.erase(nIndex);
        pzManager->m_nKey = nKey;
        zRegistry.vecManager[nIndex] = pzManager.release();
    }
    return zRegistry.vecManager[nIndex];
}

KxmEpOutOfCoreManagerKeyOwner KxmEpOutOfCoreManager::AllocateKey(int32_t nLimit)
{
    Registry& zRegistry = TheRegistry();
    // Fills slot 0 first, so the first key handed out is 1.
    if (zRegistry.vecManager.empty() && zRegistry.vecLimit.empty()) {
        zRegistry.vecLimit.push_back(-1);
        zRegistry.vecManager.push_back(nullptr);
    }
    bool bReused = false;
    uint32_t nKey = 0;
    // Key 0 belongs to objects without an owner and is never handed out.
    const auto itReleased = zRegistry.setReleased.upper_bound(0);
    if (itReleased != zRegistry.setReleased.end()) {
        nKey = *itReleased;
        zRegistry.setReleased.erase(itReleased);
        if (zRegistry.vecManager.size() < static_cast<size_t>(nKey) + 1)
            zRegistry.vecManager.resize(static_cast<size_t>(nKey) + 1, nullptr);
        // A slot that is still occupied is not reused; a new key is then appended at the end of
        // the table.
        bReused = zRegistry.vecManager[nKey] == nullptr;
    }
    if (!bReused) {
        nKey = static_cast<uint32_t>(zRegistry.vecManager.size());
        zRegistry.vecManager.push_back(nullptr);
    }
    if (zRegistry.vecLimit.size() < static_cast<size_t>(nKey) + 1)
        zRegistry.vecLimit.resize(static_cast<size_t>(nKey) + 1, -1);
    // The limit must be in the table before the owner is made, because the owner refers to the
    // key's manager and building that manager reads the limit.
    zRegistry.vecLimit[nKey] = nLimit;
    return KxmEpOutOfCoreManagerKeyOwner(nKey);
}

// Looks in the table directly instead of calling GetManager, which would build a manager just to
// mark it.
void KxmEpOutOfCoreManager::MarkClosing(int32_t nKey)
{
    const Registry& zRegistry = TheRegistry();
    const uint32_t nIndex = static_cast<uint32_t>(nKey);
    if (nIndex < zRegistry.vecManager.size() && zRegistry.vecManager[nIndex] != nullptr)
        zRegistry.vecManager[nIndex]->m_bClosing = true;
}

bool KxmEpOutOfCoreManager::SetTemporaryDirectory(const char* acPath)
{
    // Each manager copies this text when it is built, so a change does not move the files of
    // existing ones.
    TheRegistry().strTemporaryDirectory =
        KxuString(acPath != nullptr ? acPath : "", KxuString::GetCurrentCharSetMode());
    return true;
}

void KxmEpOutOfCoreManager::AddRef()
{
    ++m_nRefCount;
}

void KxmEpOutOfCoreManager::Release()
{
    if (m_nRefCount == 0) {
        MogCallEpErrorHook();
    } else if (--m_nRefCount != 0) {
        return;
    }
    // The destructor frees the key.
    delete this;
}

// Links the object at the newest end and evicts from the oldest. A failed eviction is reported but
// does not fail the touch, so the count may stay above the limit until a later touch retries.
bool KxmEpOutOfCoreManager::Touch(KxmEpOutOfCoreData* pzData)
{
    if (!IsEnabled() || pzData == nullptr) {
        MogCallEpErrorHook();
        return false;
    }
    // The common repeated access ends here, without a set lookup. It also ensures that the code
    // below never links an object after itself.
    if (pzData == m_pzNewest)
        return true;
    if (m_nResidentCount > m_nLimit) {
        // An earlier eviction failed; try it again before anything grows.
        if (m_pzOldest == nullptr) {
            MogCallEpErrorHook();
            return false;
        }
        if (!m_pzOldest->SwapOut())
            MogCallEpErrorHook();
    }
    // Looked up only after the retry above, which may have swapped out pzData itself. It must then
    // be added as a new resident, not moved as an old one.
    if (m_setResident.find(pzData) == m_setResident.end()) {
        if (!pzData->LinkAfter(m_pzNewest)) {
            MogCallEpErrorHook();
            return false;
        }
        // The first object in an empty list is the oldest and the newest at once.
        if (m_pzNewest == nullptr)
            m_pzOldest = pzData;
        m_pzNewest = pzData;
        m_setResident.insert(pzData);
        ++m_nResidentCount;
        // Evicting after linking spares the new object: the limit is at least 1, so passing it
        // means at least two residents, and the oldest is another one. With limit 1 and A
        // resident, adding B gives 2 and A goes.
        if (m_nResidentCount > m_nLimit && !m_pzOldest->SwapOut())
            MogCallEpErrorHook();
        return true;
    }
    // Read before Unlink, which clears the links. A newer neighbour exists, since pzData is not
    // the newest.
    if (pzData == m_pzOldest)
        m_pzOldest = pzData->GetNewer();
    pzData->Unlink();
    if (!pzData->LinkAfter(m_pzNewest)) {
        MogCallEpErrorHook();
        return false;
    }
    m_pzNewest = pzData;
    return true;
}

bool KxmEpOutOfCoreManager::Detach(KxmEpOutOfCoreData* pzData)
{
    // The erase comes last in the condition, so a refused call changes nothing, and an object that
    // is not resident is refused.
    if (!IsEnabled() || pzData == nullptr || m_setResident.erase(pzData) == 0) {
        MogCallEpErrorHook();
        return false;
    }
    // A sole resident is both ends: its newer link is null, which empties m_pzOldest, and
    // m_pzNewest is cleared as well. The ends are moved before Unlink drops the links they are
    // read from.
    if (pzData == m_pzOldest) {
        m_pzOldest = pzData->GetNewer();
        if (pzData == m_pzNewest)
            m_pzNewest = nullptr;
    } else if (pzData == m_pzNewest) {
        m_pzNewest = pzData->GetOlder();
    }
    pzData->Unlink();
    --m_nResidentCount;
    return true;
}

// With bEnabled false the result is ignored, so callers pass 0 for it. Otherwise any value but 0
// counts as failure, including the -2 that stands for a caught exception.
bool KxmEpOutOfCoreManager::ReportResult(bool bEnabled, int32_t iResult)
{
    if (bEnabled && iResult == 0)
        return true;
    MogCallEpErrorHook();
    return false;
}

// The storage access below is where the out-of-core layer meets the file
// layer: what the container raises (damaged swap files, a locked container)
// is logged and reported as a failure, never thrown on.
bool KxmEpOutOfCoreManager::AddData(const void* pPayload, uint64_t nSize, uint64_t nReserve, uint64_t* piId)
{
    // A manager that is not enabled has no storage, so m_pzStorage must not be used past this
    // point.
    if (!IsEnabled())
        return ReportResult(false, 0);
    return ReportResult(true, KXU_GUARD_RC("KxmEpOutOfCoreManager::AddData", int32_t(-2), [&] {
                            return st_AddOutOfCoreMemoryStorageData(m_pzStorage, pPayload, nSize, nReserve, piId);
                        }));
}

bool KxmEpOutOfCoreManager::ReplaceData(uint64_t iId, const void* pPayload, uint64_t nSize)
{
    if (!IsEnabled())
        return ReportResult(false, 0);
    return ReportResult(true, KXU_GUARD_RC("KxmEpOutOfCoreManager::ReplaceData", int32_t(-2), [&] {
                            return st_ReplaceOutOfCoreMemoryStorageData(m_pzStorage, iId, pPayload, nSize);
                        }));
}

// Reads from the start of the entry, and nSize may be less than its reserved length.
bool KxmEpOutOfCoreManager::ReadData(uint64_t iId, void* pBuffer, uint64_t nSize)
{
    if (!IsEnabled())
        return ReportResult(false, 0);
    uint64_t nRead = 0;
    return ReportResult(true, KXU_GUARD_RC("KxmEpOutOfCoreManager::ReadData", int32_t(-2), [&] {
                            return st_ReadOutOfCoreMemoryStorageData(m_pzStorage, iId, 0, nSize, pBuffer, &nRead);
                        }));
}

bool KxmEpOutOfCoreManager::ReadDataPartially(uint64_t iId, uint64_t nCount, const uint64_t* anOffsets,
                                              const uint64_t* anSizes, void* const* apBuffers)
{
    if (!IsEnabled())
        return ReportResult(false, 0);
    return ReportResult(true, KXU_GUARD_RC("KxmEpOutOfCoreManager::ReadDataPartially", int32_t(-2), [&] {
                            return st_ReadOutOfCoreMemoryStorageDataPartially(m_pzStorage, iId, nCount, anOffsets,
                                                                              anSizes, apBuffers);
                        }));
}

bool KxmEpOutOfCoreManager::GetDirectData(uint64_t iId, bool bReadOnly, void** ppData, uint64_t* pnLength)
{
    if (!IsEnabled())
        return ReportResult(false, 0);
    return ReportResult(true, KXU_GUARD_RC("KxmEpOutOfCoreManager::GetDirectData", int32_t(-2), [&] {
                            return st_GetOutOfCoreMemoryStorageDirectData(m_pzStorage, iId, bReadOnly, ppData,
                                                                          pnLength);
                        }));
}

bool KxmEpOutOfCoreManager::ReleaseDirectData()
{
    if (!IsEnabled())
        return ReportResult(false, 0);
    return ReportResult(true, KXU_GUARD_RC("KxmEpOutOfCoreManager::ReleaseDirectData", int32_t(-2), [&] {
                            return st_ReleaseOutOfCoreMemoryStorageDirectData(m_pzStorage);
                        }));
}

// The closing test comes before the enabled test, so while closing even a manager without storage
// answers true and reports nothing.
bool KxmEpOutOfCoreManager::RemoveData(uint64_t iId)
{
    // The storage goes as a whole with the manager.
    if (m_bClosing)
        return true;
    if (!IsEnabled())
        return ReportResult(false, 0);
    return ReportResult(true, KXU_GUARD_RC("KxmEpOutOfCoreManager::RemoveData", int32_t(-2), [&] {
                            return st_RemoveOutOfCoreMemoryStorageData(m_pzStorage, iId);
                        }));
}

} // namespace mox
