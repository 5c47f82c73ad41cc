// The general-step attributes (514) related to an element: those that
// name it in a property. A new array (ax_free), null when none. 0; 99.
#ifndef SP_GET_RELATED_GENERAL_STEP_ATTR_H
#define SP_GET_RELATED_GENERAL_STEP_ATTR_H

#include "hdr/ax_ElementRecord.h"

int sp_GetRelatedGeneralStepAttr(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr);

#endif
