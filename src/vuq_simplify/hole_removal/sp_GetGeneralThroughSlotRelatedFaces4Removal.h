// The faces to remove for one general through slot (type 517): its faces
// and the pieces of its partly used faces on the slot's side.
#ifndef SP_GET_GENERAL_THROUGH_SLOT_RELATED_FACES_4_REMOVAL_H
#define SP_GET_GENERAL_THROUGH_SLOT_RELATED_FACES_4_REMOVAL_H

#include "hdr/ax_ElementRecord.h"

int sp_GetGeneralThroughSlotRelatedFaces4Removal(AX_ELEMENT* pzSlot, int* pnFace, AX_ELEMENT*** papzFace);

#endif
