// Log entity containers: per element owner, the error information that
// checks, healing and conversions record about it. A container is an
// element that hangs from its owner (master) through the generic relation
// "$LogEntityContainer"; an owner has at most one.
#ifndef KEL_LOG_ENTITY_CONTAINER_H
#define KEL_LOG_ENTITY_CONTAINER_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <vector>

namespace mox {
class KxmElementMap;
}

namespace vuq {

// An error-information record as the container sees it: it can copy itself
// (element references mapped through the copy's element map) and follow a
// transformation of the model.
class KelErrorInfoBase {
public:
    virtual ~KelErrorInfoBase() = default;
    // A new record owned by the caller.
    virtual KelErrorInfoBase* CopyErrorInfo(mox::KxmElementMap* pzElementMap) const = 0;
    virtual void TransformErrorInfo(double dZeroTol, const double* adMatrix) = 0;
};

class KelLogEntityContainer : public mox::KxmElement {
    KXM_DECLARE_RUNTIME_CLASS(KelLogEntityContainer)

    // Owned records in insertion order.
    typedef std::vector<KelErrorInfoBase*> ErrorInfoList;

    KelLogEntityContainer() = default;
    // Deletes every record of both lists.
    ~KelLogEntityContainer() override;

    // The owner's container; null when it has none. "!pzOwner.IsNull()".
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
    void ClearErrorInfo();
    void ClearCacheErrorInfo();

    // The scope of the owner the container hangs from; null when none.
    mox::KxmSmartPtr<mox::KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Clears both lists, then the element's own deletion.
    void OnDeleteElement() override;
    // Drops the entries that are only cached.
    virtual void OnClearCacheLogEntities();

    // The owner's meaning code of "$LogEntityContainer".
    static int32_t GetRelationMeaningCode(mox::KxmElement* pzElement);

private:
    ErrorInfoList m_vpzErrorInfo;
    ErrorInfoList m_vpzCacheErrorInfo;
};

// The container of every element owner that is not a comp rep.
class KelDefaultLogEntityContainer : public KelLogEntityContainer {
    KXM_DECLARE_DYNCREATE(KelDefaultLogEntityContainer)
    KelDefaultLogEntityContainer() = default;
    ~KelDefaultLogEntityContainer() override;
};

// The container of a comp rep.
class KelCompRepLogEntityContainer : public KelLogEntityContainer {
    KXM_DECLARE_DYNCREATE(KelCompRepLogEntityContainer)
    KelCompRepLogEntityContainer() = default;
    ~KelCompRepLogEntityContainer() override;
};

// Adds the three container classes to a session's runtime class table.
void ax_RegisterLogEntityContainerClasses(mox::KxmRuntimeClassTablePtr pzTable);

} // namespace vuq

#endif
