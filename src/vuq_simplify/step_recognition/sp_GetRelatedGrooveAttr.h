// The groove attributes (515) related to an element (a new array, ax_free;
// null when none). 0; 99.
#ifndef SP_GET_RELATED_GROOVE_ATTR_H
#define SP_GET_RELATED_GROOVE_ATTR_H

#include "hdr/ax_ElementRecord.h"

int sp_GetRelatedGrooveAttr(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr);

#endif
