// A face broken in two at one parameter per direction asked for (bInU at
// dU, bInV at dV), all at once; see ax_BreakFace.h.
#ifndef AX_BREAKFACE2_H
#define AX_BREAKFACE2_H

#include "vuq_topology/illegal_face/ax_BreakFace.h"

int ax_BreakFace2(AX_ELEMENT* pzFace, int bInU, double dU, int bInV, double dV, int* pnFace, AX_ELEMENT*** papzFace);

#endif
