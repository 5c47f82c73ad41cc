#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"

int ck_GetErrorInfoLoopsIntersect(AX_ELEMENT* pzAttr, AX_ELEMENT* apzUvc[2], int* pn, double** ppdPair)
{
    return st_GetUvcCrossingRecord(st_ErrorRecordLayout(AX_CHECK_LOOPS_INTERSECT), pzAttr, apzUvc, pn, ppdPair);
}
