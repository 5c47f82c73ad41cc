/*
 * Both entry points forward to one routine in gr_geometry and return its code unlogged; the
 * shorter form fixes iMode at 1.
 */
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"

int gm_CheckNbfRational2(const double adTol[3], NF_SURFACE* pzSurface, int iMode, int* piU, int* piV)
{
    return gr_CheckNbfRational2(adTol, pzSurface, iMode, piU, piV);
}

int gm_CheckNbfRational(const double adTol[3], NF_SURFACE* pzSurface, int* piU, int* piV)
{
    return gr_CheckNbfRational2(adTol, pzSurface, 1, piU, piV);
}
