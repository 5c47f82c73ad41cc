// Every acute connection of a body's faces repaired.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_REPAIR_ACUTE_CONNECTION_OF_FACES_ALL_IN_BODY2_H
#define AX_REPAIR_ACUTE_CONNECTION_OF_FACES_ALL_IN_BODY2_H

#include "hdr/ax_ElementRecord.h"

// dTol 0 or more is the distance tolerance; a negative one the model's
// (doubled with bDoubleTol). bRecalcUv goes to the rebuild of each pair.
int ax_RepairAcuteConnectionOfFacesAllInBody2(AX_ELEMENT* pzBody, double dTol, int bDoubleTol, int bRecalcUv);

#endif
