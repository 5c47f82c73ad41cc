// Removes the stored plane data of an S-face or a face.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_CLEAR_SFACE_PLANE_DATA_H
#define ST_CLEAR_SFACE_PLANE_DATA_H

#include "hdr/ax_ElementRecord.h"

int st_ClearSFacePlaneData(AX_ELEMENT*);

#endif
