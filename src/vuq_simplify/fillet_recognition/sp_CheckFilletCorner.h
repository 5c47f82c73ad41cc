// Decides whether the face is a fillet corner and marks it.
// A least form until its own work is built: it refuses.
#ifndef SP_CHECKFILLETCORNER_H
#define SP_CHECKFILLETCORNER_H

#include "hdr/ax_ElementRecord.h"

// AX_RC_NOT_AVAILABLE, the outputs cleared.
int sp_CheckFilletCorner(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int bEliminate,
                         int bFilletFaceOnly, int* pbIsCorner);

#endif
