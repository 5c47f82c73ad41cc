/*
 * Compares the ends of two curves through gr_CalcTerminalMovement, supplying one tolerance of the
 * current model.
 */
#include "vuq_geometry/check/gm_CalcTerminalMovement.h"

#include "gr_geometry/extension_vertex/gr_CalcTerminalMovement.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_CalcTerminalMovement(const NW_CURVE* pzBefore, const NW_CURVE* pzAfter, double* pdStart, double* pdEnd)
{
    static const char* const acName = "gm_CalcTerminalMovement";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double dTol1 = 0.0;
        // The comparison needs this value, so a failed read returns the reader's code with pdStart
        // and pdEnd unwritten.
        if (const int iRc = ax_GetTolByIndex(1, &dTol1))
            return ax_Fail(acName, iRc, "ax_GetTolByIndex");
        return gr_CalcTerminalMovement(dTol1, pzBefore, pzAfter, pdStart, pdEnd);
    });
}
