// Fillet faces of a large arc divided along their arc.
#ifndef SP_DIVIDE_FILLET_FACE_WITH_LARGE_ANGLE_H
#define SP_DIVIDE_FILLET_FACE_WITH_LARGE_ANGLE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int sp_DivideFilletFaceWithLargeAngle(AX_ELEMENT* pzBody, int* pnFillet, int32_t** paiFilletId, double dTol, double dMaxRadius, double dAngleTol, double dLimit, int iMode);

#endif
