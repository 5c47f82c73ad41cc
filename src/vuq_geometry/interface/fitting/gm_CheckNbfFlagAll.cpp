/*
 * Hands the open/closed and full flag checks to the gr_ routines, which write what they decide to
 * the surface they are given, and adds a query for callers holding a const surface. The query
 * reads the stored flags first and runs the check on a private copy only when one of them is still
 * -1.
 */
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/zb_record.h"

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

int gm_CheckNbfOpnClsQuery(const double adTol[3], double dCloseTol, const NF_SURFACE* pzSurface, int* piU,
                           int* piV)
{
    int iU = 0, iV = 0;
    if (ac_GetNbfOpnCls(pzSurface, 0, &iU) != 0 || ac_GetNbfOpnCls(pzSurface, 1, &iV) != 0)
        return 1;
    // One undecided direction is enough to send both through the check, which fills iU and iV
    // together.
    if (iU == -1 || iV == -1) {
        // The check stores what it decides: let it write to a copy.
        NF_SURFACE* pzCopy = nullptr;
        if (nfCpyNbf(pzSurface, &pzCopy) != 0 || pzCopy == nullptr)
            return 2;
        na::SurfaceHolder zCopy(pzCopy);
        if (gr_CheckNbfOpnCls(adTol, dCloseTol, pzCopy, &iU, &iV) != 0)
            return 3;
    }
    // A stored flag can be 2, which the storing check would report as 1, so it is mapped here; 0
    // and 1 pass unchanged.
    if (piU != nullptr)
        *piU = iU == 2 ? 1 : iU;
    if (piV != nullptr)
        *piV = iV == 2 ? 1 : iV;
    return 0;
}
