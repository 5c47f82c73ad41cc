#ifndef SP_CHECK_NON_TARGET_FILLET_FACE_H
#define SP_CHECK_NON_TARGET_FILLET_FACE_H

#include "hdr/ax_ElementRecord.h"

// Whether the face is a non-target fillet face, creating the attribute
// when it first qualifies (status 1 only). 0; 99 a failing step.
int sp_CheckNonTargetFilletFace(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                                double dSideFactor, int iDirSelector, int bOptionG2, int bOptionFreeEdges,
                                int bOptionNoG1Test, int* pbIsNonTarget);

#endif
