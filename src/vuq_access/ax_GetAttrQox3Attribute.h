// The format-3 attribute behind a legacy attribute handle.
#ifndef AX_GET_ATTR_QOX3_ATTRIBUTE_H
#define AX_GET_ATTR_QOX3_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmAttribute;
}

// The attribute object whose header the handle is; null for a handle of
// another type or an object that is no attribute. 99 for a null handle ("pzAttr != 0") or output
// ("ppzQox3Attr != 0").
int ax_GetAttrQox3Attribute(AX_ELEMENT* pzAttr, mox::KxmSmartPtr<mox::KxmAttribute>* ppzQox3Attr);

#endif
