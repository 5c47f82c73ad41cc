/*
 * Runs the length check with the fitting tolerance adTol[2] as the limit and passes its result
 * code on unchanged.
 */
#include "gr_geometry/extension_vertex/gr_CheckOneSegCurveLengthIsSmall.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"

int gr_CheckOneSegCurveLengthIsSmall(const double adTol[3], NW_CURVE* pzCurve, int nStep, double t0, double t1,
                                     int* pbSmall)
{
    if (adTol == nullptr)
        return GR_FAIL("gr_CheckOneSegCurveLengthIsSmall", 1, "NULL pointer");
    // The check also reports the length it measured; only the flag goes back to the caller.
    double dLength = 0.0;
    return ax_CheckOneSegCurveLengthIsSmall(adTol, adTol[2], pzCurve, t0, t1, nStep, pbSmall, &dLength);
}
