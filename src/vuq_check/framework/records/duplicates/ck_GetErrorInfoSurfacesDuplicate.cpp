/*
 * Reads the surfaces of a surfaces-duplicate record through st_GetDuplicateMembers, where a null
 * papzTSur asks for the count alone.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_GetErrorInfoSurfacesDuplicate(AX_ELEMENT* pzAttr, int* pnTSur, AX_ELEMENT*** papzTSur)
{
    return st_GetDuplicateMembers(AX_CHECK_SURFACES_DUPLICATE, pzAttr, pnTSur, papzTSur);
}
