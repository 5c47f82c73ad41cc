/*
 * Stores two shells as a shells-duplicate record through st_SetDuplicatePair, failing with 1 or 2
 * without a common body.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_SetErrorShellsDuplicate(AX_ELEMENT* pzShell1, AX_ELEMENT* pzShell2, AX_ELEMENT** ppzAttr)
{
    return st_SetDuplicatePair(AX_CHECK_SHELLS_DUPLICATE, pzShell1, pzShell2, ppzAttr);
}
