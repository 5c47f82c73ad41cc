// Checks one face as a fillet face and records what it finds (*piStatus 0
// no fillet, 1 fillet face, 2 fillet corner, 3 fillet face with a G2
// side). The fillet face check brings it; until then it refuses
// (AX_RC_NOT_AVAILABLE).
#ifndef SP_CHECK_FILLET_FACE_H
#define SP_CHECK_FILLET_FACE_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckFilletFace(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, double dSideFactor,
                       int iDirSelector, int bOptionG2, int bOptionFreeEdges, int* piStatus);

#endif
