// The object-model element that keeps the part properties of a legacy
// element: the component of a body's comp rep, the component of an
// assembly, the model's own component. Private to the part-property
// getters.
#ifndef ST_PART_PROPERTY_OWNER_H
#define ST_PART_PROPERTY_OWNER_H

#include "hdr/ax_ElementRecord.h"

#include "mox_attribute/MogHandlePartProperty.h"
#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmElement;
}

// Null when the element has no such owner; throws for an element of
// another kind.
mox::KxmSmartPtr<mox::KxmElement> st_GetPartPropertyOwner(AX_ELEMENT* pzElement);

typedef void (*ST_PART_PROPERTY_GETTER)(const mox::KxmSmartPtr<mox::KxmElement>&,
                                        char[mox::MOG_PART_PROPERTY_VALUE_SIZE], bool*);
// 0 with the text (at most 259 bytes); -1 when the element has no such
// property; 99 after a failure (pushed under acName).
int st_GetPartProperty(const char* acName, AX_ELEMENT* pzElement, ST_PART_PROPERTY_GETTER pfGet, char* acText);

#endif
