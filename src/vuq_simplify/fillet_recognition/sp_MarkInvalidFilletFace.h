// Marks a face as an invalid fillet face.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_MARKINVALIDFILLETFACE_H
#define SP_MARKINVALIDFILLETFACE_H

#include "hdr/ax_ElementRecord.h"

int sp_MarkInvalidFilletFace(AX_ELEMENT* pzFace);

#endif
