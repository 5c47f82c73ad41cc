/*
 * Records two identical faces through st_SetDuplicateGroup, which merges their groups but answers
 * 13 if they already share one.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_SetErrorFacesDuplicateExactly(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, AX_ELEMENT** ppzAttr)
{
    return st_SetDuplicateGroup(AX_CHECK_FACES_DUPLICATE_EXACTLY, pzFaceA, pzFaceB, ppzAttr);
}
