/*
 * Stores two edges as a curves-duplicate record through st_SetDuplicatePair, failing with 1 or 2
 * without a common body.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_SetErrorCurvesDuplicate(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, AX_ELEMENT** ppzAttr)
{
    return st_SetDuplicatePair(AX_CHECK_CURVES_DUPLICATE, pzEdge1, pzEdge2, ppzAttr);
}
