// The faces, diameters and terminals of a round-hole attribute (type 504).
// Its full form comes with the hole recognition; until then it refuses
// (AX_RC_NOT_AVAILABLE).
#ifndef SP_GET_INFO_HOLE_ATTR_H
#define SP_GET_INFO_HOLE_ATTR_H

#include "hdr/ax_ElementRecord.h"

int sp_GetInfoHoleAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace, double adDiameter[2],
                       double adTerminal[2][3]);

#endif
