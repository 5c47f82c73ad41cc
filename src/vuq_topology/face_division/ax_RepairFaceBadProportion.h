// ax_RepairFaceBadAspect2 with the knot gate off.
#ifndef AX_REPAIR_FACE_BAD_PROPORTION_H
#define AX_REPAIR_FACE_BAD_PROPORTION_H

#include "vuq_topology/face_division/ax_RepairFaceBadProportion2.h"

int ax_RepairFaceBadAspect(AX_ELEMENT* pzFace, double dLimit, int* pnFace, AX_ELEMENT*** pppzFace);

#endif
