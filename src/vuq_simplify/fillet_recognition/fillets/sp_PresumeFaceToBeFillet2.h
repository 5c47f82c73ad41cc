#ifndef SP_PRESUME_FACE_TO_BE_FILLET2_H
#define SP_PRESUME_FACE_TO_BE_FILLET2_H

#include "hdr/ax_ElementRecord.h"

// Kind 503, option G2 off, no probe, no angle limit; see sp_PresumeFaceToBeFillet3.h.
int sp_PresumeFaceToBeFillet2(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                              int iDirSelector, int bOptionFreeEdges, int* piIsFillet, double* pdTolOut,
                              double* pdMaxRadiusOut, double* pdAngleTolOut);

#endif
