/*
 * Does the same for a record of crossing loops, so a change in st_GetUvcPairRecord affects both
 * kinds of record.
 */
#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/st_CrossingRecordText.h"

int ck_GetErrorInfoLoopsIntersect(AX_ELEMENT* pzAttr, AX_ELEMENT* apzUvc[2], int* pn, double** ppdPair)
{
    return st_GetUvcPairRecord("ck_GetErrorInfoLoopsIntersect", pzAttr, AX_CHECK_LOOPS_INTERSECT, 23, 24, apzUvc,
                               pn, ppdPair);
}
