// The position an S-face's plane is held at on one axis.
#ifndef ST_SET_SFACE_FORCED_POS_H
#define ST_SET_SFACE_FORCED_POS_H

#include "hdr/ax_ElementRecord.h"

// Records the forced position of the S-face on the axis. Not built yet:
// refuses with AX_RC_NOT_AVAILABLE and an error record naming itself.
int st_SetSFaceForcedPos(AX_ELEMENT* pzSFace, int eAxis, double dPos);

#endif
