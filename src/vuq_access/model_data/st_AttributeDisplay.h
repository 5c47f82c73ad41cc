// Private to the attribute getters and setters: the object of an attribute
// whose type carries an extended display (axis, display 40 and 41), the
// only kinds that carry a format-3 layer.
#ifndef ST_ATTRIBUTE_DISPLAY_H
#define ST_ATTRIBUTE_DISPLAY_H

#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_model/object/KxmAttribute.h"

namespace st_attribute {

enum : int { ATTR_AXIS = 1, ATTR_DISPLAY_40 = 40, ATTR_DISPLAY_41 = 41 };

// Raises "ax_GetAttrType", "not supported attribute type" for another type,
// or "ax_GetAttrQox3Attribute"; the object may still be null.
inline mox::KxmSmartPtr<mox::KxmAttribute> DisplayAttributeOf(AX_ELEMENT* pzAttr)
{
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        AX_RAISE("ax_GetAttrType");
    if (iType != ATTR_AXIS && iType != ATTR_DISPLAY_40 && iType != ATTR_DISPLAY_41)
        AX_RAISE("not supported attribute type");
    mox::KxmSmartPtr<mox::KxmAttribute> pzQox3Attr;
    if (ax_GetAttrQox3Attribute(pzAttr, &pzQox3Attr) != 0)
        AX_RAISE("ax_GetAttrQox3Attribute");
    return pzQox3Attr;
}

} // namespace st_attribute

#endif
