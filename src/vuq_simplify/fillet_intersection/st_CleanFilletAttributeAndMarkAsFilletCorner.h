// A fillet face given up: its fillet-face attribute goes and the face
// becomes a fillet corner.
// Not built yet: refuses (AX_RC_NOT_AVAILABLE) rather than answer.
#ifndef ST_CLEAN_FILLET_ATTRIBUTE_AND_MARK_AS_FILLET_CORNER_H
#define ST_CLEAN_FILLET_ATTRIBUTE_AND_MARK_AS_FILLET_CORNER_H

#include "hdr/ax_ElementRecord.h"

// 0; 99.
int st_CleanFilletAttributeAndMarkAsFilletCorner(AX_ELEMENT* pzFilletFace, AX_ELEMENT* pzFace);

#endif
