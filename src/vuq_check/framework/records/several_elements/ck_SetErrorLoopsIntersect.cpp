/*
 * Records a crossing of UV curves through the shared crossing setter, without requiring a common
 * loop.
 */
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"

int ck_SetErrorLoopsIntersect(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int n, const double* adPair,
                              AX_ELEMENT** ppzAttr)
{
    // Code 1 reports a failed edge look-up, 2 a failed body look-up.
    return st_SetUvcCrossingRecord(st_ErrorRecordLayout(AX_CHECK_LOOPS_INTERSECT), pzUvc1, pzUvc2, n, adPair, 1, 2,
                                   ppzAttr);
}
