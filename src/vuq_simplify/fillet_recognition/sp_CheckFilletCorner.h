// Decides whether one face is a fillet corner and marks it.
// Not built yet: refuses (AX_RC_NOT_AVAILABLE) rather than answer.
#ifndef SP_CHECK_FILLET_CORNER_H
#define SP_CHECK_FILLET_CORNER_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckFilletCorner(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int bEliminate,
                         int bFilletFaceOnly, int* pbIsCorner);

#endif
