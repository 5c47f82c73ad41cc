/*
 * Forwards to ax_RepairFaceBadAspect2, whose output clearing and return codes apply unchanged.
 */
#include "vuq_topology/face_division/ax_RepairFaceBadProportion.h"

int ax_RepairFaceBadAspect(AX_ELEMENT* pzFace, double dLimit, int* pnFace, AX_ELEMENT*** pppzFace)
{
    return ax_RepairFaceBadAspect2(pzFace, dLimit, 0, pnFace, pppzFace);
}
