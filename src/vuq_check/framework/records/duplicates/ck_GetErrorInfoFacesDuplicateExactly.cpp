/*
 * Reads the whole group of faces from an exact-duplicate record through st_GetDuplicateMembers,
 * count first, array optional.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_GetErrorInfoFacesDuplicateExactly(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    return st_GetDuplicateMembers(AX_CHECK_FACES_DUPLICATE_EXACTLY, pzAttr, pnFace, papzFace);
}
