// Entries in front of the hole removal: general through slots (type 517)
// one by one or per body, with the slot getters installed for the call and
// the previous getters put back afterwards; and the plain entries, which
// run the hole removal through the getters as they are installed. Each
// returns the result of the call it makes, unchanged.
#ifndef SP_REMOVE_GENERAL_THROUGH_SLOT_H
#define SP_REMOVE_GENERAL_THROUGH_SLOT_H

#include "hdr/ax_ElementRecord.h"

int sp_RemoveGeneralThroughSlot(AX_ELEMENT* pzSlot);
int sp_RemoveGeneralThroughSlotAllInBody(AX_ELEMENT* pzBody);
int sp_RemoveHole(AX_ELEMENT* pzFeature);
int sp_RemoveHoleAllInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, each current during its call;
// a failing body is logged and the walk goes on; 99 when interrupted.
int sp_RemoveHoleAll();

#endif
