/*
 * Stores two faces as a faces-duplicate record through st_SetDuplicatePair, failing with 1 or 2
 * without a common body.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_SetErrorFacesDuplicate(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, AX_ELEMENT** ppzAttr)
{
    return st_SetDuplicatePair(AX_CHECK_FACES_DUPLICATE, pzFace1, pzFace2, ppzAttr);
}
