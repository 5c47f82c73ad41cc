/*
 * Runs the surface extension over the faces of a body by handing one policy object, set up once
 * with the options, to the parallel list for-all.
 */
#include "vuq_heal/primitives/extension_pole/hl_ExtendSurfWithEdgesNearBnd.h"

#include "vuq_heal/primitives/extension_pole/GrgCalcExtendedSurface.h"

#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv_curve/ax_DoForAllParallel.h"

#include "mox_utility/base/KxuGuard.h"

int hl_ExtendSurfWithEdgesNearBndInBody(_AX_BODY* pzBody, const double adTol[3], double dExtension, int bNearTest,
                                        int bOnBoundary, int bAngleCheck)
{
    static const char* const acName = "hl_ExtendSurfWithEdgesNearBndInBody";
    if (pzBody == nullptr || adTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        GrgCalcExtendedSurface zPolicy(adTol, dExtension, bNearTest, bOnBoundary, bAngleCheck);
        // The for-all's code goes back unchanged, so 999 can be returned here besides 1 and 99.
        return ax_DoForAllParallelImpl2(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE, zPolicy, 0, 0, 100);
    });
}
