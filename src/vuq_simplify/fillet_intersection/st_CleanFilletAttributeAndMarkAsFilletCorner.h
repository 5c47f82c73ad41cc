// A fillet face given up: it becomes a fillet corner and loses its
// fillet-face attribute.
#ifndef ST_CLEAN_FILLET_ATTRIBUTE_AND_MARK_AS_FILLET_CORNER_H
#define ST_CLEAN_FILLET_ATTRIBUTE_AND_MARK_AS_FILLET_CORNER_H

#include "hdr/ax_ElementRecord.h"

// The corner attribute is made first; when the fillet-face attribute then
// cannot be deleted, the corner attribute is taken back. 0; 99.
int st_CleanFilletAttributeAndMarkAsFilletCorner(AX_ELEMENT* pzFilletFace, AX_ELEMENT* pzFace);

#endif
