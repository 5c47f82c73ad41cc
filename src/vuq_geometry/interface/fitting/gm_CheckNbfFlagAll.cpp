#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"

int gm_CheckNbfOpnCls(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface, int* piU, int* piV)
{
    return gr_CheckNbfOpnCls(adTol, dCloseTol, pzSurface, piU, piV);
}

int gm_CheckNbfOpnClsKeepPeriodic(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface, int* piU,
                                  int* piV)
{
    return gr_CheckNbfOpnClsKeepPeriodic(adTol, dCloseTol, pzSurface, piU, piV);
}

int gm_CheckNbfFlagAll(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface)
{
    return gr_CheckNbfFlagAll(adTol, dCloseTol, pzSurface);
}
