// The invalid-fillet-face attribute of a face (null when none).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_GERRELATEDINVALIDFILLETFACEATTR_H
#define SP_GERRELATEDINVALIDFILLETFACEATTR_H

#include "hdr/ax_ElementRecord.h"

int sp_GerRelatedInvalidFilletFaceAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr);

#endif
