// Every acute connection of a body's faces repaired (the other entries are
// in ax_RepairAcuteConnectionOfFaces.h).
#ifndef AX_REPAIR_ACUTE_CONNECTION_OF_FACES_ALL_IN_BODY2_H
#define AX_REPAIR_ACUTE_CONNECTION_OF_FACES_ALL_IN_BODY2_H

#include "hdr/ax_ElementRecord.h"

// The body is checked for acute connections (model tolerance 3, degrees);
// the interfering edges of each acute pair of faces are broken with model
// tolerance 6 set to the distance tolerance while it runs (when bDoubleTol
// or dTol > 0), and every edge still acute in a second check is rebuilt.
// dTol 0 or more is the distance tolerance of the rebuild; a negative one
// the model's tolerance 0 (doubled with bDoubleTol). bRecalcUv goes to the
// rebuild of each pair. The model tolerances are as they were on every
// exit, and no check record the call made is left on the body. 0; 1 the
// angle, 2 the distance tolerance not read; 3 the calculation tolerances;
// 4 null body ("NULL pointer"); 11 the first check; 12 collecting face
// pairs; 21 the second check; 22 collecting edges; 99 an exception. Failed
// breaks and rebuilds are logged and passed over.
int ax_RepairAcuteConnectionOfFacesAllInBody2(AX_ELEMENT* pzBody, double dTol, int bDoubleTol, int bRecalcUv);

#endif
