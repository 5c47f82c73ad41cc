// Takes a fillet face out of its fillet chain, keeping its fillet-face attribute.
// Not built yet: refuses (AX_RC_NOT_AVAILABLE) rather than answer.
#ifndef SP_ELIMINATE_FILLET_FACE_FROM_FILLET_H
#define SP_ELIMINATE_FILLET_FACE_FROM_FILLET_H

#include "hdr/ax_ElementRecord.h"

int sp_EliminateFilletFaceFromFillet(double dAngleTol, AX_ELEMENT* pzFilletFace);

#endif
