/*
 * Fetches the current model's tolerances, passes them with the surface to gn_GetNbfCorner and logs
 * whichever of the two calls fails.
 */
#include "vuq_geometry/interface/query/surface/gm_GetNbfCorner.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

namespace {

enum : int { GM_CORNER_RC_TOLERANCE = 11 };

} // namespace

int gm_GetNbfCorner(const NF_SURFACE* pzSurface, double aadCorner[4][3])
{
    static const char* const acName = "gm_GetNbfCorner";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, GM_CORNER_RC_TOLERANCE, "ax_GetTol");
    // Only the first two tolerances go on; the third one read by ax_GetTol has no part in the
    // corners.
    const double adPair[2] = {adTol[0], adTol[1]};
    if (const int iRc = gn_GetNbfCorner(adPair, pzSurface, aadCorner))
        return ax_Fail(acName, iRc, "gn_GetNbfCorner");
    return 0;
}
