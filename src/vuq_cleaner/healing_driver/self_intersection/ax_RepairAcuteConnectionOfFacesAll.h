// Faces connected at acute angles repaired, in a body or in all loaded
// bodies: the connections themselves, then edges broken at poles and poles
// inside face regions avoided, then edge terminals and vertices refitted.
#ifndef AX_REPAIR_ACUTE_CONNECTION_OF_FACES_ALL_H
#define AX_REPAIR_ACUTE_CONNECTION_OF_FACES_ALL_H

#include "hdr/ax_ElementRecord.h"

// 0; 11 the repair of the connections; 99 an exception. Later failures are
// logged.
int ax_RepairAcuteConnectionOfFacesAllInBody(AX_ELEMENT* pzBody);
int ax_RepairAcuteConnectionOfFacesAll();

// A face whose loops hold no degenerate UV curve after the pole curves are
// made (no pole on its boundary) goes through ax_AvoidSphereWithPoleInFace.
// 0; 99 a failure (named on the stack).
int st_AvoidPoleInsideFaceRegion(AX_ELEMENT* pzFace);
// Every face of the body found again by id; failures logged.
int ax_AvoidPoleInsideFaceRegionInBody(AX_ELEMENT* pzBody);
// -1 for the UV curve of a degenerate edge, 0 for another; 99 exception.
int st_IsUvcOfDegenCrv(AX_ELEMENT* pzUvc);

#endif
