/*
 * Copies a surface and scales the copy in place by one factor on all three axes, leaving the
 * source as it was.
 */
#include "vuq_access/element_access/geometry_topology/ac_SclNbsSrf.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_scale.h"
#include "nurbs/zb/zb_record.h"

int ac_SclNbsSrf(const double adTol[3], const NF_SURFACE* pzSurface, const double adCentre[3], double dScale,
                 NF_SURFACE** ppzCopy)
{
    const char* acName = "ac_SclNbsSrf";
    if (const int iRc = nfCpyNbf(pzSurface, ppzCopy))
        return ax_ErrorPush(acName, iRc, "nfCpyNbf", __FILE__, __LINE__), 11;
    // Without adTol the scaling gets a null pointer, not these zeros.
    const ZB_TOL zTol = {adTol != nullptr ? adTol[0] : 0.0, adTol != nullptr ? adTol[1] : 0.0,
                         adTol != nullptr ? adTol[2] : 0.0};
    const double adScale[3] = {dScale, dScale, dScale};
    if (const int iRc = nfSclNbf(adTol != nullptr ? &zTol : nullptr, *ppzCopy, adCentre, adScale))
        return ax_ErrorPush(acName, iRc, "nfSclNbf", __FILE__, __LINE__), 12;
    // The comparison is exact, so a factor that differs from 1 only by rounding also drops the
    // additions.
    if (dScale != 1.0)
        ac_FreeNbfAdditionals(*ppzCopy);
    return 0;
}
