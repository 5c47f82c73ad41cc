// Deletes the intersection curves computed for a fillet face.
// Not built yet: refuses (AX_RC_NOT_AVAILABLE) rather than answer.
#ifndef SP_REMOVE_INT_CRV_RELATED_TO_FILLET_FACE_H
#define SP_REMOVE_INT_CRV_RELATED_TO_FILLET_FACE_H

#include "hdr/ax_ElementRecord.h"

int sp_RemoveIntCrvRelatedToFilletFace(AX_ELEMENT* pzFilletFace);

#endif
