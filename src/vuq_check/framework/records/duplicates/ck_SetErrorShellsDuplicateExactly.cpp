/*
 * Records two identical shells through st_SetDuplicateGroup, which merges their existing groups
 * but answers 13 if they already share one.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_SetErrorShellsDuplicateExactly(AX_ELEMENT* pzShellA, AX_ELEMENT* pzShellB, AX_ELEMENT** ppzAttr)
{
    return st_SetDuplicateGroup(AX_CHECK_SHELLS_DUPLICATE_EXACTLY, pzShellA, pzShellB, ppzAttr);
}
