// Stores the element index as the identification that elements replacing
// it carry.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef AX_SETINDEXASIDENTIFICATION_H
#define AX_SETINDEXASIDENTIFICATION_H

#include "hdr/ax_ElementRecord.h"

int ax_SetIndexAsIdentification(AX_ELEMENT* pzElement);

#endif
