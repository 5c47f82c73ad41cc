/*
 * Records two identical edges through st_SetDuplicateGroup, which merges their existing groups and
 * returns the existing record if they share one.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_SetErrorCurvesDuplicateExactly(AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB, AX_ELEMENT** ppzAttr)
{
    return st_SetDuplicateGroup(AX_CHECK_CURVES_DUPLICATE_EXACTLY, pzEdgeA, pzEdgeB, ppzAttr);
}
