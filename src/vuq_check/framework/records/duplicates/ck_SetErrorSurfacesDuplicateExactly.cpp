/*
 * Records two identical surfaces through st_SetDuplicateGroup, which merges their existing groups
 * and returns the existing record if they share one.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_SetErrorSurfacesDuplicateExactly(AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB, AX_ELEMENT** ppzAttr)
{
    return st_SetDuplicateGroup(AX_CHECK_SURFACES_DUPLICATE_EXACTLY, pzTSurA, pzTSurB, ppzAttr);
}
