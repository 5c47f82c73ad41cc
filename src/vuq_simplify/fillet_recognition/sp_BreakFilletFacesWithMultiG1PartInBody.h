// Fillet faces whose sides run along several G1 blocks broken.
#ifndef SP_BREAK_FILLET_FACES_WITH_MULTI_G1_PART_IN_BODY_H
#define SP_BREAK_FILLET_FACES_WITH_MULTI_G1_PART_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int sp_BreakFilletFacesWithMultiG1PartInBody(AX_ELEMENT* pzBody, int* pnFillet, int32_t** paiFilletId, double dTol, double dMaxRadius, double dAngleTol);

#endif
