/*
 * Reads the edges of a curves-duplicate record through st_GetDuplicateMembers, which requires
 * pnEdge but accepts a null papzEdge.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_GetErrorInfoCurvesDuplicate(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    return st_GetDuplicateMembers(AX_CHECK_CURVES_DUPLICATE, pzAttr, pnEdge, papzEdge);
}
