// The chamfer faces of a body in the order removal takes them.
#ifndef SP_GET_CHAMFER_FACE_IN_ARRANGED_ORDER_H
#define SP_GET_CHAMFER_FACE_IN_ARRANGED_ORDER_H

#include "hdr/ax_ElementRecord.h"

// Every chamfer of the body, ordered as sp_GetFilletFaceInArrangedOrder
// orders fillet faces (never regrouped). Both outputs are set to 0 and null
// first; *papzChamferFace is an ax_calloc block for the caller. 0; 1 a null
// output ("NULL pointer"); 99 any failure.
int sp_GetChamferFaceInArrangedOrder(const double adTol[3], double dTol, double dAngleTol, AX_ELEMENT* pzBody,
                                     int* pnChamferFace, AX_ELEMENT*** papzChamferFace);

#endif
