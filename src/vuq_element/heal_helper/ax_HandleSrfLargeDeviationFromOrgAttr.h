// Trimmed surfaces whose surface deviates too far from the original one:
// one attribute of type 53 in their body, attached to each of them.
#ifndef AX_HANDLE_SRF_LARGE_DEVIATION_FROM_ORG_ATTR_H
#define AX_HANDLE_SRF_LARGE_DEVIATION_FROM_ORG_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_SRF_LARGE_DEVIATION = 53 };

// One new mark for all nElement elements (one body); ppzAttr may be null.
// 0, also for no elements; -1 one of them is marked already (nothing made);
// 1 "NULL input"; 11 a mark read; 12 the first body; 13 a further body;
// 14 "t-surface are not related to the same body"; 15 largest id; 16
// creation; 17 an attachment. After the creation a failure deletes the
// mark again.
int ax_MarkSrfLargeDeviationFromOrgAttr2(int nElement, AX_ELEMENT* const* apzElement, AX_ELEMENT** ppzAttr);
int ax_MarkSrfLargeDeviationFromOrgAttr(AX_ELEMENT* pzElement);
// *pbMarked 1 when the element carries a mark. 0; 1 null argument; 11.
int ax_IsMarkSrfLargeDeviationFromOrgAttr(AX_ELEMENT* pzElement, int* pbMarked);
// The element leaves its marks; a mark used by no other element is
// deleted. 0; 1 null element; 11 the marks; 12 their uses; 13 deleting; 14
// separating.
int ax_DeleteSrfLargeDeviationFromOrgAttr(AX_ELEMENT* pzElement);

#endif
