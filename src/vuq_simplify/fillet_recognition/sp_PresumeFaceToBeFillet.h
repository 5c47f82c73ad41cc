// Presumes a face to be a fillet face with relaxed limits, recording it when it is.
// Not built yet: refuses (AX_RC_NOT_AVAILABLE) rather than answer.
#ifndef SP_PRESUME_FACE_TO_BE_FILLET_H
#define SP_PRESUME_FACE_TO_BE_FILLET_H

#include "hdr/ax_ElementRecord.h"

int sp_PresumeFaceToBeFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int* pbIsFillet,
                             double* pdTol, double* pdMaxRadius, double* pdAngleTol);

#endif
