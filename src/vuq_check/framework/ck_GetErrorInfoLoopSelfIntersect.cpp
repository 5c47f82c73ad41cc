/*
 * Reads the two UV curves and the crossing data of a loop self-intersection record through the
 * shared reader st_GetUvcPairRecord.
 */
#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/st_CrossingRecordText.h"

int ck_GetErrorInfoLoopSelfIntersect(AX_ELEMENT* pzAttr, AX_ELEMENT* apzUvc[2], int* pn, double** ppdPair)
{
    return st_GetUvcPairRecord("ck_GetErrorInfoLoopSelfIntersect", pzAttr, AX_CHECK_LOOP_SELF_INTERSECT, 25, 26,
                               apzUvc, pn, ppdPair);
}
