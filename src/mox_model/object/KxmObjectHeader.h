// The record through which every reference to a model object goes: the
// object pointer, a count in steps of 2 whose bit 0 is the pin (lock) flag,
// and the object's type code. Extended headers also carry the persistent id.
#ifndef KXM_OBJECT_HEADER_H
#define KXM_OBJECT_HEADER_H

#include <atomic>
#include <cstdint>
#include <vector>

namespace mox {

class KxmModelSession;
class KxmObject;
class KxmObjectHeader;
class KxmObjectHeaderEx;

// Lets a test aid follow every header from its construction to its freeing;
// the library itself installs none.
struct KxmObjectHeaderHook {
    void (*pfnOnCreate)(const KxmObjectHeader* pHeader);
    void (*pfnOnDelete)(const KxmObjectHeader* pHeader);
};

class KxmObjectHeader {
public:
    enum : uint8_t { FLAG_EXTENDED = 0x01, NO_TYPE_CODE = 255 };
    enum : uint32_t { COUNT_PIN_BIT = 1u, COUNT_STEP = 2u };
    // Kinds of reference: relation holders (0) and ordinary smart pointers (1).
    enum : int { KIND_RELATION = 0, KIND_SMART_PTR = 1 };

    // Makes and attaches the header of an object that has none; adds no
    // reference. Extended when ids are enabled and the object can have one.
    static KxmObjectHeader* Create(KxmObject* pObject, bool bKeepNilId);
    // Frees a header (the header manager's release).
    static void Delete(KxmObjectHeader* pHeader);
    // Installed during static initialisation, before any header is made;
    // null removes the hook.
    static void SetHookForMoxInternalUse(const KxmObjectHeaderHook* pHook);

    KxmObjectHeader(const KxmObjectHeader&) = delete;
    KxmObjectHeader& operator=(const KxmObjectHeader&) = delete;

    // The last kind-1 reference went: DeleteThisBySmartPtr.
    void TerminateBySmartPtr() const;
    // The last kind-0 reference went, or explicit termination: DeleteThis.
    void Terminate();

    const KxmObjectHeader* GetIdentity() const { return this; }
    // Null for a plain header and while persistent ids are disabled.
    KxmObjectHeaderEx* GetHeaderEx();
    const KxmObjectHeaderEx* GetHeaderEx() const;

    KxmObject* GetObject() const { return m_pObject; }
    uint8_t GetTypeCode() const { return m_ucTypeCode; }
    uint8_t GetFlags() const { return m_ucFlags; }
    uint32_t GetCount() const { return m_uCount.load(std::memory_order_relaxed); }
    bool IsExtended() const { return (m_ucFlags & FLAG_EXTENDED) != 0; }

    void AddReference() { m_uCount.fetch_add(COUNT_STEP, std::memory_order_relaxed); }
    // A release that leaves the count below 2 terminates the object.
    void ReleaseReference(int iKind);

    // A pin is one more reference that also sets bit 0; pinning twice adds one.
    void Lock();
    // Clears bit 0 and releases the pinned reference (as a smart pointer).
    void Unlock();
    bool IsLocked() const { return (m_uCount.load(std::memory_order_relaxed) & COUNT_PIN_BIT) != 0; }

    // A reused header takes a new object (undo and archive re-creation).
    void AttachObjectForMoxInternalUse(KxmObject* pObject);
    void RefreshTypeCode();

protected:
    explicit KxmObjectHeader(KxmObject* pObject);
    ~KxmObjectHeader();

private:
    friend class KxmObject;
    friend class KxmObjectHeaderEx;
    void TerminateImpl(int iKind);
    // The object went away under the header (destructor of the object).
    void OnObjectDestroyed(KxmObject* pObject);

    uint8_t m_ucTypeCode;
    uint8_t m_ucFlags;
    KxmObject* m_pObject;
    // Atomic, so that readers of one model on several threads may take and
    // drop references.
    std::atomic<uint32_t> m_uCount;
};

class KxmObjectHeaderEx : public KxmObjectHeader {
public:
    enum { ID_SIZE = 16 };

    static KxmObjectHeader* FromUuid(KxmModelSession* pSession, const uint8_t* aucId, bool& bDuplicated);
    // Groups of headers of the session's live objects that share an id.
    static std::vector<std::vector<KxmObjectHeaderEx*>> CollectWithDuplicatedUuid(KxmModelSession* pSession);

    // A new random id, registered without duplicate report.
    void GeneratePersistId();
    // Leaves the map, takes a new id and registers it again.
    void RegeneratePersistId();
    void SetPersistId(const uint8_t* aucId, bool* pbDuplicated);
    bool IsPersistIdValid() const;
    const uint8_t* GetPersistId() const { return m_aucPersistId; }

private:
    friend class KxmObjectHeader;
    explicit KxmObjectHeaderEx(KxmObject* pObject);

    uint8_t m_aucPersistId[ID_SIZE];
};

} // namespace mox

#endif
