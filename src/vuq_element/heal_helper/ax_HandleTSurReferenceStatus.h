// The reference status of a planar trimmed surface: an attribute of type 36
// (status 1) or 37 (status 2) on it; none is status 0. The model-structure
// clean-up finds reference planes this way.
#ifndef AX_HANDLE_TSUR_REFERENCE_STATUS_H
#define AX_HANDLE_TSUR_REFERENCE_STATUS_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_REFERENCE_STATUS_1 = 36, AX_ATTR_TYPE_REFERENCE_STATUS_2 = 37 };

// *piStatus 0, 1 or 2 from the first status mark. 0; 1 null; 11 the marks;
// 12 a type.
int ax_GetTSurReferenceStatus(AX_ELEMENT* pzTSur, int* piStatus);
// 0 removes the status; 1 and 2 need a plane surface (-1 otherwise,
// nothing changes); other values change nothing. 0; 1 null; 11 the
// surface; 12 its form; 13 the status; 14 removal; 21 body; 22 largest id;
// 23 creation; 24 attachment (the new mark is deleted again).
int ax_SetTSurReferenceStatus(AX_ELEMENT* pzTSur, int iStatus);

#endif
