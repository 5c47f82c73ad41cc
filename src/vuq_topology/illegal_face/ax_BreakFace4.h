// ax_BreakFace4 at one parameter per direction asked for (bSplitU at dU,
// bSplitV at dV); iTrim, bAllAtOnce and iLoose as there (ax_BreakFace.h).
#ifndef AX_BREAK_FACE4_H
#define AX_BREAK_FACE4_H

#include "vuq_topology/illegal_face/ax_BreakFace.h"

int ax_BreakFace4(AX_ELEMENT* pzFace, int iTrim, int bSplitU, double dU, int bSplitV, double dV, int bAllAtOnce,
                  int iLoose, int* pnFace, AX_ELEMENT*** pppzFace);

#endif
