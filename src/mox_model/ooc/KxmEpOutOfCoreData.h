// The base of every object whose payload the out-of-core manager of its key
// may push out of memory. The base decides when the payload is loaded,
// saved and released and stores its bytes; the subclass owns the payload and
// turns it into bytes and back.
//
// Subclasses call Activate before each access to their payload and
// SetModified after each change. With a key whose manager is missing or has
// a limit of 0 or less the payload simply stays in memory.
#ifndef KXM_EP_OUT_OF_CORE_DATA_H
#define KXM_EP_OUT_OF_CORE_DATA_H

#include <cstdint>

namespace mox {

class KxmEpOutOfCoreData {
public:
    // Holds one reference on the key's manager until destruction.
    explicit KxmEpOutOfCoreData(int32_t nKey);
    KxmEpOutOfCoreData(const KxmEpOutOfCoreData&) = delete;
    KxmEpOutOfCoreData& operator=(const KxmEpOutOfCoreData&) = delete;
    // Removes the entry and leaves the resident list; the subclass has
    // already freed its payload (OnRelease is not called).
    virtual ~KxmEpOutOfCoreData();

    // Brings the payload back from the entry. Also called on the first
    // activation, with a stored size of 0: then it must succeed unread.
    virtual bool OnLoad() = 0;
    // Stores the payload with WriteData.
    virtual bool OnSave() = 0;
    // Frees the in-memory payload.
    virtual bool OnRelease() = 0;
    // The entry length to reserve for nSize payload bytes; no reserve here.
    virtual uint64_t OnGetReservedSize(uint64_t nSize);

    // Makes the payload resident and the most recently used of its key.
    bool Activate() { return m_bStays || ActivateSwappable(); }
    // The manager's eviction: saves a modified payload, then releases it.
    bool SwapOut();

    // Reads nSize bytes from the start of the entry; clears the modified flag.
    bool ReadData(void* pBuffer, uint64_t nSize);
    // Stores nSize bytes as the payload: in place when the entry holds them
    // and is no more than twice as long, else as a new entry.
    bool WriteData(const void* pBuffer, uint64_t nSize);
    // A pointer into the stored entry; *pnLength is the reserved size.
    bool GetDirectData(bool bReadOnly, void** ppData, uint64_t* pnLength);
    bool ReadDataPartially(uint64_t nCount, const uint64_t* anOffsets, const uint64_t* anSizes,
                           void* const* apBuffers);
    bool ReleaseDirectData();

    // Prepares a target of key 0 to receive a copy of a payload: it forgets
    // its entry, flags and links. False for any other key.
    bool ResetCopyTarget(KxmEpOutOfCoreData* pzTarget);
    void SetModified() { m_bModified = true; }

    // The manager's resident list runs through its objects.
    bool LinkAfter(KxmEpOutOfCoreData* pzOlder);
    void Unlink();
    KxmEpOutOfCoreData* GetNewer() const { return m_pzNewer; }
    KxmEpOutOfCoreData* GetOlder() const { return m_pzOlder; }

    int32_t GetKey() const { return m_nKey; }
    uint64_t GetEntryId() const { return m_iEntryId; }
    uint64_t GetStoredSize() const { return m_nStoredSize; }
    uint64_t GetReservedSize() const { return m_nReservedSize; }
    bool IsResident() const { return m_bResident; }
    bool IsModified() const { return m_bModified; }

private:
    bool ActivateSwappable();

    int32_t m_nKey;
    uint64_t m_iEntryId;
    uint64_t m_nStoredSize;
    uint64_t m_nReservedSize;
    bool m_bResident;
    bool m_bModified;
    // The key's manager was there and never swaps (its limit is fixed):
    // the payload stays in memory whatever happens.
    bool m_bStays;
    KxmEpOutOfCoreData* m_pzOlder;
    KxmEpOutOfCoreData* m_pzNewer;
};

} // namespace mox

#endif
