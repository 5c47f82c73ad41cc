// An element named in an entry of the processing log. The entity keeps a
// reference to its element while the element lives and can record the
// element's data, so that it can still be written after the element is
// gone. The entity's holder deletes it through the base.
#ifndef KFI_ELEMENT_LOG_ENTITY_H
#define KFI_ELEMENT_LOG_ENTITY_H

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <iosfwd>

namespace mox {
class KxmElement;
class KxmElementMap;
} // namespace mox

namespace vuq {

class KfiElementLogEntity {
public:
    virtual ~KfiElementLogEntity() = default;

    // OnSerialize's result; an exception is logged and gives 99, so that
    // one entity never stops the writing of its record.
    int32_t Serialize(std::ostream& os, int32_t iLogVersion);

    // Writes the entity as one XML element; 0 on success.
    virtual int32_t OnSerialize(std::ostream& os, int32_t iLogVersion) = 0;
    // A new entity owned by the caller.
    virtual KfiElementLogEntity* OnCopyElementLogEntity(const mox::KxmElementMap* pzMap) = 0;
    // Records the element's data so that the reference is no longer needed.
    virtual bool OnConvertPointerToData() = 0;
    // The stored positions through a 4 x 4 matrix (row-major).
    virtual void OnTransform(double dWeightTol, const double adMatrix[16]) = 0;
    virtual bool OnIsThisElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement) = 0;

protected:
    KfiElementLogEntity() = default;
    KfiElementLogEntity(const KfiElementLogEntity&) = default;
    KfiElementLogEntity& operator=(const KfiElementLogEntity&) = default;
};

} // namespace vuq

#endif
