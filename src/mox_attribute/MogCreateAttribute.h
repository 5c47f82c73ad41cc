// Creating a new, unattached attribute in an element owner.
#ifndef MOG_CREATE_ATTRIBUTE_H
#define MOG_CREATE_ATTRIBUTE_H

#include "mox_model/object/KxmAttribute.h"

#include <cstdint>

namespace mox {

class KxmElementOwner;

// The log attribute types are refused. The new attribute has room for at
// least 5 data records.
void MogCreateAttribute(int32_t iAttrType, const KxmSmartPtr<KxmElementOwner>& pzOwner,
                        KxmSmartPtr<KxmAttribute>* ppzAttr);

} // namespace mox

#endif
