/*
 * Stores two surfaces as a surfaces-duplicate record through st_SetDuplicatePair, failing with 1
 * or 2 without a common body.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_SetErrorSurfacesDuplicate(AX_ELEMENT* pzTSur1, AX_ELEMENT* pzTSur2, AX_ELEMENT** ppzAttr)
{
    return st_SetDuplicatePair(AX_CHECK_SURFACES_DUPLICATE, pzTSur1, pzTSur2, ppzAttr);
}
