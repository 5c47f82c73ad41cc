/*
 * Keeps two lists of error records, main and cached, in an element that hangs from the element it
 * reports on. AttachTo makes the generic relation with the owner as master; FindInstanceFor
 * follows it from owner to container, and GetElementOwnerScope follows it back. The lists hold raw
 * pointers that the container owns from the moment a record is added until it is cleared, deleted
 * or destroyed. Copying and transforming treat both lists alike, but the cached one can be dropped
 * on its own. The runtime classes have to be registered in a session's class table through the
 * function at the end.
 */
#include "vuq_qox3/KelLogEntityContainer.h"

#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/KutLibInfo.h"

namespace vuq {

using mox::KxmElement;
using mox::KxmElementMap;
using mox::KxmElementOwnerScope;
using mox::KxmGenericRUHList;
using mox::KxmGenericRUHListRelation;
using mox::KxmSmartPtr;

// The kernel's classes are written with the kernel library's identity.
#define KEL_IMPLEMENT_RUNTIME_CLASS(cls, basecls, pfncreate)                                                   \
    KXM_IMPLEMENT_RUNTIME_CLASS_EX(cls, basecls, GetVuqSchema(), GetVuqLibraryName(), GetVuqLibraryVersion(),  \
                                   &KutLibInfoUtil::GetSchemaFromLibInfoTable, (pfncreate))

// The common base is registered without a creation function; the two derived classes below each
// pass their own.
KEL_IMPLEMENT_RUNTIME_CLASS(KelLogEntityContainer, KxmElement, nullptr)

::mox::KxmObjectBase* KelDefaultLogEntityContainer::CreateThisObject()
{
    return new KelDefaultLogEntityContainer;
}
KEL_IMPLEMENT_RUNTIME_CLASS(KelDefaultLogEntityContainer, KelLogEntityContainer,
                            &KelDefaultLogEntityContainer::CreateThisObject)

::mox::KxmObjectBase* KelCompRepLogEntityContainer::CreateThisObject()
{
    return new KelCompRepLogEntityContainer;
}
KEL_IMPLEMENT_RUNTIME_CLASS(KelCompRepLogEntityContainer, KelLogEntityContainer,
                            &KelCompRepLogEntityContainer::CreateThisObject)

namespace {

// One key serves both directions, so the lookups from the owner and from the container find the
// relation that AttachTo made.
const char* const s_acRelationKey = "$LogEntityContainer";

// Clearing the list after the deletes makes a repeated call harmless. That happens regularly:
// OnDeleteElement empties the lists and the destructor goes over them again.
void st_DeleteAll(KelLogEntityContainer::ErrorInfoList& vpzList)
{
    for (KelErrorInfoBase* pzInfo : vpzList)
        delete pzInfo;
    vpzList.clear();
}

} // namespace

KelLogEntityContainer::~KelLogEntityContainer()
{
    st_DeleteAll(m_vpzErrorInfo);
    st_DeleteAll(m_vpzCacheErrorInfo);
}

KelDefaultLogEntityContainer::~KelDefaultLogEntityContainer() = default;

KelCompRepLogEntityContainer::~KelCompRepLogEntityContainer()
{
    // The call names its class because a virtual call in a destructor does not reach further
    // derived classes anyway. The base destructor then finds the cached list empty and deletes
    // only the main records.
    KXU_GUARD_CLEAR("KelCompRepLogEntityContainer::~KelCompRepLogEntityContainer", "",
                    [&] { KelCompRepLogEntityContainer::OnClearCacheLogEntities(); });
}

// The code is obtained from the given element, so a lookup has to pass the element whose relation
// list it searches.
int32_t KelLogEntityContainer::GetRelationMeaningCode(KxmElement* pzElement)
{
    KXU_ASSERT(pzElement != nullptr);
    return pzElement->PrepareGruhMeaningCode(s_acRelationKey);
}

KxmSmartPtr<KelLogEntityContainer> KelLogEntityContainer::FindInstanceFor(const KxmSmartPtr<KxmElement>& pzOwner)
{
    return KXU_GUARD("KelLogEntityContainer::FindInstanceFor", [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        KxmSmartPtr<KelLogEntityContainer> pzContainer;
        KxmGenericRUHList* pList = pzOwner->GetGenericRUHListPointer();
        // An element without a relation list has no container; this is an ordinary null result,
        // not an error.
        if (pList == nullptr)
            return pzContainer;
        // Only the first related element counts.
        KxmGenericRUHListRelation* pRelation = pList->GetFirstMasterRelation(GetRelationMeaningCode(pzOwner.Get()));
        if (pRelation != nullptr)
            pRelation->GetSlaveElement().DynamicCast(pzContainer);
        return pzContainer;
    });
}

// This does not look for a container that is already attached. As FindInstanceFor reads only the
// first relation, a caller should ask it first and attach only when it returns null.
void KelLogEntityContainer::AttachTo(const KxmSmartPtr<KelLogEntityContainer>& pzContainer,
                                     const KxmSmartPtr<KxmElement>& pzOwner)
{
    KXU_GUARD("KelLogEntityContainer::AttachTo", [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        KXU_ASSERT(!pzContainer.IsNull());
        // The owner keeps its container alive.
        pzOwner->AddGruhPair(pzContainer, GetRelationMeaningCode(pzOwner.Get()), 0, true);
    });
}

// The records are cloned one by one and each clone passes to the destination, so the two
// containers never share a record. The element map goes to each record's own copy method, and null
// is handed on as it is.
void KelLogEntityContainer::CopyErrorInfoFrom(const KxmSmartPtr<KelLogEntityContainer>& pzDestination,
                                              const KxmSmartPtr<KelLogEntityContainer>& pzSource,
                                              KxmElementMap* pzElementMap)
{
    KXU_GUARD("KelLogEntityContainer::CopyErrorInfoFrom", [&] {
        KXU_ASSERT(!pzDestination.IsNull());
        KXU_ASSERT(!pzSource.IsNull());
        // Copied first, so that a container copied into itself stops at the
        // records it had.
        ErrorInfoList vpzMain;
        ErrorInfoList vpzCache;
        // These lists receive the pointers only. The source still owns the records, so nothing is
        // deleted when the local lists go. Looping over the member list instead would break on a
        // self copy, because push_back may move the storage being read.
        pzSource->GetAllErrorInfo(&vpzMain);
        pzSource->GetAllCacheErrorInfo(&vpzCache);
        for (const KelErrorInfoBase* pzInfo : vpzMain)
            pzDestination->AddErrorInfo(pzInfo->CopyErrorInfo(pzElementMap));
        // Cached records go to the cached list again, so clearing the destination's cache still
        // drops them.
        for (const KelErrorInfoBase* pzInfo : vpzCache)
            pzDestination->AddCacheErrorInfo(pzInfo->CopyErrorInfo(pzElementMap));
    });
}

// The records are changed in place, so pointers fetched earlier stay valid and show the new
// values. A second call transforms the already transformed records once more.
void KelLogEntityContainer::Transform(const KxmSmartPtr<KelLogEntityContainer>& pzContainer, double dZeroTol,
                                      const double* adMatrix)
{
    KXU_GUARD("KelLogEntityContainer::Transform", [&] {
        KXU_ASSERT(!pzContainer.IsNull());
        for (KelErrorInfoBase* pzInfo : pzContainer->m_vpzErrorInfo)
            pzInfo->TransformErrorInfo(dZeroTol, adMatrix);
        for (KelErrorInfoBase* pzInfo : pzContainer->m_vpzCacheErrorInfo)
            pzInfo->TransformErrorInfo(dZeroTol, adMatrix);
    });
}

void KelLogEntityContainer::AddErrorInfo(KelErrorInfoBase* pzLogEntity)
{
    KXU_GUARD("KelLogEntityContainer::AddErrorInfo", [&] {
        // Null is refused on entry, which is why the loops for copying and transforming can call
        // each record without a test.
        KXU_ASSERT(pzLogEntity != 0);
        m_vpzErrorInfo.push_back(pzLogEntity);
    });
}

// Takes ownership just like AddErrorInfo. A record must go into one list only and only once, as
// each entry is deleted separately.
void KelLogEntityContainer::AddCacheErrorInfo(KelErrorInfoBase* pzLogEntity)
{
    KXU_GUARD("KelLogEntityContainer::AddCacheErrorInfo", [&] {
        KXU_ASSERT(pzLogEntity != 0);
        m_vpzCacheErrorInfo.push_back(pzLogEntity);
    });
}

// Replaces whatever the output held. The caller must not delete the records, and the pointers
// dangle once the container clears its list or is destroyed.
void KelLogEntityContainer::GetAllErrorInfo(ErrorInfoList* pvpzLogEntity) const
{
    KXU_GUARD("KelLogEntityContainer::GetAllErrorInfo", [&] {
        KXU_ASSERT(pvpzLogEntity != 0);
        *pvpzLogEntity = m_vpzErrorInfo;
    });
}

void KelLogEntityContainer::GetAllCacheErrorInfo(ErrorInfoList* pvpzLogEntity) const
{
    KXU_GUARD("KelLogEntityContainer::GetAllCacheErrorInfo", [&] {
        KXU_ASSERT(pvpzLogEntity != 0);
        *pvpzLogEntity = m_vpzCacheErrorInfo;
    });
}

// Deletes the records, so pointers obtained through GetAllErrorInfo must not be used afterwards.
void KelLogEntityContainer::ClearErrorInfo()
{
    st_DeleteAll(m_vpzErrorInfo);
}

void KelLogEntityContainer::ClearCacheErrorInfo()
{
    st_DeleteAll(m_vpzCacheErrorInfo);
}

// Walks the relation backwards, with this container as slave, and returns the scope that its
// master reports. Not yet attached, it has no such relation and the result is null.
KxmSmartPtr<KxmElementOwnerScope> KelLogEntityContainer::GetElementOwnerScope() const
{
    return KXU_GUARD("KelLogEntityContainer::GetElementOwnerScope", [&] {
        KxmSmartPtr<KxmElementOwnerScope> pzScope;
        KxmGenericRUHList* pList = GetGenericRUHListPointer();
        if (pList == nullptr)
            return pzScope;
        // The meaning code is asked from a non-const element, while this method is const.
        KxmElement* pzSelf = const_cast<KelLogEntityContainer*>(this);
        KxmGenericRUHListRelation* pRelation = pList->GetFirstSlaveRelation(GetRelationMeaningCode(pzSelf));
        if (pRelation == nullptr)
            return pzScope;
        const KxmSmartPtr<KxmElement> pzOwner = pRelation->GetMasterElement();
        if (!pzOwner.IsNull())
            pzScope = pzOwner->GetElementOwnerScope();
        return pzScope;
    });
}

// The records go first and the element's own deletion last. The container object may live on while
// someone still refers to it, but its records are gone by then.
void KelLogEntityContainer::OnDeleteElement()
{
    KXU_GUARD("KelLogEntityContainer::OnDeleteElement", [&] {
        ClearErrorInfo();
        // Goes through the virtual method so that a derived class can drop further cached entries
        // of its own.
        OnClearCacheLogEntities();
        KxmElement::OnDeleteElement();
    });
}

void KelLogEntityContainer::OnClearCacheLogEntities()
{
    ClearCacheErrorInfo();
}

void ax_RegisterLogEntityContainerClasses(mox::KxmRuntimeClassTablePtr pzTable)
{
    KXU_GUARD("ax_RegisterLogEntityContainerClasses", [&] {
        // Checked first, so with a null table no class is added.
        KXU_ASSERT(!pzTable.IsNull());
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KelLogEntityContainer));
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KelDefaultLogEntityContainer));
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KelCompRepLogEntityContainer));
    });
}

} // namespace vuq
