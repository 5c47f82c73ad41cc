/*
 * Records that two UV curves of one loop cross. It proves that both lie on the same loop, then
 * leaves the body look-up and the writing to the shared crossing setter, so nothing is created for
 * curves of different loops.
 */
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorLoopSelfIntersect(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int n, const double* adPair,
                                 AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_LOOP_SELF_INTERSECT);
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        if (pzUvc1 == nullptr || pzUvc2 == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        AX_ELEMENT* apzLoop[2] = {nullptr, nullptr};
        // A separate code for each curve, 11 or 12, tells the caller which look-up failed.
        if (ax_GetUvcLoop(pzUvc1, &apzLoop[0]) != 0)
            return ax_Fail(acName, 11, "ax_GetUvcLoop");
        if (ax_GetUvcLoop(pzUvc2, &apzLoop[1]) != 0)
            return ax_Fail(acName, 12, "ax_GetUvcLoop");
        if (apzLoop[0] != apzLoop[1])
            return ax_Fail(acName, 13, "no common loop");
        // 21 and 22 are the codes for the edge and the body, kept apart from the loop codes 11 to
        // 13.
        return st_SetUvcCrossingRecord(zRow, pzUvc1, pzUvc2, n, adPair, 21, 22, ppzAttr);
    });
}
