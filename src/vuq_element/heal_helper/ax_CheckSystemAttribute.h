// Finding system attributes (notes with one named value) by owner, related
// element and name.
#ifndef AX_CHECK_SYSTEM_ATTRIBUTE_H
#define AX_CHECK_SYSTEM_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

// The notes of the owner (body, model or assembly): with an element only
// those related to it, with a name only the system attributes of that name
// (byte comparison), in order. *papzAttr (may be null) gets an ax_calloc
// array for a count above 0, released by the caller with ax_free. 0; 1
// related notes; 2 owner of a note; 3 notes of the owner; 11 system
// attribute test; 4 null count.
int ax_CheckSystemAttribute(AX_ELEMENT* pzOwner, const char* acName, AX_ELEMENT* pzElement, int* pnAttr,
                            AX_ELEMENT*** papzAttr);

#endif
