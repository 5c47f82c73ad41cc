// The relaxed fillet test of one face.
#ifndef SP_PRESUME_FACE_TO_BE_NON_TARGET_FILLET_H
#define SP_PRESUME_FACE_TO_BE_NON_TARGET_FILLET_H
#include "hdr/ax_ElementRecord.h"
// Whether the face can be taken for a fillet that is no removal target; if
// so it gets a non-target fillet-face attribute. Every output may be null.
int sp_PresumeFaceToBeNonTargetFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                                      int eDirection, int bOptionG2, int bOptionFreeEdges, double dMaxFilletAngle,
                                      int* piIsFillet, double* pdTolOut, double* pdMaxRadiusOut,
                                      double* pdAngleTolOut);

#endif
