/*
 * Reads the shells of a shells-duplicate record through st_GetDuplicateMembers, where pnShell is
 * required and papzShell optional.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_GetErrorInfoShellsDuplicate(AX_ELEMENT* pzAttr, int* pnShell, AX_ELEMENT*** papzShell)
{
    return st_GetDuplicateMembers(AX_CHECK_SHELLS_DUPLICATE, pzAttr, pnShell, papzShell);
}
