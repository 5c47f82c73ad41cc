/*
 * Forwards the iso-parameter test of a 2D curve to ax_IsIsoparametric2DCurve, checking two of the
 * pointers first.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_IsIsoparametric2DCurve.h"

#include "vuq_uv/ax_IsIsoparametric2DCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"

int sp_IsIsoparametric2DCurve(const double adTol[3], NW_CURVE* pz2DCurve, NF_SURFACE* pzSurface, int iDirection,
                              int* pbIsIso)
{
    static const char* const acName = "sp_IsIsoparametric2DCurve";
    if (adTol == nullptr || pbIsIso == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbIsIso = 0;
    // The third tolerance goes in twice, the second time as the limit of this test.
    if (const int iRc = ax_IsIsoparametric2DCurve(adTol, adTol[2], pz2DCurve, pzSurface, iDirection, pbIsIso))
        return ax_Fail(acName, iRc, "ax_IsIsoparametric2DCurve");
    return 0;
}
