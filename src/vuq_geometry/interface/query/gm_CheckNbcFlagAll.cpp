/*
 * Forwards each call with its arguments unchanged to the gr_ routine of the same suffix and
 * returns that routine's code; no pointer is checked here, so null handling rests with the
 * routine.
 */
#include "vuq_geometry/interface/query/gm_CheckNbcFlagAll.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"

int gm_CheckNbcFlagAll(const double adTol[3], double dCloseTol, NW_CURVE* pzCurve)
{
    return gr_CheckNbcFlagAll(adTol, dCloseTol, pzCurve);
}

int gm_CheckNbcOpnCls(const double adTol[3], double dCloseTol, NW_CURVE* pzCurve, int* piFlag)
{
    return gr_CheckNbcOpnCls(adTol, dCloseTol, pzCurve, piFlag);
}

int gm_CheckNbcPlanar(const double adTol[3], NW_CURVE* pzCurve, int* piFlag)
{
    return gr_CheckNbcPlanar(adTol, pzCurve, piFlag);
}

int gm_CheckNbcType(const double adTol[3], NW_CURVE* pzCurve, int* piType)
{
    return gr_CheckNbcType(adTol, pzCurve, piType);
}
