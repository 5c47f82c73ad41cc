// Undoes ax_PrepareV2AttributeInBody after a legacy body was written or
// read: every edge-continuity attribute (type 44) of the body becomes the
// edge's continuity mark again and is deleted. A failing attribute is
// recorded with ax_ErrorClear and the others go on. 0; 1 null body ("NULL
// pointer"); 99 when an exception reached it.
#ifndef AX_TERMINATE_PREPARED_V2_ATTRIBUTE_IN_BODY_H
#define AX_TERMINATE_PREPARED_V2_ATTRIBUTE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_TerminatePreparedV2AttributeInBody(_AX_BODY* pzBody);

#endif
