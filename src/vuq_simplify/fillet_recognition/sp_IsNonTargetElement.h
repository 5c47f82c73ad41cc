// Whether the element is a non-target element (and, when asked, a strong one).
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_ISNONTARGETELEMENT_H
#define SP_ISNONTARGETELEMENT_H

#include "hdr/ax_ElementRecord.h"

int sp_IsNonTargetElement(AX_ELEMENT* pzElement, int* pbIsNonTarget, int* pbIsStrong);

#endif
