// Prepares a body for a legacy write: the continuity mark of every edge
// becomes an edge-continuity attribute (type 44) and the mark is reset
// (undone by ax_TerminatePreparedV2AttributeInBody). A failing edge is
// recorded with ax_ErrorClear. 0; 1 null body ("NULL pointer").
#ifndef AX_PREPARE_V2_ATTRIBUTE_IN_BODY_H
#define AX_PREPARE_V2_ATTRIBUTE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_PrepareV2AttributeInBody(_AX_BODY* pzBody);

#endif
