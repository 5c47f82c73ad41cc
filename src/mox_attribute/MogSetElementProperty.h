// Writing element properties: a note property in a new note attribute
// (AX_NOTE) related to the element. An existing value is never overwritten.
#ifndef MOG_SET_ELEMENT_PROPERTY_H
#define MOG_SET_ELEMENT_PROPERTY_H

#include "mox_model/object/KxmAttribute.h"

namespace mox {

// When a related note already has the key, nothing changes: *pbAlreadySet
// tells whether its value differs from acText (and *pzAttr, when given,
// then receives that note). Otherwise a new note with (acKey, acText) is
// made and handed out. Throws "invalid key pointer" (null key, text or
// pbAlreadySet) and "Too long key" (more than 20 bytes).
void MogSetElementProperty(const KxmSmartPtr<KxmElement>& pzElement, const char* acKey, const char* acText,
                           bool* pbAlreadySet, KxmSmartPtr<KxmAttribute>* pzAttr);
// Multi-line: any existing key counts as already set; otherwise each line of
// acText (split at "\n", empty lines included) becomes one property of a new
// note, which is deleted again when filling it fails.
void MogSetElementProperty2(const KxmSmartPtr<KxmElement>& pzElement, const char* acKey, const char* acText,
                            bool* pbAlreadySet, KxmSmartPtr<KxmAttribute>* pzAttr);

} // namespace mox

#endif
