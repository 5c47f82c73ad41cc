/*
 * Reads the current model's tolerances and hands them with both curves to gr_CalcMidMovement,
 * whose code is returned unchanged.
 */
#include "vuq_geometry/check/gm_CalcMidMovement.h"

#include "gr_geometry/extension_vertex/gr_CalcTerminalMovement.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_CalcMidMovement(const NW_CURVE* pzBefore, const NW_CURVE* pzAfter, int iMode, double* pdMove)
{
    static const char* const acName = "gm_CalcMidMovement";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3];
        // A failed read returns the reader's own code, and pdMove is then not written.
        if (const int iRc = ax_GetTol(adTol))
            return ax_Fail(acName, iRc, "ax_GetTol");
        return gr_CalcMidMovement(adTol, pzBefore, pzAfter, iMode, pdMove);
    });
}
