/*
 * Moves a payload between memory and the storage of the manager registered under its key. Access
 * runs through ActivateSwappable, which touches the manager and calls OnLoad if the payload is
 * out; SwapOut goes the other way through OnSave, OnRelease and Detach. Subclasses supply those
 * hooks and call ReadData and WriteData from them, while this class tracks the entry id, the
 * stored and reserved sizes and the resident and modified flags. The older and newer pointers
 * chain objects into a list. With no enabled manager, activation and swap-out succeed without
 * doing anything, but the storage calls fail.
 */
#include "mox_model/ooc/KxmEpOutOfCoreData.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpOutOfCoreManager.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

// The key's manager when it swaps, else none: without one the payload never
// leaves memory.
KxmEpOutOfCoreManager* EnabledManager(int32_t nKey)
{
    KxmEpOutOfCoreManager* pzManager = KxmEpOutOfCoreManager::GetManager(nKey);
    return pzManager != nullptr && pzManager->IsEnabled() ? pzManager : nullptr;
}

} // namespace

KxmEpOutOfCoreData::KxmEpOutOfCoreData(int32_t nKey)
    : m_nKey(nKey), m_iEntryId(0), m_nStoredSize(0), m_nReservedSize(0), m_bResident(false), m_bModified(false),
      m_bStays(false), m_pzOlder(nullptr), m_pzNewer(nullptr)
{
    // The reference taken here is given back in the destructor, even when the manager is not
    // enabled.
    KxmEpOutOfCoreManager* pzManager = KxmEpOutOfCoreManager::GetManager(m_nKey);
    if (pzManager != nullptr) {
        pzManager->AddRef();
        // The reference keeps this manager, and so its limit, for the
        // object's life.
        m_bStays = !pzManager->IsEnabled();
    }
}

KxmEpOutOfCoreData::~KxmEpOutOfCoreData()
{
    KXU_GUARD_CLEAR("KxmEpOutOfCoreData::~KxmEpOutOfCoreData", "ignore unexpected exception", [&] {
        KxmEpOutOfCoreManager* pzManager = KxmEpOutOfCoreManager::GetManager(m_nKey);
        if (pzManager == nullptr)
            return;
        if (pzManager->IsEnabled()) {
            // A stored entry and residency are independent: a payload loaded back keeps its entry,
            // so both may need undoing.
            if (m_iEntryId != 0) {
                if (!pzManager->RemoveData(m_iEntryId))
                    MogCallEpErrorHook();
                m_iEntryId = 0;
            }
            if (m_bResident) {
                if (!pzManager->Detach(this))
                    MogCallEpErrorHook();
                m_bResident = false;
            }
        }
        // Last: it may delete the manager.
        pzManager->Release();
    });
}

uint64_t KxmEpOutOfCoreData::OnGetReservedSize(uint64_t nSize)
{
    return nSize;
}

bool KxmEpOutOfCoreData::ActivateSwappable()
{
    KxmEpOutOfCoreManager* pzManager = EnabledManager(m_nKey);
    if (pzManager == nullptr)
        return true;
    // Touched on each access, resident or not, so the manager learns of every use.
    if (!pzManager->Touch(this))
        return MogEpFail();
    // Asked after the touch: a touch that retries a failed eviction may have
    // swapped this very object out.
    if (m_bResident)
        return true;
    m_bResident = true;
    return OnLoad() ? true : MogEpFail();
}

bool KxmEpOutOfCoreData::SwapOut()
{
    if (!m_bResident)
        return true;
    KxmEpOutOfCoreManager* pzManager = EnabledManager(m_nKey);
    if (pzManager == nullptr)
        return true;
    // An unmodified payload still matches its stored block, so writing it again is skipped. When
    // saving fails, the object stays resident with its contents intact.
    if (m_bModified && !OnSave())
        return MogEpFail();
    // The contents are already saved or unchanged, so a failed release is reported but does not
    // stop the swap-out.
    if (!OnRelease())
        MogCallEpErrorHook();
    if (!pzManager->Detach(this))
        return MogEpFail();
    m_bResident = false;
    return true;
}

bool KxmEpOutOfCoreData::ReadData(void* pBuffer, uint64_t nSize)
{
    KxmEpOutOfCoreManager* pzManager = EnabledManager(m_nKey);
    if (pzManager == nullptr || m_iEntryId == 0 || !pzManager->ReadData(m_iEntryId, pBuffer, nSize))
        return MogEpFail();
    // Memory now equals the stored block, so a swap-out without further changes needs no write.
    m_bModified = false;
    return true;
}

bool KxmEpOutOfCoreData::WriteData(const void* pBuffer, uint64_t nSize)
{
    KxmEpOutOfCoreManager* pzManager = EnabledManager(m_nKey);
    if (pzManager == nullptr)
        return MogEpFail();
    // Rewritten in place while the payload fills at least half the entry.
    if (m_iEntryId != 0 && nSize <= m_nReservedSize && m_nReservedSize - nSize <= nSize) {
        // With 1050 bytes reserved, a payload of 600 leaves 450 unused and is rewritten here; one
        // of 500 leaves 550 and moves to a new entry. Testing the upper limit first keeps the
        // unsigned subtraction from wrapping.
        if (!pzManager->ReplaceData(m_iEntryId, pBuffer, nSize))
            return MogEpFail();
        m_nStoredSize = nSize;
        return true;
    }
    if (m_iEntryId != 0) {
        if (!pzManager->RemoveData(m_iEntryId))
            return MogEpFail();
        // Cleared before the new entry is added, so a failing AddData leaves no id pointing at the
        // removed one.
        m_iEntryId = 0;
        m_nStoredSize = 0;
        m_nReservedSize = 0;
    }
    const uint64_t nReserved = OnGetReservedSize(nSize);
    // The manager takes the spare room, not the total: 1000 bytes with 1050 wanted pass 50. A
    // smaller wish gives 0 instead of wrapping.
    const uint64_t nReserve = nReserved > nSize ? nReserved - nSize : 0;
    uint64_t iEntryId = 0;
    if (!pzManager->AddData(pBuffer, nSize, nReserve, &iEntryId))
        return MogEpFail();
    m_iEntryId = iEntryId;
    m_nStoredSize = nSize;
    // The entry's real length, also when the subclass asked for less.
    m_nReservedSize = nSize + nReserve;
    return true;
}

bool KxmEpOutOfCoreData::GetDirectData(bool bReadOnly, void** ppData, uint64_t* pnLength)
{
    KxmEpOutOfCoreManager* pzManager = EnabledManager(m_nKey);
    if (pzManager == nullptr || m_iEntryId == 0 || !pzManager->GetDirectData(m_iEntryId, bReadOnly, ppData, pnLength))
        return MogEpFail();
    return true;
}

bool KxmEpOutOfCoreData::ReadDataPartially(uint64_t nCount, const uint64_t* anOffsets, const uint64_t* anSizes,
                                           void* const* apBuffers)
{
    KxmEpOutOfCoreManager* pzManager = EnabledManager(m_nKey);
    if (pzManager == nullptr || m_iEntryId == 0 ||
        !pzManager->ReadDataPartially(m_iEntryId, nCount, anOffsets, anSizes, apBuffers))
        return MogEpFail();
    return true;
}

bool KxmEpOutOfCoreData::ReleaseDirectData()
{
    KxmEpOutOfCoreManager* pzManager = EnabledManager(m_nKey);
    if (pzManager == nullptr || m_iEntryId == 0 || !pzManager->ReleaseDirectData())
        return MogEpFail();
    return true;
}

bool KxmEpOutOfCoreData::ResetCopyTarget(KxmEpOutOfCoreData* pzTarget)
{
    // Only a target without swap storage can forget its entry safely.
    if (pzTarget == nullptr || pzTarget->m_nKey != 0)
        return MogEpFail();
    // The links are dropped without touching any neighbours, unlike Unlink, which joins them.
    pzTarget->m_iEntryId = 0;
    pzTarget->m_nStoredSize = 0;
    pzTarget->m_nReservedSize = 0;
    pzTarget->m_bResident = false;
    pzTarget->m_bModified = false;
    pzTarget->m_pzOlder = nullptr;
    pzTarget->m_pzNewer = nullptr;
    return true;
}

bool KxmEpOutOfCoreData::LinkAfter(KxmEpOutOfCoreData* pzOlder)
{
    // An object already linked to a neighbour must be unlinked first, or its old neighbours would
    // keep pointing at it.
    if (m_pzOlder != nullptr || m_pzNewer != nullptr)
        return MogEpFail();
    // Inserting X after A in the list A, B gives A, X, B. A null older neighbour leaves both links
    // null, so this call does not join X to an existing list.
    m_pzOlder = pzOlder;
    m_pzNewer = pzOlder != nullptr ? pzOlder->m_pzNewer : nullptr;
    if (pzOlder != nullptr) {
        // Done before the older object's newer link is overwritten, as that link is the way to the
        // following object.
        if (pzOlder->m_pzNewer != nullptr)
            pzOlder->m_pzNewer->m_pzOlder = this;
        pzOlder->m_pzNewer = this;
    }
    return true;
}

void KxmEpOutOfCoreData::Unlink()
{
    if (m_pzOlder != nullptr)
        m_pzOlder->m_pzNewer = m_pzNewer;
    if (m_pzNewer != nullptr)
        m_pzNewer->m_pzOlder = m_pzOlder;
    // Both links must end up null, otherwise a later LinkAfter would refuse this object.
    m_pzOlder = nullptr;
    m_pzNewer = nullptr;
}

} // namespace mox
