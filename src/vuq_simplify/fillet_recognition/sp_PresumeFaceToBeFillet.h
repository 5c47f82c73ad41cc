// Whether one face can be taken for a fillet face with relaxed limits; when
// it is, it gets its fillet-face attribute.
#ifndef SP_PRESUME_FACE_TO_BE_FILLET_H
#define SP_PRESUME_FACE_TO_BE_FILLET_H

#include "hdr/ax_ElementRecord.h"

// Both directions, free edges not taken as sides. Every output may be null.
int sp_PresumeFaceToBeFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int* piIsFillet,
                             double* pdTolOut, double* pdMaxRadiusOut, double* pdAngleTolOut);

#endif
