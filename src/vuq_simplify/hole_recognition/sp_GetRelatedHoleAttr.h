// The round-hole attributes (type 504) related to an element.
#ifndef SP_GET_RELATED_HOLE_ATTR_H
#define SP_GET_RELATED_HOLE_ATTR_H

#include "hdr/ax_ElementRecord.h"

// The one round-hole attribute of the element, or null. 1 null output
// ("NULL pointer"); 11 the related attributes unreadable; 12 "there are 2
// or more attributes" (*ppzHole stays null).
int sp_GetRelatedHoleAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzHole);
// All of them in use order; *papzHole (ax_calloc, the caller frees it) null
// for none. 1 on failure.
int sp_GetRelatedAllHoleAttr(AX_ELEMENT* pzElement, int* pnHole, AX_ELEMENT*** papzHole);

#endif
