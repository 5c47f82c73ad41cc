// Element properties: free key/value texts of an element, held as note
// properties of the note attributes (AX_NOTE) related to it.
#ifndef MOG_GET_ELEMENT_PROPERTY_H
#define MOG_GET_ELEMENT_PROPERTY_H

#include "mox_model/object/KxmElement.h"

namespace mox {

// The label buffer's size: values are copied cut to 259 bytes at a
// character boundary, so that a longer value cannot overrun the buffer.
enum : int { MOG_ELEMENT_PROPERTY_LABEL_SIZE = 260 };

// The first note property named acKey, searched attribute by attribute;
// the label is empty and *pbFound false without one. Throws "invalid key
// pointer" (null or longer than 20 bytes, null pbFound) and "invalid label
// pointer".
void MogGetElementProperty(const KxmSmartPtr<KxmElement>& pzElement, const char* acKey, char* acLabel,
                           bool* pbFound);
// All values of the key in the first attribute that has it, joined by "\n"
// into a new string (MogCallocMemory; the caller frees it with MogFreeMemory).
void MogGetElementProperty2(const KxmSmartPtr<KxmElement>& pzElement, const char* acKey, char** ppLabel,
                            bool* pbFound);

} // namespace mox

#endif
