/*
 * Walks the edges in list order and stops at the first whose faces meet smoothly, so one such edge
 * is enough for true. The tolerances are read once before the loop, and failing to read them
 * raises an error, while a failed angle measurement costs only that edge.
 */
#include "vuq_simplify/boss_rib/removal/st_G1ConnectedFace.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

constexpr double kRadToDeg = 57.29577951308232;

} // namespace

bool st_G1ConnectedFace(int nEdge, AX_ELEMENT* const* apzEdge)
{
    static const char* const acName = "st_G1ConnectedFace";
    return KXU_GUARD(acName, [&]() -> bool {
        // Tested before the pointer, so an empty list with a null array is false and not an error.
        if (nEdge < 1)
            return false;
        AX_CHECK(apzEdge != nullptr);
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dAngleTol = 0.0;
        if (ax_GetTolByIndex(3, &dAngleTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        for (int i = 0; i < nEdge; ++i) {
            // The largest angle along the edge: smooth at one point only is
            // not a smooth join.
            double dMin = 0.0, dMinParam = 0.0, dMax = 0.0, dMaxParam = 0.0;
            double adMinRecord[6] = {}, adMaxRecord[6] = {};
            if (ax_CheckAngleBetweenSurfaces2(adTol, dAngleTol, apzEdge[i], &dMin, &dMinParam, adMinRecord, &dMax,
                                              &dMaxParam, adMaxRecord) != 0) {
                ax_Warn(acName, 0, "ax_CheckAngleBetweenSurfaces2");
                continue;
            }
            // The angle is scaled from radians to degrees first: 0.01 rad is about 0.573 degrees,
            // which passes a tolerance of 1 but not one of 0.5.
            if (dMax * kRadToDeg < dAngleTol)
                return true;
        }
        return false;
    });
}
