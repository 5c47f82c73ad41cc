/*
 * Reads the current model's tolerances and hands them with the caller's arguments to
 * gr_GetNbfKnotsScaled, logging a failure of either call.
 */
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnotsScaled.h"

#include "gr_geometry/routines/evaluation/gr_GetNbfKnotsScaled.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_GetNbfKnotsScaled(double dTol, const NF_SURFACE* pzSurface, int iUV, int iMode, int32_t* pnCount,
                         double** ppdValue, int32_t** ppiMult)
{
    static const char* const acName = "gm_GetNbfKnotsScaled";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(acName, iRc, "ax_GetTol");
    // The model's adTol and the caller's dTol travel separately: dTol is not replaced by a model
    // value.
    if (const int iRc = gr_GetNbfKnotsScaled(adTol, dTol, pzSurface, iUV, iMode, pnCount, ppdValue, ppiMult))
        return ax_Fail(acName, iRc, "gr_GetNbfKnotsScaled");
    return 0;
}
