// Log entity containers: per element owner, the error information that
// checks, healing and conversions record about it, and the entity-number
// sets of the processing log; a comp rep's container also holds its
// mass-property and application log entities. A container is an element
// that hangs from its owner (master) through the generic relation
// "$LogEntityContainer"; an owner has at most one. The container owns its
// records and entities; none of them is archived with it.
#ifndef KEL_LOG_ENTITY_CONTAINER_H
#define KEL_LOG_ENTITY_CONTAINER_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "vuq_qox3/xml/KelApplicationLogEntity.h"
#include "vuq_qox3/xml/KelEntityNumberSet.h"
#include "vuq_qox3/xml/KelErrorInfoBase.h"

#include <cstdint>
#include <vector>

namespace mox {
class KxmElementMap;
}

namespace vuq {

class KelLogEntityContainer : public mox::KxmElement {
    KXM_DECLARE_RUNTIME_CLASS(KelLogEntityContainer)

    // Records in insertion order; in a container, owned by it.
    class ErrorInfoList : public std::vector<KelErrorInfoBase*> {
    public:
        // The records that name the element, in list order; the output,
        // when given, receives exactly them. "!pzElement.IsNull()" for an
        // empty or deleted element.
        int32_t GetRelatedErrorInfo(const mox::KxmSmartPtr<mox::KxmElement>& pzElement,
                                    ErrorInfoList* pvpzRelated = nullptr) const;
    };
    typedef std::vector<KelEntityNumberSetPtr> EntityNumberSetList;

    KelLogEntityContainer() = default;
    // Deletes every record of both lists and releases the entity-number sets.
    ~KelLogEntityContainer() override;

    // The owner's container: the element its first "$LogEntityContainer"
    // relation leads to when that is a container, else null.
    // "!pzOwner.IsNull()".
    static mox::KxmSmartPtr<KelLogEntityContainer> FindInstanceFor(const mox::KxmSmartPtr<mox::KxmElement>& pzOwner);
    // Hangs the container from the owner; the relation keeps it alive.
    static void AttachTo(const mox::KxmSmartPtr<KelLogEntityContainer>& pzContainer,
                         const mox::KxmSmartPtr<mox::KxmElement>& pzOwner);
    // Appends copies of the source's records of both lists to the
    // destination's lists; the source keeps its records.
    static void CopyErrorInfoFrom(const mox::KxmSmartPtr<KelLogEntityContainer>& pzDestination,
                                  const mox::KxmSmartPtr<KelLogEntityContainer>& pzSource,
                                  mox::KxmElementMap* pzElementMap);
    // Every record of both lists follows the transformation.
    static void Transform(const mox::KxmSmartPtr<KelLogEntityContainer>& pzContainer, double dZeroTol,
                          const double* adMatrix);

    // The container takes the record; "pzLogEntity != 0" for null.
    void AddErrorInfo(KelErrorInfoBase* pzLogEntity);
    void AddCacheErrorInfo(KelErrorInfoBase* pzLogEntity);
    // The output becomes a copy of the pointers; "pvpzLogEntity != 0".
    void GetAllErrorInfo(ErrorInfoList* pvpzLogEntity) const;
    void GetAllCacheErrorInfo(ErrorInfoList* pvpzLogEntity) const;
    const ErrorInfoList& GetErrorInfoList() const { return m_vpzErrorInfo; }
    const ErrorInfoList& GetCacheErrorInfoList() const { return m_vpzCacheErrorInfo; }
    // Delete the records of the list.
    void ClearErrorInfo();
    void ClearCacheErrorInfo();
    // Moves the source's records, list by list, behind this container's;
    // the moved ones are also appended to the outputs that are given. The
    // source ends empty and deletes nothing.
    void ImmigrateErrorInfoFrom(const mox::KxmSmartPtr<KelLogEntityContainer>& pzSource,
                                ErrorInfoList* pvpzMoved = nullptr, ErrorInfoList* pvpzMovedCache = nullptr);
    // Every record of both lists records the data of the elements it names.
    void RecordErrorInfoEntityData();

    // ---- Entity-number sets, each of its set type ----
    // The first set of the type, counted; null when none.
    KelEntityNumberSetPtr FindFirstEntityNumberSet(int32_t iSetType) const;
    // Removes every occurrence of the first set of the type; nothing when none.
    void EraseEntityNumberSet(int32_t iSetType);
    // The number of sets; the output, when given, becomes a counted copy.
    int32_t GetAllEntityNumberSet(EntityNumberSetList* pvpzSets = nullptr) const;
    // The entity-number module appends its new sets here.
    EntityNumberSetList& GetEntityNumberSetListForVuqInternalUse() { return m_vpzEntityNumberSet; }

    // ---- Element overrides ----
    // What every element writes; the records and sets are not archived.
    void SerializeContents(mox::KxmArchive& ar) override;
    // The scope of the owner the container hangs from; null when none.
    mox::KxmSmartPtr<mox::KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Clears the records and the cached entities, then the element's own deletion.
    void OnDeleteElement() override;
    // Drops the entries that are only cached.
    virtual void OnClearCacheLogEntities();

    // The owner's meaning code of "$LogEntityContainer".
    static int32_t GetRelationMeaningCode(mox::KxmElement* pzElement);

private:
    ErrorInfoList m_vpzErrorInfo;
    ErrorInfoList m_vpzCacheErrorInfo;
    EntityNumberSetList m_vpzEntityNumberSet;
};

// The container of every element owner that is not a comp rep.
class KelDefaultLogEntityContainer : public KelLogEntityContainer {
    KXM_DECLARE_DYNCREATE(KelDefaultLogEntityContainer)
    KelDefaultLogEntityContainer() = default;
    ~KelDefaultLogEntityContainer() override;
};

// The container of a comp rep: also its mass-property and application log
// entities, which are cached entries.
class KelCompRepLogEntityContainer : public KelLogEntityContainer {
    KXM_DECLARE_DYNCREATE(KelCompRepLogEntityContainer)

    // Entities in insertion order, owned by the container.
    typedef std::vector<KelApplicationLogEntity*> LogEntityList;

    KelCompRepLogEntityContainer() = default;
    ~KelCompRepLogEntityContainer() override;

    // The container takes the entity; "pzLogEntity != 0" for null.
    void AddMassPropertyLogEntity(KelApplicationLogEntity* pzLogEntity);
    void AddApplicationLogEntity(KelApplicationLogEntity* pzLogEntity);
    // The output becomes a copy of the pointers; "pvpzLogEntity != 0".
    void GetMassPropertyLogEntityList(LogEntityList* pvpzLogEntity) const;
    void GetApplicationLogEntityList(LogEntityList* pvpzLogEntity) const;
    // Deletes the mass-property and application entities only: a body that
    // is prepared for the log again replaces what it kept.
    void ClearMassPropertyAndApplicationLogEntities();

    // Deletes the mass-property and application entities, then the cached
    // error information.
    void OnClearCacheLogEntities() override;

private:
    LogEntityList m_vpzMassPropertyLogEntity;
    LogEntityList m_vpzApplicationLogEntity;
};

// Adds the three container classes to a session's runtime class table.
void ax_RegisterLogEntityContainerClasses(mox::KxmRuntimeClassTablePtr pzTable);

} // namespace vuq

#endif
