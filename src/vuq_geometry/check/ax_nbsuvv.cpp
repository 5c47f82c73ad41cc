/*
 * Checks the direction and leaves the extraction of a single iso-parameter curve to nfNbsUvv,
 * whose error code is passed on.
 */
#include "vuq_geometry/check/ax_nbsuvv.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nf/nf_iso.h"

int ax_nbsuvv(const double adTol[3], int iDirection, double dValue, NF_SURFACE* pzSurface, NW_CURVE** ppzCurve)
{
    static const char* const acName = "ax_nbsuvv";
    if (ppzCurve == nullptr || adTol == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzCurve = nullptr;
    if (iDirection != 1 && iDirection != 2)
        return ax_Fail(acName, 1, "Invalid value for the rotation direction");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // dValue is given for both value arguments, so the call needs no branch on iDirection.
    if (const int iRc = nfNbsUvv(&zTol, iDirection, dValue, dValue, pzSurface, ppzCurve)) {
        *ppzCurve = nullptr;
        return ax_Fail(acName, iRc, "nfNbsUvv");
    }
    return 0;
}
