// The out-of-core manager of one key: it keeps at most `limit` data objects
// of the key resident, least recently used first out, and writes the payload
// of the others to its swap storage. A limit of 0 or less keeps everything in
// memory (no storage is made).
//
// The static operations form the process-wide key registry. The registry,
// the managers and their storages take no lock: the out-of-core layer runs
// on one thread. Failures are reported by results and the failure hook.
#ifndef KXM_EP_OUT_OF_CORE_MANAGER_H
#define KXM_EP_OUT_OF_CORE_MANAGER_H

#include "mox_utility/base/KxuString.h"

#include <cstdint>
#include <set>

namespace mox {

class KxmEpOutOfCoreData;
class KxmEpOutOfCoreManagerKeyOwner;
class KxmEpOutOfCoreMemoryStorage;

class KxmEpOutOfCoreManager {
public:
    KxmEpOutOfCoreManager(const KxmEpOutOfCoreManager&) = delete;
    KxmEpOutOfCoreManager& operator=(const KxmEpOutOfCoreManager&) = delete;
    // Deletes the storage (its files go with it) and frees the key.
    virtual ~KxmEpOutOfCoreManager();

    // The manager of the key, built on first use; none for a key beyond the
    // table (failure hook). Building a manager with a positive limit while
    // no temporary directory is set switches the layer off for the process:
    // from then on no manager is built, and only those built before are
    // still found. A swap file that cannot be created raises the file
    // exception of the storage; the layer stays on.
    static KxmEpOutOfCoreManager* GetManager(int32_t nKey);
    // A new key with the limit, released keys first (smallest first), and
    // its owner, which holds one reference on the key's manager. Keep it by
    // value or as new KxmEpOutOfCoreManagerKeyOwner(AllocateKey(n)): the
    // copy is elided.
    static KxmEpOutOfCoreManagerKeyOwner AllocateKey(int32_t nLimit);
    // Called by an owner just before it destroys its data objects: removing
    // their entries then costs nothing, the storage goes as a whole.
    static void MarkClosing(int32_t nKey);
    // Directory of the swap files of managers built later; null is empty.
    // The text is in the current character-set mode.
    static bool SetTemporaryDirectory(const char* acPath);

    void AddRef();
    // Deletes the manager with its last reference.
    void Release();

    bool IsEnabled() const { return m_nLimit > 0; }
    bool IsClosing() const { return m_bClosing; }
    int32_t GetKey() const { return m_nKey; }
    int32_t GetLimit() const { return m_nLimit; }
    int32_t GetResidentCount() const { return m_nResidentCount; }

    // Makes the object the most recently used resident one, swapping the
    // least recently used out when the limit is passed.
    bool Touch(KxmEpOutOfCoreData* pzData);
    // Takes a resident object out of the list.
    bool Detach(KxmEpOutOfCoreData* pzData);

    // Storage access; false (after the failure hook) when the manager is not
    // enabled or the storage fails. The storage's exceptions are logged and
    // end here as false.
    bool AddData(const void* pPayload, uint64_t nSize, uint64_t nReserve, uint64_t* piId);
    bool ReplaceData(uint64_t iId, const void* pPayload, uint64_t nSize);
    bool ReadData(uint64_t iId, void* pBuffer, uint64_t nSize);
    bool ReadDataPartially(uint64_t iId, uint64_t nCount, const uint64_t* anOffsets, const uint64_t* anSizes,
                           void* const* apBuffers);
    // *pnLength is the entry's reserved length; one pointer out at a time.
    bool GetDirectData(uint64_t iId, bool bReadOnly, void** ppData, uint64_t* pnLength);
    bool ReleaseDirectData();
    // True at once while closing.
    bool RemoveData(uint64_t iId);

private:
    KxmEpOutOfCoreManager(int32_t nLimit, const KxuString& strTemporaryDirectory);

    bool ReportResult(bool bEnabled, int32_t iResult);

    int32_t m_nKey;
    KxuString m_strTemporaryDirectory;
    KxmEpOutOfCoreMemoryStorage* m_pzStorage;
    bool m_bClosing;
    int32_t m_nLimit;
    uint64_t m_nRefCount;
    int32_t m_nResidentCount;
    std::set<KxmEpOutOfCoreData*> m_setResident;
    KxmEpOutOfCoreData* m_pzOldest;
    KxmEpOutOfCoreData* m_pzNewest;
};

} // namespace mox

#endif
