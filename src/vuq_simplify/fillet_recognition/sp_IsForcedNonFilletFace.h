// Whether the face is marked forced-non-fillet-face.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_ISFORCEDNONFILLETFACE_H
#define SP_ISFORCEDNONFILLETFACE_H

#include "hdr/ax_ElementRecord.h"

int sp_IsForcedNonFilletFace(AX_ELEMENT* pzFace, int* pbIsForced);

#endif
