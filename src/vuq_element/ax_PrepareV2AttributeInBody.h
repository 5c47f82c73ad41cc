// Prepares the version-2 view of a body's attributes for a write; the
// kernel's attributes need no preparation. 0; 1 null body ("NULL pointer").
#ifndef AX_PREPARE_V2_ATTRIBUTE_IN_BODY_H
#define AX_PREPARE_V2_ATTRIBUTE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_PrepareV2AttributeInBody(_AX_BODY* pzBody);

#endif
