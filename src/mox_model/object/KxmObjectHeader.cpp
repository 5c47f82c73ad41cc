#include "mox_model/object/KxmObjectHeader.h"

#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/MogEnvInteger.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmObject.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>

namespace mox {

namespace {

// Memory-consumption test mode: every header drags an unused block along,
// to simulate memory pressure. It changes no results.
class MemoryConsumer {
public:
    static MemoryConsumer& Get()
    {
        static MemoryConsumer s_zConsumer;
        return s_zConsumer;
    }

    void OnCreate(const KxmObjectHeader* pHeader)
    {
        if (!m_bOn)
            return;
        std::lock_guard<std::mutex> zLock(m_zMutex);
        uint64_t nSize = 0;
        if ((m_nTotal & ~uint64_t(0xFFFF)) <= 0x17FFE0000ull) {
            for (int i = 0; i < 4; ++i)
                nSize += static_cast<uint64_t>(st_Rand()) * 32767u;
        } else {
            nSize = static_cast<uint64_t>(st_Rand());
        }
        void* pBlock = std::malloc(nSize);
        if (pBlock == nullptr)
            nSize = 0;
        m_nTotal += nSize;
        m_zBlocks[pHeader] = Block{pBlock, nSize};
    }

    void OnDelete(const KxmObjectHeader* pHeader)
    {
        if (!m_bOn)
            return;
        std::lock_guard<std::mutex> zLock(m_zMutex);
        auto it = m_zBlocks.find(pHeader);
        if (it == m_zBlocks.end())
            return;
        std::free(it->second.m_pBlock);
        m_nTotal -= it->second.m_nSize;
        m_zBlocks.erase(it);
    }

private:
    struct Block {
        void* m_pBlock;
        uint64_t m_nSize;
    };

    MemoryConsumer()
    {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        m_bOn = MogReadEnvInteger("QRV_MEMORY_CONSUME_MODE") > 0;
    }

    // The sizes were made for a rand() of 15 bits; glibc's has 31.
    static int st_Rand() { return std::rand() & 0x7FFF; }

    bool m_bOn = false;
    std::mutex m_zMutex;
    uint64_t m_nTotal = 0;
    std::map<const KxmObjectHeader*, Block> m_zBlocks;
};

} // namespace

KxmObjectHeader::KxmObjectHeader(KxmObject* pObject)
    : m_ucTypeCode(NO_TYPE_CODE), m_ucFlags(0), m_pObject(pObject), m_uCount(0)
{
    MemoryConsumer::Get().OnCreate(this);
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
        MemoryConsumer::Get().OnDelete(pHeader);
        delete pHeaderEx;
        return;
    }
    MemoryConsumer::Get().OnDelete(pHeader);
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
    m_uCount -= COUNT_STEP;
    if (m_uCount >= COUNT_STEP)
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
    m_uCount += COUNT_STEP;
    try {
        if (iKind == KIND_SMART_PTR)
            pObject->DeleteThisBySmartPtr();
        else
            pObject->DeleteThis();
    } catch (...) {
        m_uCount -= COUNT_STEP;
        throw;
    }
    m_uCount -= COUNT_STEP;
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
    m_uCount += COUNT_STEP;
    m_uCount |= COUNT_PIN_BIT;
}

void KxmObjectHeader::Unlock()
{
    if (!IsLocked())
        return;
    // The bit is cleared first: the release may free the header.
    m_uCount &= ~COUNT_PIN_BIT;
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
