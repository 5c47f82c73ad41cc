// Faces connected at acute angles repaired, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_REPAIR_ACUTE_CONNECTION_OF_FACES_ALL_H
#define AX_REPAIR_ACUTE_CONNECTION_OF_FACES_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RepairAcuteConnectionOfFacesAllInBody(AX_ELEMENT* pzBody);
int ax_RepairAcuteConnectionOfFacesAll();

#endif
