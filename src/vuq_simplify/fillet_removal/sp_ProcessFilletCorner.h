// Removes the face of a fillet-corner attribute, leaving work-edge marks.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_PROCESSFILLETCORNER_H
#define SP_PROCESSFILLETCORNER_H

#include "hdr/ax_ElementRecord.h"

int sp_ProcessFilletCorner(AX_ELEMENT* pzCorner);

#endif
