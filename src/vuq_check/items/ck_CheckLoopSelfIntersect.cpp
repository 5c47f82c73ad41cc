#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"
#include "vuq_check/items/st_LoopCrossingCheck.h"

int ck_CheckLoopSelfIntersect2(AX_ELEMENT* pzLoop, double dTol1, double dTol2, unsigned* pbFound)
{
    return KXU_GUARD_RC("ck_CheckLoopSelfIntersect2", 99, [&]() -> int {
        return st_CheckLoopCrossings(AX_CHECK_LOOP_SELF_INTERSECT, 0, pzLoop, dTol1, dTol2, pbFound,
                                     "ck_SetErrorLoopSelfIntersect",
                                     [](AX_ELEMENT* pz1, AX_ELEMENT* pz2, int n, const double* adPair) {
                                         return ck_SetErrorLoopSelfIntersect(pz1, pz2, n, adPair, nullptr);
                                     });
    });
}

int ck_CheckLoopSelfIntersect(AX_ELEMENT* pzLoop, double dTol, unsigned* pbFound)
{
    return ck_CheckLoopSelfIntersect2(pzLoop, dTol, dTol, pbFound);
}
