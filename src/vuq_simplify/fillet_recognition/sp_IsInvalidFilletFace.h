// Whether a face carries the invalid-fillet mark (506).
#ifndef SP_IS_INVALID_FILLET_FACE_H
#define SP_IS_INVALID_FILLET_FACE_H

#include "hdr/ax_ElementRecord.h"

int sp_IsInvalidFilletFace(AX_ELEMENT* pzFace, int* pbIsInvalid);

#endif
