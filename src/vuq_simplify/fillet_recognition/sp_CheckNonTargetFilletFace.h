// Whether the face is a fillet-shaped face that is no removal target; if so
// it gets a non-target fillet-face attribute.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_CHECKNONTARGETFILLETFACE_H
#define SP_CHECKNONTARGETFILLETFACE_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckNonTargetFilletFace(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                                double dSideFactor, int eDirection, int bOptionG2, int bOptionFreeEdges,
                                int bOptionNoG1Test, int* pbIsNonTarget);

#endif
