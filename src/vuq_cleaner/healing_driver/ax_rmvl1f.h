// Volumes of one face removed, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_RMVL1F_H
#define AX_RMVL1F_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveVolWith1FaceInBody(AX_ELEMENT* pzBody);
int ax_rmvl1f();

#endif
