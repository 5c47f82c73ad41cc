// Surfaces of neighbouring faces modified to meet with G1 continuity.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_MODIFY_FACES_G1_CONTINUITY_IN_BODY_H
#define AX_MODIFY_FACES_G1_CONTINUITY_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_ModifyFacesG1ContinuityAll(int iFlag);
int ax_ModifyFacesG1ContinuityInBody(AX_ELEMENT* pzBody, int iFlag);

#endif
