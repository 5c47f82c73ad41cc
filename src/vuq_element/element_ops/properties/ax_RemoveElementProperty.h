// Removing element properties: the note attributes of the element that hold
// the key.
#ifndef AX_REMOVE_ELEMENT_PROPERTY_H
#define AX_REMOVE_ELEMENT_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

// With bForce every such note is deleted; without, a note shared with other
// elements is only taken off this one and survives for them. For the model,
// bModelScope 0 looks only at its notes that are related to no element, 1
// at all of them. A key over 20 characters fails ("key is too long"). 0;
// 99 on failure (notes removed before it stay removed).
int ax_RemoveElementProperty2(AX_ELEMENT* pzElement, const char* acKey, int bForce, int bModelScope);
// ax_RemoveElementProperty2(pzElement, acKey, 1, 0).
int ax_RemoveElementProperty(AX_ELEMENT* pzElement, const char* acKey);
// The volume's "VOLUME_VOLUME", "SURFACE_AREA" and "GRAVITY_POINT", in this
// order; the first that cannot be removed stops with 1, 2 or 3. The
// converted values, the density and the type stay. 0.
int ax_RemoveVolumeMassProperties(AX_ELEMENT* pzVolume);

#endif
