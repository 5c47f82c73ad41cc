/*
 * Cuts an extended surface back under the current model's settings. The model's tolerances 0 and 3
 * are read first, then a routine context is built from the current model, and both go to the
 * geometry routine together with the caller's own tolerances.
 */
#include "vuq_geometry/check/gm_AvoidSelfIntersectionSurfaceAfterExtension.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/extension_vertex/gr_ExtendSurfaceAtOneBoundaryEnough.h"
#include "vuq_geometry/check/gm_ModelTolerances.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_AvoidSelfIntersectionSurfaceAfterExtension(const double adTol[3], int iBnd, NF_SURFACE* pzBefore,
                                                  int bRotational, int iRot, double dRatio,
                                                  NF_SURFACE** ppzExtended)
{
    static const char* const NAME = "gm_AvoidSelfIntersectionSurfaceAfterExtension";
    double dTol0 = 0.0, dTol3 = 0.0;
    // A failed read ends here, before the context is built, so *ppzExtended keeps its surface.
    if (const int iRc = gm_GetModelTol0And3(NAME, &dTol0, &dTol3))
        return iRc;
    const GrgGeometryRoutines zCtx(ax_GetModel());
    return gr_AvoidSelfIntersectionSurfaceAfterExtension(&zCtx, adTol, dTol0, dTol3, iBnd, 1, pzBefore, bRotational,
                                                         iRot, dRatio, ppzExtended);
}
