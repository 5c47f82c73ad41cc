// Editing what an attribute carries: its legacy (name, value) pairs and
// the ordered element lists kept under a property key of its format-3
// attribute.
#ifndef AX_HANDLE_ATTRIBUTE_PROPERTY_H
#define AX_HANDLE_ATTRIBUTE_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmAttribute;
class KxmPropertyKey;
} // namespace mox

// The base data length of the attribute's type in the legacy format.
// 0; 99 (null attribute "pzAttr != 0", null output "piDataLen != 0", a
// type without one).
int ax_GetAttrDataLenBase(AX_ELEMENT* pzAttr, int* piDataLen);

// Empties the legacy property list. 0; 99.
int ax_RemoveAttributeAllProperty(AX_ELEMENT* pzAttr);

// Every pair named acName gets acValue, the order of all pairs kept. A
// name that does not occur is not added (0, nothing changes). 0; 11
// reading failed; 21 no memory (nothing changed); 31 re-adding failed (the
// pairs added before stay).
int ax_ReplaceAttributeProperty(AX_ELEMENT* pzAttr, const char* acName, const char* acValue);

// The elements under the key as legacy handles (a new array, ax_free; null
// for none), or only their count when papzElement is null. Raises on
// failure after recording it.
void Ax_GetElementPropertyWithKey(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttribute,
                                  const mox::KxmPropertyKey& zKey, int* pnElement, AX_ELEMENT*** papzElement);

// The list under the key becomes: its entries, then the additions, without
// the removed elements and without repetitions (first occurrence kept).
// 0; 99.
int ax_ReplaceElementPropertyWithKey(AX_ELEMENT* pzAttr, const char* acKey, int nRemove, AX_ELEMENT** apzRemove,
                                     int nAdd, AX_ELEMENT** apzAdd);

#endif
