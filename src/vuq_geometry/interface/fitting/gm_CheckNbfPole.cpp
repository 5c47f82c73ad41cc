/*
 * Passes the pole checks on to the gr_ routines; the first two entries share one check and differ
 * only in whether the caller can choose to leave the surface unwritten.
 */
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/evaluation/gr_SetNbfPoleFlag2.h"

int gm_CheckNbfPole(const double adTol[3], NF_SURFACE* pzSurface, int* piUPole, int* piVPole)
{
    // The 0 is bNoStore, so the decided flags are written to the surface.
    return gr_CheckNbfPole2(adTol, pzSurface, 0, piUPole, piVPole);
}

int gm_CheckNbfPole2(const double adTol[3], NF_SURFACE* pzSurface, int bNoStore, int* piUPole, int* piVPole)
{
    return gr_CheckNbfPole2(adTol, pzSurface, bNoStore, piUPole, piVPole);
}

int gm_SetNbfPoleFlag2(const double adTol[3], double dDegenLimit, NF_SURFACE* pzSurface)
{
    return gr_SetNbfPoleFlag2(adTol, dDegenLimit, pzSurface);
}
