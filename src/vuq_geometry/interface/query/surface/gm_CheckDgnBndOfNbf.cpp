/*
 * Hands a surface's degenerate-boundary check straight on to gr_CheckDgnBndOfNbf and returns its
 * code unchanged, adding no checks.
 */
#include "vuq_geometry/interface/query/surface/gm_CheckDgnBndOfNbf.h"

#include "gr_geometry/routines/evaluation/gr_CheckDgnBndOfNbf.h"

int gm_CheckDgnBndOfNbf(const double adTol[3], const NF_SURFACE* pzSurface, int* pbUMin, int* pbUMax, int* pbVMin,
                        int* pbVMax)
{
    return gr_CheckDgnBndOfNbf(adTol, pzSurface, pbUMin, pbUMax, pbVMin, pbVMax);
}
