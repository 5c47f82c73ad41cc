/*
 * Joins two curves across a gap by measuring the distance between their closest ends and giving
 * the library's join a point tolerance slightly above it.
 */
#include "vuq_geometry/check/curve/gm_ForceToConnect2Nbs.h"

#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_join.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>

namespace {

} // namespace

int gm_ForceToConnect2Nbs(const double adTol[3], NW_CURVE* pzCurve1, NW_CURVE* pzCurve2, NW_CURVE** ppzJoined)
{
    static const char* const NAME = "gm_ForceToConnect2Nbs";
    // The output is nulled before the inputs are checked, so a null input also leaves it null.
    if (ppzJoined == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *ppzJoined = nullptr;
    if (adTol == nullptr || pzCurve1 == nullptr || pzCurve2 == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double s1[3], e1[3], s2[3], e2[3];
    if (gm_GetNbcTerminals(adTol, pzCurve1, 0, s1, e1, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 11, "gm_GetNbcTerminals");
    if (gm_GetNbcTerminals(adTol, pzCurve2, 0, s2, e2, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 12, "gm_GetNbcTerminals");
    // Either curve may run in either direction, so all four pairings of ends compete.
    const double m = std::min({hx::Dist(s1, e2), hx::Dist(s1, s2), hx::Dist(e1, s2), hx::Dist(e1, e2)});
    // A gap of 0.5 gives 0.6. Ends that touch would give 0, so adTol[0] is the floor: 1e-6 gives
    // 1.2e-6.
    const ZB_TOL zTol{1.2 * std::max(m, adTol[0]), adTol[1], adTol[2]};
    // The join settles its end knots with the thread's tolerances.
    gmThreadTolerances zKeep;
    // The thread gets the caller's own tolerances; the widened one travels only in zTol.
    if (!zKeep.Set(adTol))
        return ax_Fail(NAME, 13, "nfSetTol");
    if (nwConNbs(&zTol, pzCurve1, pzCurve2, ppzJoined) != 0) {
        nwFreNbs(ppzJoined);
        return ax_Fail(NAME, 13, "nwConNbs");
    }
    return 0;
}
