/*
 * The geometry checks decide the closure and pole flags; their results are returned unchanged, and
 * a null adTol gives 0.0 as fitting tolerance.
 */
#include "vuq_file/record_file/gm_SetNbfFlags.h"

#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"

int gm_SetNbfCloseFlag(const double adTol[3], NF_SURFACE* pzSurface)
{
    return gm_CheckNbfOpnClsKeepPeriodic(adTol, adTol == nullptr ? 0.0 : adTol[2], pzSurface, nullptr, nullptr);
}

int gm_SetNbfPoleFlag(const double adTol[3], NF_SURFACE* pzSurface)
{
    return gm_CheckNbfPole(adTol, pzSurface, nullptr, nullptr);
}
