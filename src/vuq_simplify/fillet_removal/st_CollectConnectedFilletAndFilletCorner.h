// Collects into the group the faces of the fillet and of the fillets and
// fillet corners connected to it; the entries of the list (nFillet) that it
// takes into the group are set to null.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef ST_COLLECTCONNECTEDFILLETANDFILLETCORNER_H
#define ST_COLLECTCONNECTEDFILLETANDFILLETCORNER_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

int st_CollectConnectedFilletAndFilletCorner(AX_ELEMENT* pzFillet, int nFillet, AX_ELEMENT** apzFillet, st_ElementIdSet* psetGroup);

#endif
