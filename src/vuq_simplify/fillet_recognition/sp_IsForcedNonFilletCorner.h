// Whether the face is marked forced-non-fillet-corner.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_ISFORCEDNONFILLETCORNER_H
#define SP_ISFORCEDNONFILLETCORNER_H

#include "hdr/ax_ElementRecord.h"

int sp_IsForcedNonFilletCorner(AX_ELEMENT* pzFace, int* pbIsForced);

#endif
