/*
 * Approximates a surface through gr_mkApNb39 with tolerances taken from the model. All entry
 * points go through st_Approximate, which reads the model tolerances first and then runs the
 * computation under a guard. They differ in the name they report under and in how many settings
 * the caller may choose.
 */
#include "vuq_apx/approximation/ax_ApproximateNbf.h"

#include "gr_geometry/extension_vertex/gr_mkapnb38.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_ModelTolerances.h"

namespace {

int st_Approximate(const char* acName, const double adTol[3], double dTol, double dStraightAngle,
                   int bBoundaryCheck, int iLimitFlag, int nPassCap, const NF_SURFACE* pzSurface,
                   NF_SURFACE** ppzResult, int* piWithinTol, int* piLimitExceeded)
{
    double dCoinc = 0.0, dTol3 = 0.0;
    // A failure here is returned unchanged, before the guard is entered and before ppzResult is
    // passed on.
    if (const int iRc = gm_GetModelTol0And3(acName, &dCoinc, &dTol3))
        return iRc;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The context is built inside the guarded function, so it is destroyed when that function
        // is left.
        const GrgGeometryRoutines zCtx(ax_GetModel());
        return gr_mkApNb39(&zCtx, adTol, dCoinc, dTol3, dTol, dStraightAngle, bBoundaryCheck, iLimitFlag, nPassCap,
                           pzSurface, ppzResult, piWithinTol, piLimitExceeded);
    });
}

} // namespace

// The full form: the caller sets the tolerance, the limits and the pass cap, and can receive both
// result flags.
int ax_ApproximateNbf(const double adTol[3], double dTol, double dStraightAngle, int bBoundaryCheck, int iLimitFlag,
                      int nPassCap, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult, int* piWithinTol,
                      int* piLimitExceeded)
{
    return st_Approximate("ax_ApproximateNbf", adTol, dTol, dStraightAngle, bBoundaryCheck, iLimitFlag, nPassCap,
                          pzSurface, ppzResult, piWithinTol, piLimitExceeded);
}

// Passes -1.0 for both the tolerance and the straight angle and null for both flags, so the caller
// gets only the surface and the return code.
int mkApNb38(const double adTol[3], const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    return st_Approximate("mkApNb38", adTol, -1.0, -1.0, 0, 0, -1, pzSurface, ppzResult, nullptr, nullptr);
}

int mkApNb39(const double adTol[3], double dStraightAngle, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    return st_Approximate("mkApNb39", adTol, -1.0, dStraightAngle, 0, 0, -1, pzSurface, ppzResult, nullptr, nullptr);
}

// With bBoundaryCheck 0 this passes the same values as mkApNb39, apart from the reported name.
int mkApNb40(const double adTol[3], double dStraightAngle, int bBoundaryCheck, const NF_SURFACE* pzSurface,
             NF_SURFACE** ppzResult)
{
    return st_Approximate("mkApNb40", adTol, -1.0, dStraightAngle, bBoundaryCheck, 0, -1, pzSurface, ppzResult,
                          nullptr, nullptr);
}
