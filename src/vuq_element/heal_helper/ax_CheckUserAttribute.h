// Finding user attributes (type 23) by owner, related element and name.
#ifndef AX_CHECK_USER_ATTRIBUTE_H
#define AX_CHECK_USER_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

// The user attributes of the owner (body, model or assembly): with an
// element only those related to it, with a name only those of that key
// (exact bytes), in listing order. *papzAttr (may be null) gets an
// ax_calloc array for a count above 0, released by the caller with
// ax_free. 0; 1 related attributes; 2 owner of an attribute; 3 attributes
// of the owner; 4 null count; 11 the key of an attribute.
int ax_CheckUserAttribute(AX_ELEMENT* pzOwner, const char* acName, AX_ELEMENT* pzElement, int* pnAttr,
                          AX_ELEMENT*** papzAttr);

#endif
