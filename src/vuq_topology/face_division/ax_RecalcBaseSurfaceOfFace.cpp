/*
 * Recalculates the base surface of one face by reading the tolerances and handing them with fixed
 * limits to the rectangular approximation.
 */
#include "vuq_topology/face_division/ax_RecalcBaseSurfaceOfFace.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_topology/face_division/ax_ApproximateSurfaceIntoRect.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

constexpr int AX_RC_INTERNAL = 99;
constexpr int ITERATION = 15;
constexpr int CONTROL_POINTS = 5000;

} // namespace

int ax_RecalcBaseSurfaceOfFace(AX_ELEMENT* pzFace, int iMode)
{
    static const char* const acName = "ax_RecalcBaseSurfaceOfFace";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        // The last three arguments are the time limit, the split of closed faces and the move
        // limit. Whatever error comes back is reported as 2.
        if (ax_ApproximateSurfaceIntoRect(adTol, pzFace, iMode, ITERATION, CONTROL_POINTS, -1, 0, -1.0) != 0)
            return ax_Fail(acName, 2, "ax_ApproximateSurfaceIntoRect");
        return 0;
    });
}
