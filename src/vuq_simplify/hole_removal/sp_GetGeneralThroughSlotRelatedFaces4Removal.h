// The faces to remove for one general through slot (type 517). Its full
// form comes with the hole removal; until then it refuses
// (AX_RC_NOT_AVAILABLE).
#ifndef SP_GET_GENERAL_THROUGH_SLOT_RELATED_FACES_4_REMOVAL_H
#define SP_GET_GENERAL_THROUGH_SLOT_RELATED_FACES_4_REMOVAL_H

#include "hdr/ax_ElementRecord.h"

int sp_GetGeneralThroughSlotRelatedFaces4Removal(AX_ELEMENT* pzSlot, int* pnFace, AX_ELEMENT*** papzFace);

#endif
