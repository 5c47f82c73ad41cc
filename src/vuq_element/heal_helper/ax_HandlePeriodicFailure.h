// Trimmed surfaces that could not be made periodic: an attribute of type
// 18 in the element's body, attached to it.
#ifndef AX_HANDLE_PERIODIC_FAILURE_H
#define AX_HANDLE_PERIODIC_FAILURE_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_PERIODIC_FAILURE = 18 };

// Marks the element unless it is marked already. 0; 1 null element; 11 the
// marks; 12 the body; 13 largest id; 14 creation; 15 attachment (the new
// mark is deleted again).
int ax_MarkPeriodicSurfaceFailure(AX_ELEMENT* pzElement);

#endif
