// The face of a new-mid-face attribute.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_GETINFOFILLETNEWMIDFACE_H
#define SP_GETINFOFILLETNEWMIDFACE_H

#include "hdr/ax_ElementRecord.h"

int sp_GetInfoFilletNewMidFace(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace);

#endif
