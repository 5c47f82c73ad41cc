// The handle of an attribute use is the element head (type code 15) that
// its generic relation carries at a fixed place; these convert between the
// two.
#ifndef AX_ATTR_USE_HANDLE_H
#define AX_ATTR_USE_HANDLE_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmGenericRUHListRelation;
}

// Null for null.
AX_ELEMENT* ax_GetAttrUseHandleOfRelation(mox::KxmGenericRUHListRelation* pzRelation);
// Null for null; raises "eTypeSelf == AX_TYPE_ATTRUSE" for a handle of
// another kind.
mox::KxmGenericRUHListRelation* ax_GetRelationOfAttrUseHandle(AX_ELEMENT* pzAttrUse);

#endif
