/*
 * Checks the arguments, then leaves the test to ax_IsIsoparametric2DCurve and reports its failure
 * as code 11.
 */
#include "vuq_simplify/fillet_recognition/sp_IsIsoparametric2DCurve.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_IsIsoparametric2DCurve.h"

int sp_IsIsoparametric2DCurve(const double adTol[3], NW_CURVE* pz2DCurve, NF_SURFACE* pzSurface, int iDirection,
                              int* pbIsIso)
{
    static const char* const acName = "sp_IsIsoparametric2DCurve";
    if (pbIsIso == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbIsIso = 0;
    // The flag is already 0 here, so a null input returns code 1 with a defined flag.
    if (adTol == nullptr || pz2DCurve == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (ax_IsIsoparametric2DCurve(adTol, adTol[2], pz2DCurve, pzSurface, iDirection, pbIsIso) != 0)
        return ax_Fail(acName, 11, "ax_IsIsoparametric2DCurve");
    return 0;
}
