// ax_RepairFaceBadAspect2 with the knot gate off.
#ifndef AX_REPAIR_FACE_BAD_ASPECT_H
#define AX_REPAIR_FACE_BAD_ASPECT_H

#include "vuq_topology/face_division/ax_RepairFaceBadAspect2.h"

int ax_RepairFaceBadAspect(AX_ELEMENT* pzFace, double dLimit, int* pnFace, AX_ELEMENT*** pppzFace);

#endif
