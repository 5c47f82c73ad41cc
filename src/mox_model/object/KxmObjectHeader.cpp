#include "mox_model/object/KxmObjectHeader.h"

#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmObject.h"
#include "mox_utility/base/KxuGuard.h"

#include <atomic>
#include <cstring>

namespace mox {

namespace {

// Null unless a test aid follows the headers.
std::atomic<const KxmObjectHeaderHook*> s_pHook{nullptr};

void st_OnDelete(const KxmObjectHeader* pHeader)
{
    if (const KxmObjectHeaderHook* pHook = s_pHook.load(std::memory_order_acquire))
        pHook->pfnOnDelete(pHeader);
}

} // namespace

void KxmObjectHeader::SetHookForMoxInternalUse(const KxmObjectHeaderHook* pHook)
{
    s_pHook.store(pHook);
}

KxmObjectHeader::KxmObjectHeader(KxmObject* pObject)
    : m_ucTypeCode(NO_TYPE_CODE), m_ucFlags(0), m_pObject(pObject), m_uCount(0)
{
    if (const KxmObjectHeaderHook* pHook = s_pHook.load(std::memory_order_acquire))
        pHook->pfnOnCreate(this);
    pObject->m_pHeader = this;
    m_ucTypeCode = pObject->GetObjectTypeCode();
}

KxmObjectHeader::~KxmObjectHeader() = default;

KxmObjectHeaderEx::KxmObjectHeaderEx(KxmObject* pObject) : KxmObjectHeader(pObject)
{
    m_ucFlags |= FLAG_EXTENDED;
    std::memset(m_aucPersistId, 0, sizeof(m_aucPersistId));
}

KxmObjectHeader* KxmObjectHeader::Create(KxmObject* pObject, bool bKeepNilId)
{
    // Not guarded: the random source's entropy error reaches the caller as it is.
    KXU_ASSERT(pObject != NULL);
    KXU_ASSERT(pObject->GetObjectHeader() == NULL);
    if (MogIsPersistIdImplementationDisabled() || !pObject->CanHavePersistId())
        return new KxmObjectHeader(pObject);
    KxmObjectHeaderEx* pHeader = new KxmObjectHeaderEx(pObject);
    if (bKeepNilId || !pObject->IsObjectWithPersistId())
        return pHeader;
    try {
        pHeader->GeneratePersistId();
        pObject->StorePersistIdFromObjHeaderToProperty(true);
    } catch (...) {
        // The object stays without header rather than with a half-made one.
        pObject->m_pHeader = nullptr;
        pHeader->m_pObject = nullptr;
        Delete(pHeader);
        throw;
    }
    return pHeader;
}

void KxmObjectHeader::Delete(KxmObjectHeader* pHeader)
{
    if (pHeader == nullptr)
        return;
    KxmHeaderManager::ForgetHeaderForMoxInternalUse(pHeader);
    if (pHeader->IsExtended()) {
        KxmObjectHeaderEx* pHeaderEx = static_cast<KxmObjectHeaderEx*>(pHeader);
        if (pHeaderEx->IsPersistIdValid()) {
            KXU_GUARD_CLEAR("KxmObjectHeader::Delete", "", [&] { KxmHeaderManager::RemoveFromUuidMap(pHeaderEx); });
        }
        st_OnDelete(pHeader);
        delete pHeaderEx;
        return;
    }
    st_OnDelete(pHeader);
    delete pHeader;
}

KxmObjectHeaderEx* KxmObjectHeader::GetHeaderEx()
{
    return (IsExtended() && !MogIsPersistIdImplementationDisabled()) ? static_cast<KxmObjectHeaderEx*>(this)
                                                                       : nullptr;
}

const KxmObjectHeaderEx* KxmObjectHeader::GetHeaderEx() const
{
    return const_cast<KxmObjectHeader*>(this)->GetHeaderEx();
}

void KxmObjectHeader::ReleaseReference(int iKind)
{
    if (m_uCount.fetch_sub(COUNT_STEP, std::memory_order_acq_rel) - COUNT_STEP >= COUNT_STEP)
        return;
    if (m_pObject != nullptr)
        TerminateImpl(iKind);
    else
        KxmHeaderManager::ReleaseHeader(this); // the object went by another path
}

void KxmObjectHeader::TerminateBySmartPtr() const
{
    const_cast<KxmObjectHeader*>(this)->TerminateImpl(KIND_SMART_PTR);
}

void KxmObjectHeader::Terminate()
{
    TerminateImpl(KIND_RELATION);
}

void KxmObjectHeader::TerminateImpl(int iKind)
{
    KxmObject* pObject = m_pObject;
    if (pObject == nullptr)
        return;
    // Releases made while the object is deleted must not terminate it again.
    m_uCount.fetch_add(COUNT_STEP, std::memory_order_relaxed);
    try {
        if (iKind == KIND_SMART_PTR)
            pObject->DeleteThisBySmartPtr();
        else
            pObject->DeleteThis();
    } catch (...) {
        m_uCount.fetch_sub(COUNT_STEP, std::memory_order_relaxed);
        throw;
    }
    m_uCount.fetch_sub(COUNT_STEP, std::memory_order_acq_rel);
    m_pObject = nullptr;
    // References taken during the deletion keep the header until they go.
    if (m_uCount < COUNT_STEP)
        KxmHeaderManager::ReleaseHeader(this);
}

void KxmObjectHeader::OnObjectDestroyed(KxmObject* pObject)
{
    if (m_pObject != pObject)
        return;
    m_pObject = nullptr;
    // Destroyed without its header driving it and nobody refers to it: the
    // header goes the same way as after a termination.
    if (m_uCount < COUNT_STEP)
        KxmHeaderManager::ReleaseHeader(this);
}

void KxmObjectHeader::Lock()
{
    if (IsLocked())
        return;
    m_uCount.fetch_add(COUNT_STEP, std::memory_order_relaxed);
    m_uCount.fetch_or(COUNT_PIN_BIT, std::memory_order_relaxed);
}

void KxmObjectHeader::Unlock()
{
    if (!IsLocked())
        return;
    // The bit is cleared first: the release may free the header.
    m_uCount.fetch_and(~COUNT_PIN_BIT, std::memory_order_relaxed);
    ReleaseReference(KIND_SMART_PTR);
}

void KxmObjectHeader::AttachObjectForMoxInternalUse(KxmObject* pObject)
{
    KXU_ASSERT(pObject != NULL);
    // A replaced object keeps its header pointer: the archive still hands its
    // ring places over to the new object and then deletes it through it.
    m_pObject = pObject;
    pObject->m_pHeader = this;
    RefreshTypeCode();
    // The new object may belong to another session than the old one did.
    if (IsExtended())
        KxmHeaderManager::RefreshSessionForMoxInternalUse(this);
}

void KxmObjectHeader::RefreshTypeCode()
{
    m_ucTypeCode = m_pObject != nullptr ? m_pObject->GetObjectTypeCode() : uint8_t(NO_TYPE_CODE);
}

KxmObjectHeader* KxmObjectHeaderEx::FromUuid(KxmModelSession* pSession, const uint8_t* aucId, bool& bDuplicated)
{
    return KXU_GUARD("KxmObjectHeaderEx::FromUuid", [&]() -> KxmObjectHeader* {
        if (MogIsPersistIdImplementationDisabled())
            return nullptr;
        return KxmHeaderManager::FindFromUuidMap(pSession, aucId, bDuplicated);
    });
}

std::vector<std::vector<KxmObjectHeaderEx*>> KxmObjectHeaderEx::CollectWithDuplicatedUuid(KxmModelSession* pSession)
{
    std::vector<std::vector<KxmObjectHeaderEx*>> vvGroups;
    if (!MogIsPersistIdImplementationDisabled())
        KxmHeaderManager::CollectWithDuplicatedUuid(vvGroups, pSession);
    return vvGroups;
}

void KxmObjectHeaderEx::GeneratePersistId()
{
    MogGenerateRandomPersistId(m_aucPersistId);
    KxmHeaderManager::AddToUuidMap(this, nullptr);
}

void KxmObjectHeaderEx::RegeneratePersistId()
{
    if (IsPersistIdValid())
        KxmHeaderManager::RemoveFromUuidMap(this);
    GeneratePersistId();
}

void KxmObjectHeaderEx::SetPersistId(const uint8_t* aucId, bool* pbDuplicated)
{
    KXU_GUARD("KxmObjectHeaderEx::SetPersistId", [&] {
        if (pbDuplicated != nullptr)
            *pbDuplicated = false;
        KXU_ASSERT(aucId != NULL);
        if (std::memcmp(m_aucPersistId, aucId, ID_SIZE) == 0)
            return;
        if (IsPersistIdValid())
            KxmHeaderManager::RemoveFromUuidMap(this);
        std::memcpy(m_aucPersistId, aucId, ID_SIZE);
        // A nil id is no id: it is not registered.
        if (IsPersistIdValid())
            KxmHeaderManager::AddToUuidMap(this, pbDuplicated);
    });
}

bool KxmObjectHeaderEx::IsPersistIdValid() const
{
    return !MogIsNilPersistId(m_aucPersistId);
}

} // namespace mox
