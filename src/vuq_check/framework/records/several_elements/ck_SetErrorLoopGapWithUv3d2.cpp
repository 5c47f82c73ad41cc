/*
 * Records a loop gap given as two vertex-edge uses, which the shared routine turns into vertices
 * and edges before it calls the setter named here.
 */
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"

int ck_SetErrorLoopGapWithUv3d2(AX_ELEMENT* pzLoop, AX_ELEMENT* pzVxe1, AX_ELEMENT* pzVxe2, double dGap,
                                AX_ELEMENT** ppzAttr)
{
    // A failed body look-up gives 2, no common body 3.
    return st_SetLoopGapRecordOfUses("ck_SetErrorLoopGapWithUv3d2", ck_SetErrorLoopGapWithUv3d, 2, true, pzLoop,
                                     pzVxe1, pzVxe2, dGap, ppzAttr);
}
