/*
 * Finds where two curves meet, under the tolerances of the current model. The public forms differ
 * only in which arguments they fix; they all go through one helper, which reads the tolerances,
 * builds the routine context from the model and calls gr_CheckIntersectionOf2Curves3. The
 * tolerances are read afresh on each call, so a model must be current before any form is used.
 */
#include "vuq_geometry/interface/query/curve/gm_CheckIntersectionOf2Curves.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_CheckIntersectionOf2Curves.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// Returned when the guarded body is left by an exception, instead of a routine's own code.
enum : int { ST_RC_INTERNAL = 99 };

// Stops at the first failed read and returns its code, so the outputs may be only partly filled
// then.
int st_GetTol(double adTol[3], double* pdTol0, double* pdTol3)
{
    static const char* const acName = "st_GetTol";
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(acName, iRc, "ax_GetTol");
    if (const int iRc = ax_GetTolByIndex(0, pdTol0))
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetTolByIndex(3, pdTol3))
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    return 0;
}

// acName is the public form's name, so that a failure is logged under the function the caller
// used.
int st_Intersect(const char* acName, double dTol1, double dTol2, NW_CURVE* pzA, NW_CURVE* pzB,
                 const ConnectionFlags& zFlags, int32_t bLocalResolution, int32_t iCull, int32_t* pn,
                 double** ppdPairs)
{
    return KXU_GUARD_RC(acName, static_cast<int>(ST_RC_INTERNAL), [&] {
        double adTol[3] = {0.0, 0.0, 0.0};
        double dTol0 = 0.0, dTol3 = 0.0;
        if (const int iRc = st_GetTol(adTol, &dTol0, &dTol3))
            return ax_Fail(acName, iRc, "st_GetTol");
        // Built after the tolerance read on purpose: with no current model that read fails first
        // and no context is made from a null model.
        const GrgGeometryRoutines zCtx(ax_GetModel());
        return gr_CheckIntersectionOf2Curves3(&zCtx, adTol, dTol0, dTol3, dTol1, dTol2, pzA, pzB, zFlags,
                                              bLocalResolution, iCull, pn, ppdPairs);
    });
}

} // namespace

// The single tolerance serves as both dTol1 and dTol2; local resolution and iCull are 0.
int gm_CheckIntersectionOf2Curves(double dTol, NW_CURVE* pzA, NW_CURVE* pzB, const ConnectionFlags& zFlags,
                                  int32_t* pn, double** ppdPairs)
{
    return st_Intersect("gm_CheckIntersectionOf2Curves", dTol, dTol, pzA, pzB, zFlags, 0, 0, pn, ppdPairs);
}

int gm_CheckIntersectionOf2Curves2(double dTol1, double dTol2, NW_CURVE* pzA, NW_CURVE* pzB,
                                   const ConnectionFlags& zFlags, int32_t bLocalResolution, int32_t* pn,
                                   double** ppdPairs)
{
    return st_Intersect("gm_CheckIntersectionOf2Curves2", dTol1, dTol2, pzA, pzB, zFlags, bLocalResolution, 0, pn,
                        ppdPairs);
}

int gm_CheckIntersectionOf2Curves3(double dTol1, double dTol2, NW_CURVE* pzA, NW_CURVE* pzB,
                                   const ConnectionFlags& zFlags, int32_t bLocalResolution, int32_t iCull,
                                   int32_t* pn, double** ppdPairs)
{
    return st_Intersect("gm_CheckIntersectionOf2Curves3", dTol1, dTol2, pzA, pzB, zFlags, bLocalResolution, iCull,
                        pn, ppdPairs);
}
