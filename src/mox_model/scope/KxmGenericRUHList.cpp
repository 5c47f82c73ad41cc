#include "mox_model/scope/KxmGenericRUHList.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace mox {

namespace {

// Releases of kept ends wait until the outermost relation operation is
// done: a release may delete the element whose hook is being changed.
thread_local int s_nReleaseDepth = 0;
thread_local std::vector<KxmObjectHeader*>* s_pvPendingRelease = nullptr;

class ReleaseScope {
public:
    ReleaseScope()
    {
        if (s_nReleaseDepth++ == 0) {
            s_pvPendingRelease = &m_vPending;
        }
    }
    ~ReleaseScope()
    {
        if (--s_nReleaseDepth != 0) {
            return;
        }
        s_pvPendingRelease = nullptr;
        // Each release may start a deletion that changes relations again.
        for (KxmObjectHeader* pHeader : m_vPending) {
            KXU_GUARD_CLEAR("KxmGenericRUHListObserver::PostLink", "unexpected exception",
                            [&] { pHeader->ReleaseReference(KxmObjectHeader::KIND_RELATION); });
        }
    }
    ReleaseScope(const ReleaseScope&) = delete;
    ReleaseScope& operator=(const ReleaseScope&) = delete;

private:
    std::vector<KxmObjectHeader*> m_vPending;
};

KxmGenericRUHListRelationHook* st_HookOfSide(KxmLinkedListBase* pList, int iSide)
{
    if (pList == nullptr) {
        return nullptr;
    }
    if (iSide == KXM_GRUH_MASTER_SIDE) {
        return static_cast<KxmGenericRUHListMasterSide*>(pList)->GetHook();
    }
    return static_cast<KxmGenericRUHListSlaveSide*>(pList)->GetHook();
}

} // namespace

// ---- Observer ----

void KxmGenericRUHListObserver::PreChange(KxmLinkedListBase& list, KxmGenericRUHListRelation* pRelation, int iSide)
{
    KxmElement* pElement = st_HookOfSide(&list, iSide)->GetElementPointer();
    KxmElement* pOther =
        iSide == KXM_GRUH_MASTER_SIDE ? pRelation->GetSlaveElementPointer() : pRelation->GetMasterElementPointer();
    if (pElement != nullptr) {
        pElement->PrepareChange();
    }
    if (pOther != nullptr && pOther != pElement) {
        pOther->PrepareChange();
    }
}

void KxmGenericRUHListObserver::PostLink(KxmLinkedListBase& list, KxmGenericRUHListRelation* pRelation, int iSide,
                                         bool bLinked)
{
    const bool bKeeps = iSide == KXM_GRUH_MASTER_SIDE ? pRelation->IsKeepingMaster() : pRelation->IsKeepingSlave();
    if (!bKeeps) {
        return;
    }
    KxmElement* pElement = st_HookOfSide(&list, iSide)->GetElementPointer();
    const KxmSmartPtr<KxmElement> pzElement(pElement);
    KXU_ASSERT(!pzElement.IsNull());
    KxmObjectHeader* pHeader = pzElement.GetObjectHeader();
    if (bLinked) {
        pHeader->AddReference();
    } else if (s_pvPendingRelease != nullptr) {
        s_pvPendingRelease->push_back(pHeader);
    } else {
        pHeader->ReleaseReference(KxmObjectHeader::KIND_RELATION);
    }
}

// ---- Relation ----

KxmGenericRUHListRelation::KxmGenericRUHListRelation(bool bKeepsMaster, bool bKeepsSlave)
    : m_eTypeSelf(TYPE_GENERIC_RELATION), m_bKeepsMaster(bKeepsMaster), m_bKeepsSlave(bKeepsSlave)
{
}

KxmGenericRUHListRelation::~KxmGenericRUHListRelation()
{
    ReleaseScope zScope;
    KXU_GUARD_CLEAR("KxmGenericRUHListRelation::~KxmGenericRUHListRelation", "unexpected exception", [&] {
        if (KxmGenericRUHListRelationHook* pHook = GetMasterHook()) {
            const_cast<KxmGenericRUHListMasterSide&>(pHook->GetMasterSide()).Remove(this);
        }
        if (KxmGenericRUHListRelationHook* pHook = GetSlaveHook()) {
            const_cast<KxmGenericRUHListSlaveSide&>(pHook->GetSlaveSide()).Remove(this);
        }
    });
}

KxmGenericRUHListRelationHook* KxmGenericRUHListRelation::GetMasterHook() const
{
    return st_HookOfSide(KxmLinkedListNode<KXM_GRUH_MASTER_SIDE>::GetLinkedList(), KXM_GRUH_MASTER_SIDE);
}

KxmGenericRUHListRelationHook* KxmGenericRUHListRelation::GetSlaveHook() const
{
    return st_HookOfSide(KxmLinkedListNode<KXM_GRUH_SLAVE_SIDE>::GetLinkedList(), KXM_GRUH_SLAVE_SIDE);
}

KxmElement* KxmGenericRUHListRelation::GetMasterElementPointer() const
{
    KxmGenericRUHListRelationHook* pHook = GetMasterHook();
    return pHook != nullptr ? pHook->GetElementPointer() : nullptr;
}

KxmElement* KxmGenericRUHListRelation::GetSlaveElementPointer() const
{
    KxmGenericRUHListRelationHook* pHook = GetSlaveHook();
    return pHook != nullptr ? pHook->GetElementPointer() : nullptr;
}

KxmSmartPtr<KxmElement> KxmGenericRUHListRelation::GetMasterElement() const
{
    return KxmSmartPtr<KxmElement>(GetMasterElementPointer());
}

KxmSmartPtr<KxmElement> KxmGenericRUHListRelation::GetSlaveElement() const
{
    return KxmSmartPtr<KxmElement>(GetSlaveElementPointer());
}

int32_t KxmGenericRUHListRelation::GetMeaningCode() const
{
    KxmGenericRUHListRelationHook* pHook = GetMasterHook();
    if (pHook == nullptr) {
        pHook = GetSlaveHook();
    }
    return pHook != nullptr ? pHook->GetMeaningCode() : 0;
}

// ---- Hook ----

KxmGenericRUHListRelationHook::KxmGenericRUHListRelationHook(int32_t iMeaningCode)
    : m_zMasterSide(this), m_zSlaveSide(this), m_iMeaningCode(iMeaningCode)
{
}

KxmGenericRUHListRelationHook::~KxmGenericRUHListRelationHook()
{
    ReleaseScope zScope;
    KXU_GUARD_CLEAR("KxmGenericRUHListRelationHook::~KxmGenericRUHListRelationHook", "unexpected exception", [&] {
        RemoveAllRelation();
        if (KxmLinkedListBase* pList = GetLinkedList()) {
            static_cast<KxmGenericRUHList*>(pList)->Remove(this);
        }
    });
}

KxmElement* KxmGenericRUHListRelationHook::GetElementPointer() const
{
    KxmLinkedListBase* pList = GetLinkedList();
    return pList != nullptr ? static_cast<KxmGenericRUHList*>(pList)->GetOwnerElementPointer() : nullptr;
}

KxmSmartPtr<KxmElement> KxmGenericRUHListRelationHook::GetElement() const
{
    return KxmSmartPtr<KxmElement>(GetElementPointer());
}

KxmGenericRUHListRelation* KxmGenericRUHListRelationHook::FindRelationInMaster(
    const KxmGenericRUHListRelationHook* pSlaveHook) const
{
    return KXU_GUARD("KxmGenericRUHListRelationHook::FindRelationInMaster", [&]() -> KxmGenericRUHListRelation* {
        KXU_ASSERT(pSlaveHook != NULL);
        KXU_ASSERT(GetMeaningCode() == pSlaveHook->GetMeaningCode());
        // Walk the shorter side.
        if (GetMasterCount() < pSlaveHook->GetSlaveCount()) {
            for (KxmGenericRUHListRelation* pRelation : m_zMasterSide) {
                if (pRelation->GetSlaveHook() == pSlaveHook) {
                    return pRelation;
                }
            }
        } else {
            for (KxmGenericRUHListRelation* pRelation : pSlaveHook->m_zSlaveSide) {
                if (pRelation->GetMasterHook() == this) {
                    return pRelation;
                }
            }
        }
        return nullptr;
    });
}

void KxmGenericRUHListRelationHook::InsertMasterRelation(KxmGenericRUHListRelation* pPos,
                                                         KxmGenericRUHListRelation* pRelation)
{
    KXU_GUARD("KxmGenericRUHListRelationHook::InsertMasterRelation", [&] {
        KXU_ASSERT(pRelation != NULL);
        m_zMasterSide.InsertBefore(pPos, pRelation);
    });
}

void KxmGenericRUHListRelationHook::InsertSlaveRelation(KxmGenericRUHListRelation* pPos,
                                                        KxmGenericRUHListRelation* pRelation)
{
    KXU_GUARD("KxmGenericRUHListRelationHook::InsertSlaveRelation", [&] {
        KXU_ASSERT(pRelation != NULL);
        m_zSlaveSide.InsertBefore(pPos, pRelation);
    });
}

void KxmGenericRUHListRelationHook::DetachMasterRelation(KxmGenericRUHListRelation* pRelation)
{
    KXU_GUARD("KxmGenericRUHListRelationHook::DetachMasterRelation", [&] {
        KXU_ASSERT(pRelation != NULL);
        ReleaseScope zScope;
        m_zMasterSide.Remove(pRelation);
        if (!pRelation->IsSlaveSideLinked()) {
            delete pRelation;
        }
    });
}

void KxmGenericRUHListRelationHook::DetachSlaveRelation(KxmGenericRUHListRelation* pRelation)
{
    KXU_GUARD("KxmGenericRUHListRelationHook::DetachSlaveRelation", [&] {
        KXU_ASSERT(pRelation != NULL);
        ReleaseScope zScope;
        m_zSlaveSide.Remove(pRelation);
        if (!pRelation->IsMasterSideLinked()) {
            delete pRelation;
        }
    });
}

void KxmGenericRUHListRelationHook::MoveMasterRelation(KxmGenericRUHListRelation* pPos,
                                                       KxmGenericRUHListRelation* pRelation)
{
    KXU_GUARD("KxmGenericRUHListRelationHook::MoveMasterRelation", [&] { m_zMasterSide.Move(pPos, pRelation); });
}

void KxmGenericRUHListRelationHook::MoveSlaveRelation(KxmGenericRUHListRelation* pPos,
                                                      KxmGenericRUHListRelation* pRelation)
{
    KXU_GUARD("KxmGenericRUHListRelationHook::MoveSlaveRelation", [&] { m_zSlaveSide.Move(pPos, pRelation); });
}

bool KxmGenericRUHListRelationHook::RemoveAllMasterRelation()
{
    return KXU_GUARD("KxmGenericRUHListRelationHook::RemoveAllMasterRelation", [&] {
        ReleaseScope zScope;
        const bool bHad = !m_zMasterSide.IsEmpty();
        while (KxmGenericRUHListRelation* pRelation = m_zMasterSide.GetHead()) {
            delete pRelation;
        }
        return bHad;
    });
}

bool KxmGenericRUHListRelationHook::RemoveAllSlaveRelation()
{
    return KXU_GUARD("KxmGenericRUHListRelationHook::RemoveAllSlaveRelation", [&] {
        ReleaseScope zScope;
        const bool bHad = !m_zSlaveSide.IsEmpty();
        while (KxmGenericRUHListRelation* pRelation = m_zSlaveSide.GetHead()) {
            delete pRelation;
        }
        return bHad;
    });
}

bool KxmGenericRUHListRelationHook::RemoveAllRelation()
{
    RemoveAllMasterRelation();
    return RemoveAllSlaveRelation();
}

// ---- List ----

KxmGenericRUHList::KxmGenericRUHList(KxmElement* pOwnerElement) : m_pOwnerElement(pOwnerElement) {}

KxmGenericRUHList::~KxmGenericRUHList()
{
    KXU_GUARD_CLEAR("KxmGenericRUHList::~KxmGenericRUHList", "unexpected exception", [&] { RemoveAllRelation(); });
}

KxmSmartPtr<KxmElement> KxmGenericRUHList::GetOwnerElement() const
{
    return KxmSmartPtr<KxmElement>(m_pOwnerElement);
}

KxmGenericRUHListRelationHook* KxmGenericRUHList::FindPosToInsert(int32_t iCode) const
{
    for (KxmGenericRUHListRelationHook* pHook : *this) {
        if (pHook->GetMeaningCode() >= iCode) {
            return pHook;
        }
    }
    return nullptr;
}

KxmGenericRUHListRelationHook* KxmGenericRUHList::FindRelationHook(int32_t iCode) const
{
    KxmGenericRUHListRelationHook* pHook = FindPosToInsert(iCode);
    return pHook != nullptr && pHook->GetMeaningCode() == iCode ? pHook : nullptr;
}

KxmGenericRUHListRelationHook* KxmGenericRUHList::PrepareRelationHook(int32_t iCode)
{
    return KXU_GUARD("KxmGenericRUHList::PrepareRelationHook", [&] {
        KxmGenericRUHListRelationHook* pHook = FindRelationHook(iCode);
        if (pHook == nullptr) {
            std::unique_ptr<KxmGenericRUHListRelationHook> pzHook(new KxmGenericRUHListRelationHook(iCode));
            InsertBefore(FindPosToInsert(iCode), pzHook.get());
            pHook = pzHook.release();
        }
        return pHook;
    });
}

void KxmGenericRUHList::CleanHook(KxmGenericRUHListRelationHook* pHook)
{
    if (pHook != nullptr && pHook->GetMasterCount() == 0 && pHook->GetSlaveCount() == 0) {
        delete pHook;
    }
}

bool KxmGenericRUHList::HasRelations() const
{
    for (KxmGenericRUHListRelationHook* pHook : *this) {
        if (pHook->GetMasterCount() != 0 || pHook->GetSlaveCount() != 0)
            return true;
    }
    return false;
}

KxmGenericRUHListRelation* KxmGenericRUHList::MakeRelation(const KxmSmartPtr<KxmElement>& pzSlave, int32_t iCode,
                                                           bool bKeepsMaster, bool bKeepsSlave,
                                                           KxmGenericRUHListRelation* pMasterPos,
                                                           KxmGenericRUHListRelation* pSlavePos, bool bMoveMaster,
                                                           bool bMoveSlave)
{
    return KXU_GUARD("KxmGenericRUHList::MakeRelation", [&] {
        KxmElement* pSlave = pzSlave.Get();
        KXU_ASSERT(pSlave != NULL);
        KxmGenericRUHList* pSlaveList = pSlave->GetGenericRUHList();
        KxmGenericRUHListRelationHook* pMasterHook = PrepareRelationHook(iCode);
        KxmGenericRUHListRelationHook* pSlaveHook = pSlaveList->PrepareRelationHook(iCode);
        KxmGenericRUHListRelation* pRelation = pMasterHook->FindRelationInMaster(pSlaveHook);
        if (pRelation == nullptr) {
            // Deleting the relation on a failed link unlinks what was linked.
            std::unique_ptr<KxmGenericRUHListRelation> pzRelation(
                new KxmGenericRUHListRelation(bKeepsMaster, bKeepsSlave));
            pMasterHook->InsertMasterRelation(pMasterPos, pzRelation.get());
            pSlaveHook->InsertSlaveRelation(pSlavePos, pzRelation.get());
            return pzRelation.release();
        }
        if (bMoveMaster) {
            pMasterHook->MoveMasterRelation(pMasterPos, pRelation);
        }
        if (bMoveSlave) {
            pSlaveHook->MoveSlaveRelation(pSlavePos, pRelation);
        }
        return pRelation;
    });
}

KxmGenericRUHListRelation* KxmGenericRUHList::FindMasterRelation(const KxmSmartPtr<KxmElement>& pzSlave,
                                                                 int32_t iCode) const
{
    return KXU_GUARD("KxmGenericRUHList::FindMasterRelation", [&]() -> KxmGenericRUHListRelation* {
        KxmElement* pSlave = pzSlave.Get();
        KxmGenericRUHListRelationHook* pMasterHook = FindRelationHook(iCode);
        KxmGenericRUHList* pSlaveList = pSlave != nullptr ? pSlave->GetGenericRUHListPointer() : nullptr;
        KxmGenericRUHListRelationHook* pSlaveHook =
            pSlaveList != nullptr ? pSlaveList->FindRelationHook(iCode) : nullptr;
        if (pMasterHook == nullptr || pSlaveHook == nullptr) {
            return nullptr;
        }
        return pMasterHook->FindRelationInMaster(pSlaveHook);
    });
}

bool KxmGenericRUHList::RemoveRelation(const KxmSmartPtr<KxmElement>& pzSlave, int32_t iCode)
{
    return KXU_GUARD("KxmGenericRUHList::RemoveRelation", [&] {
        ReleaseScope zScope;
        KxmGenericRUHListRelation* pRelation = FindMasterRelation(pzSlave, iCode);
        if (pRelation == nullptr) {
            return false;
        }
        KxmGenericRUHListRelationHook* pMasterHook = pRelation->GetMasterHook();
        KxmGenericRUHListRelationHook* pSlaveHook = pRelation->GetSlaveHook();
        KxmGenericRUHList* pSlaveList = pzSlave->GetGenericRUHListPointer();
        delete pRelation;
        CleanHook(pMasterHook);
        pSlaveList->CleanHook(pSlaveHook);
        return true;
    });
}

bool KxmGenericRUHList::RemoveMasterRelationByMeaningCode(int32_t iCode)
{
    return KXU_GUARD("KxmGenericRUHList::RemoveMasterRelationByMeaningCode", [&] {
        ReleaseScope zScope;
        KxmGenericRUHListRelationHook* pHook = FindRelationHook(iCode);
        if (pHook == nullptr) {
            return false;
        }
        const bool bRemoved = pHook->RemoveAllMasterRelation();
        CleanHook(pHook);
        return bRemoved;
    });
}

bool KxmGenericRUHList::RemoveSlaveRelationByMeaningCode(int32_t iCode)
{
    return KXU_GUARD("KxmGenericRUHList::RemoveSlaveRelationByMeaningCode", [&] {
        ReleaseScope zScope;
        KxmGenericRUHListRelationHook* pHook = FindRelationHook(iCode);
        if (pHook == nullptr) {
            return false;
        }
        const bool bRemoved = pHook->RemoveAllSlaveRelation();
        CleanHook(pHook);
        return bRemoved;
    });
}

void KxmGenericRUHList::RemoveAllRelation()
{
    KXU_GUARD("KxmGenericRUHList::RemoveAllRelation", [&] {
        ReleaseScope zScope;
        while (KxmGenericRUHListRelationHook* pHook = GetHead()) {
            delete pHook;
        }
    });
}

KxmGenericRUHListRelation* KxmGenericRUHList::GetFirstMasterRelation(int32_t iCode) const
{
    KxmGenericRUHListRelationHook* pHook = FindRelationHook(iCode);
    return pHook != nullptr ? pHook->GetFirstMasterRelation() : nullptr;
}

KxmGenericRUHListRelation* KxmGenericRUHList::GetLastMasterRelation(int32_t iCode) const
{
    KxmGenericRUHListRelationHook* pHook = FindRelationHook(iCode);
    return pHook != nullptr ? pHook->GetLastMasterRelation() : nullptr;
}

KxmGenericRUHListRelation* KxmGenericRUHList::GetFirstSlaveRelation(int32_t iCode) const
{
    KxmGenericRUHListRelationHook* pHook = FindRelationHook(iCode);
    return pHook != nullptr ? pHook->GetFirstSlaveRelation() : nullptr;
}

KxmGenericRUHListRelation* KxmGenericRUHList::GetLastSlaveRelation(int32_t iCode) const
{
    KxmGenericRUHListRelationHook* pHook = FindRelationHook(iCode);
    return pHook != nullptr ? pHook->GetLastSlaveRelation() : nullptr;
}

KxmGenericRUHListRelation* KxmGenericRUHList::GetWholeLastMasterRelation() const
{
    KxmGenericRUHListRelationHook* pHook = GetTail();
    for (uint64_t i = 0; i < GetCount(); ++i, pHook = GetPrev(pHook)) {
        if (KxmGenericRUHListRelation* pRelation = pHook->GetLastMasterRelation()) {
            return pRelation;
        }
    }
    return nullptr;
}

KxmGenericRUHListRelation* KxmGenericRUHList::GetWholeLastSlaveRelation() const
{
    KxmGenericRUHListRelationHook* pHook = GetTail();
    for (uint64_t i = 0; i < GetCount(); ++i, pHook = GetPrev(pHook)) {
        if (KxmGenericRUHListRelation* pRelation = pHook->GetLastSlaveRelation()) {
            return pRelation;
        }
    }
    return nullptr;
}

uint64_t KxmGenericRUHList::GetListSize(int32_t iCode, bool bMaster, bool bSlave) const
{
    KxmGenericRUHListRelationHook* pHook = FindRelationHook(iCode);
    if (pHook == nullptr) {
        return 0;
    }
    return (bMaster ? pHook->GetMasterCount() : 0) + (bSlave ? pHook->GetSlaveCount() : 0);
}

uint64_t KxmGenericRUHList::GetWholeListSize(bool bMaster, bool bSlave) const
{
    uint64_t nCount = 0;
    for (KxmGenericRUHListRelationHook* pHook : *this) {
        nCount += (bMaster ? pHook->GetMasterCount() : 0) + (bSlave ? pHook->GetSlaveCount() : 0);
    }
    return nCount;
}

// --- archive form -------------------------------------------------------------

namespace {

enum : uint8_t { RECORD_KEEPS_MASTER = 1, RECORD_KEEPS_SLAVE = 2 };

// The nodes of a list in order; the list's own walk goes round its ring.
template <class L>
auto st_Nodes(const L& list) -> std::vector<decltype(list.GetHead())>
{
    std::vector<decltype(list.GetHead())> v;
    v.reserve(static_cast<size_t>(list.GetCount()));
    auto p = list.GetHead();
    for (uint64_t i = 0; i < list.GetCount(); ++i) {
        v.push_back(p);
        p = list.GetNext(p);
    }
    return v;
}

// Whether the undo history holds the element's header, so that a memento
// that names it finds a header that is still there.
bool st_IsHeldInHistory(const KxmElement* pElement)
{
    const KxmObjectHeader* pHeader = pElement->GetObjectHeader();
    return pHeader != nullptr && KxmHeaderManager::IsHeldHeader(pHeader);
}

// Whether the relation's end is this element or the object it replaces: a
// replay makes a changed object again on the old one's header and deletes
// the old one only after every relation was read, so until then the other
// end still links the old one, at the place the link had.
bool st_IsThisOrReplaced(const KxmElement* pEnd, const KxmElement* pThis)
{
    return pEnd != nullptr &&
           (pEnd == pThis || (pEnd->GetObjectHeader() != nullptr && pEnd->GetObjectHeader() == pThis->GetObjectHeader()));
}

// Memento reading: the relation of the code between the two ends is made
// anew at its old place on the other end's side; returns what followed it.
KxmGenericRUHListRelation* st_TakeOutOldRelation(KxmGenericRUHListRelationHook* pOtherHook, bool bOtherIsSlave,
                                                 const KxmElement* pThis)
{
    if (pOtherHook == nullptr)
        return nullptr;
    if (bOtherIsSlave) {
        const std::vector<KxmGenericRUHListRelation*> v = st_Nodes(pOtherHook->GetSlaveSide());
        for (size_t i = 0; i < v.size(); ++i) {
            if (st_IsThisOrReplaced(v[i]->GetMasterElementPointer(), pThis)) {
                KxmGenericRUHListRelation* pNext = i + 1 < v.size() ? v[i + 1] : nullptr;
                delete v[i];
                return pNext;
            }
        }
        return nullptr;
    }
    const std::vector<KxmGenericRUHListRelation*> v = st_Nodes(pOtherHook->GetMasterSide());
    for (size_t i = 0; i < v.size(); ++i) {
        if (st_IsThisOrReplaced(v[i]->GetSlaveElementPointer(), pThis)) {
            KxmGenericRUHListRelation* pNext = i + 1 < v.size() ? v[i + 1] : nullptr;
            delete v[i];
            return pNext;
        }
    }
    return nullptr;
}

} // namespace

void KxmGenericRUHList::StoreRelationRecord(KxmArchive& ar, const KxmGenericRUHListRelation* pRelation,
                                            KxmElement* pOther)
{
    uint8_t byFlags = 0;
    if (pRelation->IsKeepingMaster())
        byFlags |= RECORD_KEEPS_MASTER;
    if (pRelation->IsKeepingSlave())
        byFlags |= RECORD_KEEPS_SLAVE;
    // A memento finds the other end again by its header: an element that a
    // replay or a deletion has just taken out of its scope, and whose state
    // the undo history holds, comes back with the step, and so must the
    // link to it.
    bool bDropped =
        pOther == nullptr || (pOther->IsDeletedObject() && !(ar.IsMementoMode() && st_IsHeldInHistory(pOther)));
    if (!bDropped && !ar.IsMementoMode()) {
        KxmSmartPtr<KxmElement> pzMaster = pRelation->GetMasterElement();
        KxmSmartPtr<KxmElement> pzSlave = pRelation->GetSlaveElement();
        bDropped = !pzMaster->GetObjectPlugin()->OnCanLinkToGenericRUHList(pzMaster, pzSlave);
    }
    if (bDropped) {
        ar.WriteByte(0);
        ar.WriteReferenceTag(0);
        return;
    }
    ar.WriteByte(byFlags);
    // An element without a record in this archive is written as null.
    if (!ar.TryToWriteXmObject(KxmSmartPtr<KxmObject>(pOther)))
        ar.WriteReferenceTag(0);
}

void KxmGenericRUHList::Serialize(KxmArchive& ar)
{
    KXU_GUARD("KxmGenericRUHList::Serialize", [&] {
        KxmSmartPtr<KxmElement> pzOwner = GetOwnerElement();
        if (ar.IsStoring()) {
            if (ar.IsSerializeContentsPhase()) {
                for (KxmGenericRUHListRelationHook* pHook : st_Nodes(*this)) {
                    for (KxmGenericRUHListRelation* p : st_Nodes(pHook->GetMasterSide())) {
                        if (p->IsKeepingSlave())
                            ar << p->GetSlaveElement();
                    }
                    for (KxmGenericRUHListRelation* p : st_Nodes(pHook->GetSlaveSide())) {
                        if (p->IsKeepingMaster())
                            ar << p->GetMasterElement();
                    }
                }
                return;
            }
            // A hook emptied by the removal of its relations (an attribute
            // deleted by its partner's side) is not written, so that the
            // archive is the one written before the relations were made.
            std::vector<KxmGenericRUHListRelationHook*> vHook;
            for (KxmGenericRUHListRelationHook* pHook : st_Nodes(*this)) {
                if (pHook->GetMasterCount() != 0 || pHook->GetSlaveCount() != 0)
                    vHook.push_back(pHook);
            }
            KXU_ASSERT(vHook.size() <= 0xFFFFFFFFu);
            ar.WriteCompactUInt32(static_cast<uint32_t>(vHook.size()));
            for (KxmGenericRUHListRelationHook* pHook : vHook) {
                ar.WriteMeaningCode(pHook->GetMeaningCode());
                const KxmGenericRUHListMasterSide& zMasters = pHook->GetMasterSide();
                KXU_ASSERT(zMasters.GetCount() <= 0xFFFFFFFFu);
                ar.WriteCompactUInt32(static_cast<uint32_t>(zMasters.GetCount()));
                for (KxmGenericRUHListRelation* p : st_Nodes(zMasters))
                    StoreRelationRecord(ar, p, p->GetSlaveElementPointer());
                const KxmGenericRUHListSlaveSide& zSlaves = pHook->GetSlaveSide();
                KXU_ASSERT(zSlaves.GetCount() <= 0xFFFFFFFFu);
                ar.WriteCompactUInt32(static_cast<uint32_t>(zSlaves.GetCount()));
                for (KxmGenericRUHListRelation* p : st_Nodes(zSlaves))
                    StoreRelationRecord(ar, p, p->GetMasterElementPointer());
            }
            return;
        }

        if (ar.IsSerializeContentsPhase())
            return;
        const bool bMemento = ar.IsMementoMode();
        const uint32_t nHooks = ar.ReadCompactUInt32();
        // A hook takes three bytes at least, a relation record two.
        ar.CheckRemaining(nHooks, 3);
        for (uint32_t h = 0; h < nHooks; ++h) {
            const int32_t iCode = ar.ReadMeaningCode();
            for (int iSide = 0; iSide < 2; ++iSide) {
                const bool bMasterSide = iSide == 0;
                const uint32_t nRecords = ar.ReadCompactUInt32();
                ar.CheckRemaining(nRecords, 2);
                for (uint32_t r = 0; r < nRecords; ++r) {
                    const uint8_t byFlags = ar.ReadByte();
                    KxmSmartPtr<KxmElement> pzOther;
                    ar >> pzOther;
                    if (pzOther.IsNull())
                        continue;
                    const bool bKeepsMaster = (byFlags & RECORD_KEEPS_MASTER) != 0;
                    const bool bKeepsSlave = (byFlags & RECORD_KEEPS_SLAVE) != 0;
                    KxmGenericRUHList* pOtherList = pzOther->GetGenericRUHList();
                    KxmGenericRUHListRelation* pPos = nullptr;
                    if (bMasterSide) {
                        if (bMemento)
                            pPos = st_TakeOutOldRelation(pOtherList->FindRelationHook(iCode), true, m_pOwnerElement);
                        MakeRelation(pzOther, iCode, bKeepsMaster, bKeepsSlave, nullptr, pPos, true, pPos != nullptr);
                    } else {
                        if (bMemento)
                            pPos = st_TakeOutOldRelation(pOtherList->FindRelationHook(iCode), false, m_pOwnerElement);
                        pOtherList->MakeRelation(pzOwner, iCode, bKeepsMaster, bKeepsSlave, pPos, nullptr,
                                                 pPos != nullptr, true);
                    }
                }
            }
        }
    });
}

KxmGenericRUHListRelation* KxmGenericRUHListRelation::FromHeadInfoForVuqInternalUse(uint8_t* pHead)
{
    static const std::ptrdiff_t s_nOffset = [] {
        const KxmGenericRUHListRelation zProbe(false, false);
        return reinterpret_cast<const char*>(&zProbe.m_eTypeSelf) - reinterpret_cast<const char*>(&zProbe);
    }();
    return pHead == nullptr ? nullptr : reinterpret_cast<KxmGenericRUHListRelation*>(reinterpret_cast<char*>(pHead) - s_nOffset);
}

} // namespace mox
