/*
 * Both entry points start the recursive division at depth 0 with the fixed depth cap; the shorter
 * overload feeds a local status in and drops it, keeping the result.
 */
#include "vuq_topology/face_division/ax_RepairTSurBadProportion.h"

#include "vuq_topology/face_division/st_RepairTSurBadProportionRecursive.h"

int ax_RepairTSurBadAspect(AX_ELEMENT* pzTSur, double dLimit, int* piStatus, int* pnTSur, AX_ELEMENT*** pppzTSur)
{
    return st_RepairTSurBadAspectRecursive(pzTSur, dLimit, 0, piStatus, pnTSur, pppzTSur, ST_BAD_PROPORTION_MAX_DEPTH);
}

int ax_RepairTSurBadAspect(AX_ELEMENT* pzTSur, double dLimit, int* pnTSur, AX_ELEMENT*** pppzTSur)
{
    int iStatus = 0;
    return ax_RepairTSurBadAspect(pzTSur, dLimit, &iStatus, pnTSur, pppzTSur);
}
