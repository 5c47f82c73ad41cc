// The format-3 attribute behind a legacy attribute handle.
#ifndef AX_GET_ATTR_QOX3_ATTRIBUTE_H
#define AX_GET_ATTR_QOX3_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmAttribute;
}

// The attribute object whose header the handle is; the output is released
// first. 99 for a null handle ("pzAttr != 0") or output ("ppzQox3Attr !=
// 0"), and for a handle that is no attribute's or whose attribute is gone
// ("Invalid attribute"): a plain record is never read as a header.
int ax_GetAttrQox3Attribute(AX_ELEMENT* pzAttr, mox::KxmSmartPtr<mox::KxmAttribute>* ppzQox3Attr);

#endif
