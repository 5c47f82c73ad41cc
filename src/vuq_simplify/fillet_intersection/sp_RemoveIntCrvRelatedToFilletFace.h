// Deletes the intersection curves computed for a fillet face (the removal
// of a given-up face's curves, without a running list of curves).
#ifndef SP_REMOVE_INT_CRV_RELATED_TO_FILLET_FACE_H
#define SP_REMOVE_INT_CRV_RELATED_TO_FILLET_FACE_H

#include "hdr/ax_ElementRecord.h"

// The result of st_RemoveIntCrv: 0, or 99 on a failure.
int sp_RemoveIntCrvRelatedToFilletFace(AX_ELEMENT* pzFilletFace);

#endif
