// The fillet faces of a selection in processing order.
#ifndef SP_GET_FILLET_FACE_IN_ARRANGED_ORDER_H
#define SP_GET_FILLET_FACE_IN_ARRANGED_ORDER_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int sp_GetFilletFaceInArrangedOrder(const double adTol[3], double dL1, double dAngleTol, AX_ELEMENT* pzBody, int nFillet, const int32_t* aiFilletId, int* pnFace, AX_ELEMENT*** papzFace, int* pnFillet, AX_ELEMENT*** papzFillet);

#endif
