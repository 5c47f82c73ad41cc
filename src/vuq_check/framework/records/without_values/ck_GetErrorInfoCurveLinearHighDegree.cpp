#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_RecordGeometry.h"

int ck_GetErrorInfoCurveLinearHighDegree(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* piDegree)
{
    return st_GetRecordCurveOrder(st_ErrorRecordLayout(AX_CHECK_CURVE_LINEAR_HIGH_DEGREE), pzAttr, ppzEdge, 1,
                                  piDegree);
}
