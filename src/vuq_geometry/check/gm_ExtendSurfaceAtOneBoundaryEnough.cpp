#include "vuq_geometry/check/gm_ExtendSurfaceAtOneBoundaryEnough.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/extension_vertex/gr_ExtendSurfaceAtOneBoundaryEnough.h"
#include "vuq_geometry/check/gm_ModelTolerances.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_ExtendSurfaceAtOneBoundaryEnough(const double adTol[3], NF_SURFACE* pzSurface, int iBnd, double dLength,
                                        int iFlag, NF_SURFACE** ppzOut, double* pdRatio)
{
    static const char* const NAME = "gm_ExtendSurfaceAtOneBoundaryEnough";
    double dTol0 = 0.0, dTol3 = 0.0;
    if (const int iRc = gm_GetModelTol0And3(NAME, &dTol0, &dTol3))
        return iRc;
    // The settings live for this call only.
    const GrgGeometryRoutines zCtx(ax_GetModel());
    return gr_ExtendSurfaceAtOneBoundaryEnough(&zCtx, adTol, dTol0, dTol3, pzSurface, iBnd, dLength, iFlag, ppzOut,
                                               pdRatio);
}
