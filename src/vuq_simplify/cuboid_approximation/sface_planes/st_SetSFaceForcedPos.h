// The position an S-face's plane is held at on one axis.
#ifndef ST_SET_SFACE_FORCED_POS_H
#define ST_SET_SFACE_FORCED_POS_H

#include "hdr/ax_ElementRecord.h"

// Sets the forced position on the axis on every face of the S-face. 0; 99
// (logged).
int st_SetSFaceForcedPos(AX_ELEMENT* pzSFace, int eAxis, double dPos);

#endif
