// Removes the faces of one feature (as the face getter gives them) from its
// body, repairing the gap. Its full form comes with the hole removal; until
// then it refuses (AX_RC_NOT_AVAILABLE).
#ifndef ST_REMOVE_HOLE_H
#define ST_REMOVE_HOLE_H

#include "hdr/ax_ElementRecord.h"

int st_RemoveHole(AX_ELEMENT* pzAttr, int iOption);

#endif
