// The relaxed fillet test in one direction.
#ifndef SP_PRESUME_FACE_TO_BE_FILLET2_H
#define SP_PRESUME_FACE_TO_BE_FILLET2_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int sp_PresumeFaceToBeFillet2(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int eDirection, int bOptionFreeEdges, int* piIsFillet, double* pdTolOut, double* pdMaxRadiusOut, double* pdAngleTolOut);

#endif
