// Whether a face is marked never to be a fillet face.
#ifndef SP_IS_FORCED_NON_FILLET_FACE_H
#define SP_IS_FORCED_NON_FILLET_FACE_H

#include "hdr/ax_ElementRecord.h"

int sp_IsForcedNonFilletFace(AX_ELEMENT* pzFace, int* pbIsForced);

#endif
