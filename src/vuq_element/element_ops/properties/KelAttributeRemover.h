// Removal of the attributes of an owner that a derived class selects: the
// base of the attribute clean-ups.
#ifndef KEL_ATTRIBUTE_REMOVER_H
#define KEL_ATTRIBUTE_REMOVER_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmAttribute;
class KxmElementOwner;
} // namespace mox

namespace vuq {

class KelAttributeRemover {
public:
    virtual ~KelAttributeRemover() = default;

    // Whether the attribute is to be removed.
    virtual bool IsDelete(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttribute) = 0;

    // Deletes every attribute of the owner that IsDelete selects (all are
    // chosen before the first goes); a deletion that fails is reported and
    // the others still go. Returns how many were selected; raises on failure.
    int RemoveAllFrom(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner);
    // The same for a body, the model or an assembly.
    int RemoveAllFrom(AX_ELEMENT* pzOwner);

    // IsDelete's answer; false, after recording it, when it throws.
    bool IsDeleteNoThrow(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttribute);
};

} // namespace vuq

#endif
