/*
 * Keeps error records and sets of entity numbers in a container element that is linked to the
 * element it describes. AttachTo makes the link with the owner as master, and FindInstanceFor and
 * GetElementOwnerScope follow it in opposite directions under the same key. The error records are
 * plain pointers owned by the list they stand in: copying makes new ones, immigrating hands them
 * over, clearing deletes them. The cache list can be dropped separately from the main one, and the
 * comp-rep container drops two further lists along with it.
 */
#include "vuq_qox3/xml/KelLogEntityContainer.h"

#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/KutLibInfo.h"

#include <algorithm>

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

// Registered without a create function, unlike the two derived classes, which can be made from
// their class records.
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

// Both directions of the link are looked up under this key, so a different text on one side would
// leave containers unfindable.
const char* const s_acRelationKey = "$LogEntityContainer";

// Deletes what the list owns and empties it; an entity that fails to go
// does not keep the others.
template <class List>
void st_DeleteAll(List& vpzList)
{
    List vpzGoing;
    // The list is already empty when the destructors run, so no deleted pointer can be reached
    // through it. A pointer held twice would be deleted twice: a record may stand in one list
    // only, and only once.
    vpzGoing.swap(vpzList);
    for (auto* pzEntity : vpzGoing)
        delete pzEntity;
}

} // namespace

KelLogEntityContainer::~KelLogEntityContainer()
{
    st_DeleteAll(m_vpzErrorInfo);
    st_DeleteAll(m_vpzCacheErrorInfo);
    // The number sets are held by smart pointers, so this only gives up the container's references
    // and does not delete sets that others still hold.
    m_vpzEntityNumberSet.clear();
}

KelDefaultLogEntityContainer::~KelDefaultLogEntityContainer() = default;

KelCompRepLogEntityContainer::~KelCompRepLogEntityContainer()
{
    // The two lists of this class must be emptied here, because the base destructor runs after
    // they are gone and knows only the error records. It then finds the cache list already empty.
    // The call names its class, as a destructor does not reach overrides of derived classes.
    KXU_GUARD_CLEAR("KelCompRepLogEntityContainer::~KelCompRepLogEntityContainer", "",
                    [&] { KelCompRepLogEntityContainer::OnClearCacheLogEntities(); });
}

KelApplicationLogEntity::~KelApplicationLogEntity() = default;

KelErrorInfoBase::~KelErrorInfoBase() = default;

int32_t KelLogEntityContainer::ErrorInfoList::GetRelatedErrorInfo(const KxmSmartPtr<KxmElement>& pzElement,
                                                                  ErrorInfoList* pvpzRelated) const
{
    return KXU_GUARD("KelLogEntityContainer::ErrorInfoList::GetRelatedErrorInfo", [&] {
        // A deleted element is as good as none.
        if (pzElement.IsNull() || pzElement->IsDeletedObject())
            KXU_THROW("!pzElement.IsNull()");
        // Collected in a local list first, so the caller's list stays as it was if a record
        // throws. On success its former content is replaced, and the pointers in it still belong
        // to the container.
        ErrorInfoList vpzFound;
        for (KelErrorInfoBase* pzInfo : *this) {
            if (pzInfo->IsRelatedTo(pzElement))
                vpzFound.push_back(pzInfo);
        }
        const int32_t nFound = static_cast<int32_t>(vpzFound.size());
        // Without a list the call only counts.
        if (pvpzRelated != nullptr)
            pvpzRelated->swap(vpzFound);
        return nFound;
    });
}

// The code is asked from the element itself, so each end of the link uses its own element to get
// it.
int32_t KelLogEntityContainer::GetRelationMeaningCode(KxmElement* pzElement)
{
    KXU_ASSERT(pzElement != nullptr);
    return pzElement->PrepareGruhMeaningCode(s_acRelationKey);
}

KxmSmartPtr<KelLogEntityContainer> KelLogEntityContainer::FindInstanceFor(const KxmSmartPtr<KxmElement>& pzOwner)
{
    return KXU_GUARD("KelLogEntityContainer::FindInstanceFor", [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        // Stays null when the owner has no relation list or no relation under the key; having no
        // container is not an error.
        KxmSmartPtr<KelLogEntityContainer> pzContainer;
        KxmGenericRUHList* pList = pzOwner->GetGenericRUHListPointer();
        if (pList == nullptr)
            return pzContainer;
        // Only the first related element counts.
        KxmGenericRUHListRelation* pRelation = pList->GetFirstMasterRelation(GetRelationMeaningCode(pzOwner.Get()));
        if (pRelation != nullptr)
            pRelation->GetSlaveElement().DynamicCast(pzContainer);
        return pzContainer;
    });
}

void KelLogEntityContainer::AttachTo(const KxmSmartPtr<KelLogEntityContainer>& pzContainer,
                                     const KxmSmartPtr<KxmElement>& pzOwner)
{
    // The owner becomes the master and the container the slave, which is the direction the two
    // lookups rely on.
    KXU_GUARD("KelLogEntityContainer::AttachTo", [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        KXU_ASSERT(!pzContainer.IsNull());
        // The owner keeps its container alive. A refused link would leave the
        // container hanging from nothing.
        if (pzOwner->AddGruhPair(pzContainer, GetRelationMeaningCode(pzOwner.Get()), 0, true) == nullptr)
            throw KxuRuntimeErrorWithMsg("AddGruhPair", __FILE__, __LINE__);
    });
}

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
        // These lists hold the same pointers as the source, not new records. With three records
        // and the same container on both sides, the loop below makes three copies and ends with
        // six; walking the live list would meet its own additions.
        pzSource->GetAllErrorInfo(&vpzMain);
        pzSource->GetAllCacheErrorInfo(&vpzCache);
        // Each copy belongs to the destination from here on. The source keeps its records, and
        // main and cache records stay apart.
        for (const KelErrorInfoBase* pzInfo : vpzMain)
            pzDestination->AddErrorInfo(pzInfo->CopyErrorInfo(pzElementMap));
        for (const KelErrorInfoBase* pzInfo : vpzCache)
            pzDestination->AddCacheErrorInfo(pzInfo->CopyErrorInfo(pzElementMap));
    });
}

void KelLogEntityContainer::Transform(const KxmSmartPtr<KelLogEntityContainer>& pzContainer, double dZeroTol,
                                      const double* adMatrix)
{
    KXU_GUARD("KelLogEntityContainer::Transform", [&] {
        KXU_ASSERT(!pzContainer.IsNull());
        // The records are changed in place, and both lists are covered so that cached records move
        // with the model too.
        for (KelErrorInfoBase* pzInfo : pzContainer->m_vpzErrorInfo)
            pzInfo->TransformErrorInfo(dZeroTol, adMatrix);
        for (KelErrorInfoBase* pzInfo : pzContainer->m_vpzCacheErrorInfo)
            pzInfo->TransformErrorInfo(dZeroTol, adMatrix);
    });
}

void KelLogEntityContainer::AddErrorInfo(KelErrorInfoBase* pzLogEntity)
{
    KXU_GUARD("KelLogEntityContainer::AddErrorInfo", [&] {
        KXU_ASSERT(pzLogEntity != 0);
        // The container owns the record from now on and deletes it when it is cleared or
        // destroyed; the caller must not delete it or add it again.
        m_vpzErrorInfo.push_back(pzLogEntity);
    });
}

void KelLogEntityContainer::AddCacheErrorInfo(KelErrorInfoBase* pzLogEntity)
{
    KXU_GUARD("KelLogEntityContainer::AddCacheErrorInfo", [&] {
        KXU_ASSERT(pzLogEntity != 0);
        // Owned in the same way, but dropped earlier: OnClearCacheLogEntities deletes these and
        // leaves the main records.
        m_vpzCacheErrorInfo.push_back(pzLogEntity);
    });
}

void KelLogEntityContainer::GetAllErrorInfo(ErrorInfoList* pvpzLogEntity) const
{
    KXU_GUARD("KelLogEntityContainer::GetAllErrorInfo", [&] {
        // The list receives pointers only. They become invalid once the container is cleared, so
        // they must not be kept beyond that.
        KXU_ASSERT(pvpzLogEntity != 0);
        *pvpzLogEntity = m_vpzErrorInfo;
    });
}

void KelLogEntityContainer::GetAllCacheErrorInfo(ErrorInfoList* pvpzLogEntity) const
{
    KXU_GUARD("KelLogEntityContainer::GetAllCacheErrorInfo", [&] {
        // The same holds here, and sooner, as the cache may be cleared on its own.
        KXU_ASSERT(pvpzLogEntity != 0);
        *pvpzLogEntity = m_vpzCacheErrorInfo;
    });
}

void KelLogEntityContainer::ClearErrorInfo()
{
    // Deletes the main records only; cached ones need ClearCacheErrorInfo.
    KXU_GUARD("KelLogEntityContainer::ClearErrorInfo", [&] { st_DeleteAll(m_vpzErrorInfo); });
}

void KelLogEntityContainer::ClearCacheErrorInfo()
{
    KXU_GUARD("KelLogEntityContainer::ClearCacheErrorInfo", [&] { st_DeleteAll(m_vpzCacheErrorInfo); });
}

void KelLogEntityContainer::ImmigrateErrorInfoFrom(const KxmSmartPtr<KelLogEntityContainer>& pzSource,
                                                   ErrorInfoList* pvpzMoved, ErrorInfoList* pvpzMovedCache)
{
    KXU_GUARD("KelLogEntityContainer::ImmigrateErrorInfoFrom", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        // From a container into itself nothing moves.
        if (pzSource.Get() == this)
            return;
        const auto fnMove = [](ErrorInfoList& vpzFrom, ErrorInfoList& vpzTo, ErrorInfoList* pvpzMovedOut) {
            // Room is made first, so that adding the pointers cannot fail halfway. Up to that
            // point the source still owns everything.
            vpzTo.reserve(vpzTo.size() + vpzFrom.size());
            // Appended to what the caller's list already holds; it learns which records moved but
            // does not own them.
            if (pvpzMovedOut != nullptr)
                pvpzMovedOut->insert(pvpzMovedOut->end(), vpzFrom.begin(), vpzFrom.end());
            vpzTo.insert(vpzTo.end(), vpzFrom.begin(), vpzFrom.end());
            // Only the pointers are dropped here. Deleting the records would destroy what the
            // target has just taken over. With two records here and three in the source, the
            // target ends with five and the source with none.
            vpzFrom.clear();
        };
        fnMove(pzSource->m_vpzErrorInfo, m_vpzErrorInfo, pvpzMoved);
        fnMove(pzSource->m_vpzCacheErrorInfo, m_vpzCacheErrorInfo, pvpzMovedCache);
    });
}

void KelLogEntityContainer::RecordErrorInfoEntityData()
{
    KXU_GUARD("KelLogEntityContainer::RecordErrorInfoEntityData", [&] {
        // Must run while the named elements still exist with their present numbers, since the
        // records take their data from them.
        for (KelErrorInfoBase* pzInfo : m_vpzErrorInfo)
            pzInfo->RecordEntityData();
        for (KelErrorInfoBase* pzInfo : m_vpzCacheErrorInfo)
            pzInfo->RecordEntityData();
    });
}

KelEntityNumberSetPtr KelLogEntityContainer::FindFirstEntityNumberSet(int32_t iSetType) const
{
    return KXU_GUARD("KelLogEntityContainer::FindFirstEntityNumberSet", [&] {
        // The order of the list decides between several sets of one type. Null entries are passed
        // over, and a null result means that no set has the type.
        for (const KelEntityNumberSetPtr& pzSet : m_vpzEntityNumberSet) {
            if (!pzSet.IsNull() && pzSet->GetSetType() == iSetType)
                return pzSet;
        }
        return KelEntityNumberSetPtr();
    });
}

void KelLogEntityContainer::EraseEntityNumberSet(int32_t iSetType)
{
    KXU_GUARD("KelLogEntityContainer::EraseEntityNumberSet", [&] {
        // A copy of the pointer, not a reference into the list: the removal shifts the entries,
        // and the copy keeps the value it compares with.
        const KelEntityNumberSetPtr pzSet = FindFirstEntityNumberSet(iSetType);
        if (pzSet.IsNull())
            return;
        // Removes every entry that points to this one set. A different set of the same type stays
        // and becomes the first one found.
        m_vpzEntityNumberSet.erase(std::remove(m_vpzEntityNumberSet.begin(), m_vpzEntityNumberSet.end(), pzSet),
                                   m_vpzEntityNumberSet.end());
    });
}

int32_t KelLogEntityContainer::GetAllEntityNumberSet(EntityNumberSetList* pvpzSets) const
{
    return KXU_GUARD("KelLogEntityContainer::GetAllEntityNumberSet", [&] {
        // The count is returned with or without a list, and the container's own list is not
        // assigned to itself.
        if (pvpzSets != nullptr && pvpzSets != &m_vpzEntityNumberSet)
            *pvpzSets = m_vpzEntityNumberSet;
        return static_cast<int32_t>(m_vpzEntityNumberSet.size());
    });
}

void KelLogEntityContainer::SerializeContents(mox::KxmArchive& ar)
{
    // Only the base class part goes through the archive here; the records and number sets are not
    // passed to it.
    KXU_GUARD("KelLogEntityContainer::SerializeContents", [&] { KxmElement::SerializeContents(ar); });
}

KxmSmartPtr<KxmElementOwnerScope> KelLogEntityContainer::GetElementOwnerScope() const
{
    return KXU_GUARD("KelLogEntityContainer::GetElementOwnerScope", [&] {
        // The container takes its scope from its owner, so the result is null until AttachTo has
        // linked it.
        KxmSmartPtr<KxmElementOwnerScope> pzScope;
        KxmGenericRUHList* pList = GetGenericRUHListPointer();
        if (pList == nullptr)
            return pzScope;
        // The relation code is asked through a non-const element, which this const method has to
        // supply by a cast.
        KxmElement* pzSelf = const_cast<KelLogEntityContainer*>(this);
        // Here the container is the slave end, so the lookup runs the opposite way to the one in
        // FindInstanceFor.
        KxmGenericRUHListRelation* pRelation = pList->GetFirstSlaveRelation(GetRelationMeaningCode(pzSelf));
        if (pRelation == nullptr)
            return pzScope;
        const KxmSmartPtr<KxmElement> pzOwner = pRelation->GetMasterElement();
        if (!pzOwner.IsNull())
            pzScope = pzOwner->GetElementOwnerScope();
        return pzScope;
    });
}

void KelLogEntityContainer::OnDeleteElement()
{
    KXU_GUARD("KelLogEntityContainer::OnDeleteElement", [&] {
        ClearErrorInfo();
        // A virtual call, so a comp-rep container also drops its mass-property and application
        // entities. The base class comes last, after the records are gone.
        OnClearCacheLogEntities();
        KxmElement::OnDeleteElement();
    });
}

void KelLogEntityContainer::OnClearCacheLogEntities()
{
    // The default covers the cached error records only; derived containers with more temporary
    // lists extend it.
    KXU_GUARD("KelLogEntityContainer::OnClearCacheLogEntities", [&] { ClearCacheErrorInfo(); });
}

void KelCompRepLogEntityContainer::AddMassPropertyLogEntity(KelApplicationLogEntity* pzLogEntity)
{
    KXU_GUARD("KelCompRepLogEntityContainer::AddMassPropertyLogEntity", [&] {
        KXU_ASSERT(pzLogEntity != 0);
        // The entity is owned by this list and lives until the next clearing of the cache or of
        // these two lists.
        m_vpzMassPropertyLogEntity.push_back(pzLogEntity);
    });
}

void KelCompRepLogEntityContainer::AddApplicationLogEntity(KelApplicationLogEntity* pzLogEntity)
{
    KXU_GUARD("KelCompRepLogEntityContainer::AddApplicationLogEntity", [&] {
        KXU_ASSERT(pzLogEntity != 0);
        // Ownership passes here in the same way, but the two kinds are kept apart so that each can
        // be fetched alone.
        m_vpzApplicationLogEntity.push_back(pzLogEntity);
    });
}

void KelCompRepLogEntityContainer::GetMassPropertyLogEntityList(LogEntityList* pvpzLogEntity) const
{
    KXU_GUARD("KelCompRepLogEntityContainer::GetMassPropertyLogEntityList", [&] {
        // Pointers only; the entities stay with the container and end with the next clearing.
        KXU_ASSERT(pvpzLogEntity != 0);
        *pvpzLogEntity = m_vpzMassPropertyLogEntity;
    });
}

void KelCompRepLogEntityContainer::GetApplicationLogEntityList(LogEntityList* pvpzLogEntity) const
{
    KXU_GUARD("KelCompRepLogEntityContainer::GetApplicationLogEntityList", [&] {
        // The former content of the caller's list is replaced, without deleting what it pointed
        // to.
        KXU_ASSERT(pvpzLogEntity != 0);
        *pvpzLogEntity = m_vpzApplicationLogEntity;
    });
}

void KelCompRepLogEntityContainer::ClearMassPropertyAndApplicationLogEntities()
{
    KXU_GUARD("KelCompRepLogEntityContainer::ClearMassPropertyAndApplicationLogEntities", [&] {
        // Leaves the cached error records alone, which is the difference from
        // OnClearCacheLogEntities.
        st_DeleteAll(m_vpzMassPropertyLogEntity);
        st_DeleteAll(m_vpzApplicationLogEntity);
    });
}

void KelCompRepLogEntityContainer::OnClearCacheLogEntities()
{
    KXU_GUARD("KelCompRepLogEntityContainer::ClearCacheLogEntities", [&] {
        st_DeleteAll(m_vpzMassPropertyLogEntity);
        st_DeleteAll(m_vpzApplicationLogEntity);
        // The override does not call the base version, so it has to clear the cached error records
        // itself.
        ClearCacheErrorInfo();
    });
}

void ax_RegisterLogEntityContainerClasses(mox::KxmRuntimeClassTablePtr pzTable)
{
    KXU_GUARD("ax_RegisterLogEntityContainerClasses", [&] {
        KXU_ASSERT(!pzTable.IsNull());
        // The base class is entered as well, although no object can be created from its record.
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KelLogEntityContainer));
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KelDefaultLogEntityContainer));
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KelCompRepLogEntityContainer));
    });
}

} // namespace vuq
