#ifndef SP_PRESUME_FACE_TO_BE_FILLET_H
#define SP_PRESUME_FACE_TO_BE_FILLET_H

#include "hdr/ax_ElementRecord.h"

// Both directions, free edges off; see sp_PresumeFaceToBeFillet2.h.
int sp_PresumeFaceToBeFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int* piIsFillet,
                             double* pdTolOut, double* pdMaxRadiusOut, double* pdAngleTolOut);

#endif
