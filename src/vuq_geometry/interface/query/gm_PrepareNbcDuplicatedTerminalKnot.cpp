/*
 * Runs nwMltTermKnt on a curve under the caller's tolerances and hands out the copy only when the
 * library reports a change. The work sits in a lambda under KXU_GUARD_RC, which is given 99 as its
 * code.
 */
#include "vuq_geometry/interface/query/gm_PrepareNbcDuplicatedTerminalKnot.h"

#include "vuq_geometry/interface/query/gm_ThreadTolerances.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

int gm_PrepareNbcDuplicatedTerminalKnot(const double adTol[3], NW_CURVE* pzCurve, int* pbModified,
                                        NW_CURVE** ppzCopy)
{
    static const char* const acName = "gm_PrepareNbcDuplicatedTerminalKnot";
    return KXU_GUARD_RC(acName, 99, [&] {
        // *ppzCopy must come in as null, so that a curve already held there is not overwritten and
        // lost.
        if (adTol == nullptr || pzCurve == nullptr || pbModified == nullptr || ppzCopy == nullptr ||
            *ppzCopy != nullptr) {
            erPush(acName, 1, "NULL pointer");
            return 1;
        }
        *pbModified = 0;
        // The library reads the thread's tolerances: these for the call.
        int32_t iChanged = 0;
        NW_CURVE* pzCopy = nullptr;
        int iRc = 0;
        {
            // The inner braces end this object's life before the result is examined.
            gmThreadTolerances zThreadTol;
            zThreadTol.Set(adTol);
            iRc = nwMltTermKnt(pzCurve, &iChanged, &pzCopy);
        }
        if (iRc != 0) {
            // Frees whatever the failed call may have left in pzCopy; the caller's pointer has not
            // been written yet.
            nwFreNbs(&pzCopy);
            erPush(acName, 2, "nwMltTermKnt");
            return 2;
        }
        if (iChanged != 0) {
            *pbModified = 1;
            *ppzCopy = pzCopy;
        }
        return 0;
    });
}
