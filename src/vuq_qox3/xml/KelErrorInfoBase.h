// An error-information record of a check, healing or simplification step,
// as the log-entity containers keep it: it writes itself into the log,
// records the data of the elements it names (so that it can still be
// written after they were deleted or renumbered), follows transformations
// and copies of the model, and tells whether it names an element.
#ifndef KEL_ERROR_INFO_BASE_H
#define KEL_ERROR_INFO_BASE_H

#include "mox_model/object/KxmSmartPtr.h"
#include "vuq_qox3/xml/KelApplicationLogEntity.h"

namespace mox {
class KxmElement;
class KxmElementMap;
} // namespace mox

namespace vuq {

class KelErrorInfoBase : public KelApplicationLogEntity {
public:
    ~KelErrorInfoBase() override;

    virtual void RecordEntityData() = 0;
    // adMatrix: 16 doubles of a 4 x 4 matrix; weights below dZeroTol are
    // raised to it.
    virtual void TransformErrorInfo(double dZeroTol, const double* adMatrix) = 0;
    // A new record owned by the caller; element references are mapped
    // through the copy's element map (none: kept as they are).
    virtual KelErrorInfoBase* CopyErrorInfo(mox::KxmElementMap* pzElementMap) const = 0;
    virtual bool IsRelatedTo(const mox::KxmSmartPtr<mox::KxmElement>& pzElement) const = 0;
};

} // namespace vuq

#endif
