// Writing element properties: a new note attribute related to the element
// holds the key (at most 20 characters) and its value. A stored value is
// never overwritten; a caller that changes one removes it first.
#ifndef AX_SET_ELEMENT_PROPERTY_H
#define AX_SET_ELEMENT_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmAttribute;
}

// 0 stored, or the same value is there already; -1 when the key holds
// another value ("Different content is already set.", which stays); 99 on
// failure.
int ax_SetElementProperty(AX_ELEMENT* pzElement, const char* acKey, const char* acValue);
// One note property per line of the value. 0 stored; -1 when the key is
// there with any value (no message); 99 on failure.
int ax_SetElementProperty2(AX_ELEMENT* pzElement, const char* acKey, const char* acValue);

// For the setters of element and part properties: a note that the object
// model just made enters the legacy lists of its owner with the next free
// attribute id; a failed registration deletes it again. Throws naming the
// failed step.
void st_RegisterNewPropertyNote(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr);

#endif
